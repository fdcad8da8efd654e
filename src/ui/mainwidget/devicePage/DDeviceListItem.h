#pragma once
// One tile of the device page's device list: the keyboard's picture, its
// product name and its shown name with the connection state. An offline
// tile is dimmed; the open device's tile has an accent border.

#include "deviceBase/hidStructInfoAll.h"

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

class DDeviceListItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 190;
    static constexpr int kHeight = 140;

    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setHidInfo(hidStructInfoAll info);
    void setOnlineStatus(int online);
    void setSelected(bool selected);
    void updateThemeStyle();
    // Sets the name line again in the language in use.
    void retranslateText();
    hidStructInfoAll getHidInfo() const { return m_hidInfo; }
    int getOnlineStatus() const { return m_online; }
    bool isSelected() const { return m_selected; }

    // The box a model's picture is scaled into.
    static QSize pictureBox(const QString &model);
    // The name line: the shown name and the connection state.
    static QString nameLine(const hidStructInfoAll &info);

    // For tests: the tile's texts and whether it is dimmed.
    QString productText() const;
    bool productLineShown() const;
    QString nameText() const;
    bool isDimmed() const;
    bool hasPicture() const;
    // Whether each text line shows whole within the tile.
    bool textLinesFit() const;

signals:
    void sigHidItemMouseClicked(hidStructInfoAll info);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The two text lines in their theme fonts, made smaller where a line
    // would not fit the tile; what still does not fit is elided, whole in
    // the tool-tip.
    void fitTextLines();

    Ui::DDeviceListItem *ui;
    QFont m_productFont;
    QFont m_nameFont;
    QWidget *m_overlay = nullptr;
    int m_online = 0;
    hidStructInfoAll m_hidInfo;
    QString m_accentColor;
    bool m_selected = false;
};
