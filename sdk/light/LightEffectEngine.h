#pragma once
// The effect engine behind the SDK's lighting functions: one keyboard effect
// on the 6 x 22 key grid and one side-light effect on up to 60 LEDs, each
// advanced one step per call.

#include "drovikSdkLight.h"

#include <QList>
#include <QVector>

#include <array>
#include <deque>

namespace drovik {
namespace light {

class EffectEngine
{
public:
    explicit EffectEngine(TimeSource *time);

    void setTimeSource(TimeSource *time) { m_time = time; }

    void setKeyboardEffect(const colorInfoData &info);
    void changeKeyboardEffect(const colorInfoData &info);
    void setSideEffect(const colorInfoData &info, int ledCount, const std::list<int> &validStatus);
    void changeSideEffect(const colorInfoData &info);

    // One step; the frame is valid until the next step of the same kind.
    const lightCellInfo *stepKeyboard();
    const lightCellInfo *stepSide();

    lightColorRGB mix(int row, int column) const;
    void keyPressed(int row, int column);
    lightColorRGB rippleColor() const { return m_lastPressColor; }
    lightAutoRippleConfig autoRippleConfig() const { return m_autoRipple; }
    lightSideCollisionConfig sideCollisionConfig() const { return m_collision; }
    void setHardwareSensingLevel(int level);

private:
    struct Press
    {
        int row;
        int column;
        int startStep;
        int hue;
        lightColorRGB color;
    };

    lightColorRGB pressColor(int *hue);
    void fillKeyboard();
    void fillSide();
    void startTwinkles();
    void fillPressEffect(int mode);
    void fillSpeedRespond(int level, bool hardwareSensing);
    void dropOldPresses(int lifetime);

    TimeSource *m_time;

    colorInfoData m_key{};
    int m_keyStep = 0;
    std::array<lightCellInfo, DROVIK_LIGHT_KEY_CELLS> m_keyCells{};
    std::array<lightColorRGB, DROVIK_LIGHT_KEY_CELLS> m_mix{};
    QList<Press> m_presses;
    std::deque<qint64> m_pressTimes;
    lightColorRGB m_lastPressColor{0, 0, 0};
    lightAutoRippleConfig m_autoRipple{};
    int m_hardwareLevel = 1;
    // twinkle: the step each key started to twinkle at (-1: dark) and its colour
    std::array<int, DROVIK_LIGHT_KEY_CELLS> m_twinkleStart{};
    std::array<lightColorRGB, DROVIK_LIGHT_KEY_CELLS> m_twinkleColor{};

    colorInfoData m_side{};
    int m_sideStep = 0;
    int m_sideLedCount = 0;
    QVector<int> m_sideValid;
    std::array<lightCellInfo, DROVIK_LIGHT_SIDE_CELLS> m_sideCells{};
    lightSideCollisionConfig m_collision{};
};

} // namespace light
} // namespace drovik
