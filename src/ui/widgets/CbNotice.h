#pragma once
// A toast: a short message in a translucent pill with rounded ends. It stays
// at full opacity for holdMs and then fades out over fadeMs. It shows at
// the point its owner asks for, or as near to it straight above or below
// as it must to leave the owner's texts readable.

#include "ui/widgets/CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
    Q_INTERFACES(CbNoticeInterface)
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void showNoticeAgain() override;
    void showNotice(QString text) override;
    void showNoticeAtPoint(QString text, QPoint centre) override;

    void setBackgroundColor(QColor color);
    void setTextColor(QColor color);
    void setTextFont(QFont font);
    void setTextPixelSize(int pixelSize);
    void setNoticeHeight(int height);
    int textWidth() const;
    QString text() const { return m_text; }
    QPoint defaultPoint() const { return m_defaultPoint; }
    // The opacity the toast shows with right now (0 to 1).
    qreal currentOpacity() const;
    // Corner radius of the pill for the notice height.
    int cornerRadius() const;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void initNotice(QWidget *parent);
    void showAt(const QPoint &centre, bool fixedSize);
    // The top-left corner for the toast near `wanted` where it hides no
    // text of its owner (a label, a button's caption, a field).
    QPoint placeClearOfText(const QPoint &wanted) const;
    void startShowAnimation();

    int m_noticeHeight = 40;
    int m_holdMs = 1300;
    int m_fadeMs = 1000;
    QColor m_textColor = QColor(255, 143, 31, 255);
    QColor m_backgroundColor = QColor(52, 52, 85, 200);
    QPoint m_defaultPoint;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
