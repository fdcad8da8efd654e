#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// What a magnetic key does on a light and on a heavy press, for the tip panel.
struct magneticCustomEventTipInfo {
    QString title;
    QString lightPressHeading;
    QString lightPressContent;
    QString heavyPressHeading;
    QString heavyPressContent;
    bool hideLightPress = false;
    bool hideHeavyPress = false;
};

// A small panel that sums up a magnetic key's two press bindings: the key as
// its title, then a heading and a content line for each press.
class DMagneticCustomEventTipView : public QWidget
{
    Q_OBJECT

public:
    explicit DMagneticCustomEventTipView(QWidget *parent = nullptr);

    void setTipInfo(magneticCustomEventTipInfo info);

    // Content lines this wide or wider are cut with an ellipsis.
    static constexpr int kContentWidth = 350;

private:
    void retranslateUi();

    QFrame *m_frameTop = nullptr;
    QFrame *m_frameCenter = nullptr;
    QFrame *m_frameBottom = nullptr;
    QLabel *m_labels[5] = {};
};
