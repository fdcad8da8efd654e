#pragma once
// A line of text that stays on a page for as long as what it reports lasts
// (a toast would be gone after a second), optionally with a button that
// closes it once the user has read it.

#include <QFrame>

class QLabel;
class QToolButton;

class DNoticeBanner : public QFrame
{
    Q_OBJECT

public:
    explicit DNoticeBanner(QWidget *parent = nullptr);

    // Shows the banner with the text; closable adds the close button.
    void showNotice(const QString &text, bool closable);
    QString text() const;
    bool isClosable() const;
    // Text and frame colours, as "r,g,b" theme texts.
    void setColours(const QString &text, const QString &border);

signals:
    // The user closed it.
    void closed();

private:
    QLabel *m_label = nullptr;
    QToolButton *m_close = nullptr;
};
