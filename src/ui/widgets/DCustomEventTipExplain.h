#pragma once
// Tip content describing a key's binding: the key's name, the binding type
// and the binding's value, on three lines.

#include <QWidget>

class QLabel;

class DCustomEventTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventTipExplain(QWidget *parent = nullptr);

    void setNormalColor(int r, int g, int b);
    void setHighlightColor(int r, int g, int b);
    void setTipInfo(const QString &title, const QString &type, const QString &value, bool normal);
    int textWidth(const QString &text) const;

    bool isElided() const { return m_elided; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *typeLabel() const { return m_type; }
    QLabel *valueLabel() const { return m_value; }

    // The widest value text shown whole.
    static constexpr int kValueWidth = 215;

private:
    QLabel *m_title = nullptr;
    QLabel *m_type = nullptr;
    QLabel *m_value = nullptr;
    bool m_elided = false;
    int m_normal[3] = {255, 143, 31};
    int m_highlight[3] = {255, 143, 31};
};
