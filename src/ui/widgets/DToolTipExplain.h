#pragma once
// Tip content: one centred line of text.

#include <QWidget>

class QLabel;

class DToolTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget *parent = nullptr);
    void setTipText(const QString &text);
    void setTextColor(int r, int g, int b);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label = nullptr;
};
