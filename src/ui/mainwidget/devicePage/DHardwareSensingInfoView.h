#pragma once
// The small panel at the main window's right edge with the computer's CPU and
// GPU temperature, load and clock, refreshed whenever the data manager has
// read the sensors. The sensors are read for it only while it is shown, and a
// value is drawn again only when its text changes.
//
// An outline in the theme's border colour, rounded on the two corners that
// face into the window (the right ones when the window is mirrored), holds
// the CPU group above the GPU group, with a line between them; each of the
// six rows is a caption ("CPU Load:") over the value and its unit, all in
// the theme's text colour on the theme's dialog background. A panel given
// less height than its rows need (on a low window it ends above the page's
// bar under the picture) scrolls them, and then takes the wheel.

#include <QWidget>

class DDataManager;
class QFrame;
class QLabel;
class QScrollArea;

class DHardwareSensingInfoView : public QWidget
{
    Q_OBJECT

public:
    // sensors: the data manager that reads the computer's sensors.
    explicit DHardwareSensingInfoView(DDataManager *sensors, QWidget *parent = nullptr);
    ~DHardwareSensingInfoView() override;

    void updateLanguageTexts();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void applyTheme();
    void styleOutline();
    void refreshValues();
    void followHeight();

    static constexpr int kRows = 6;
    static constexpr int kWidth = 100;
    static constexpr int kBorder = 2; // the outline
    static constexpr int kMargin = 3; // inside the outline, left and right
    DDataManager *m_sensors = nullptr;
    QString m_borderColour;
    QString m_backgroundColour;
    QFrame *m_outline = nullptr;
    QScrollArea *m_scroll = nullptr; // the rows, inside the outline
    QFrame *m_separator = nullptr; // the line between the groups
    QLabel *m_names[kRows] = {};
    QLabel *m_values[kRows] = {};
    QLabel *m_units[kRows] = {};
};
