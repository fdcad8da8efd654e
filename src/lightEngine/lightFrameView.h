#pragma once
// Whoever shows a lighting engine's frames (the device page's painter of
// the keyboard picture). The engine asks it whether its picture can be seen
// (the preview costs nothing while it cannot) and tells it when there is
// something to show; the view then reads the colours from the engine
// (lightDealMain::keyColor, sideColor, keyCell).

#include <QColor>

class lightFrameView
{
public:
    virtual ~lightFrameView() = default;

    // Whether the view has a picture to show the frames on at all. Without
    // one the engine computes its frames as if somebody watched.
    virtual bool hasPicture() const = 0;
    // Whether the picture can be seen now: shown, its window neither in the
    // tray nor minimised, and its keys showing their light colours.
    virtual bool isPictureSeen() const = 0;
    // The engine is about to use the picture: the view looks again which
    // picture its keys lie on.
    virtual void followPicture() = 0;
    // The keys' and LEDs' colours of the moment; now: painted before the
    // call returns rather than when the event loop comes to it.
    virtual void showFrame(bool now) = 0;
    // The custom effect stepped: its cells are the keys' custom colours.
    virtual void showCustomColours() = 0;
    // Music rhythm began: the keys take its base colours (keyColor) at once.
    virtual void showMusicBaseColours() = 0;
    // The custom colour the user gave the key at a grid place (black for a
    // place without a key).
    virtual QColor customColour(int row, int column) const = 0;
};
