#pragma once
// A test run on an X server of its own, of a chosen size and scale factor,
// with a window manager whose panel takes the bottom of the screen (as on a
// laptop): the window's real place and the screen's free area, which the
// offscreen platform (800 x 600, nothing reserved) does not give.
//
// A test function (or data row) that needs such a screen runs itself again
// there:
//
//     if (TavrinTest::ownScreen() != screen) {
//         QCOMPARE(TavrinTest::runThisTestOnOwnScreen(screen), 0);
//         return;
//     }
//
// The second run's output is the test's own; its exit code is the number of
// functions that failed there.

#include <QString>
#include <QStringList>

namespace TavrinTest {

// A screen: "1280x720" (scale factor 1) or "2560x1440@2" (a screen of that
// many pixels at scale factor 2, so the program sees 1280 x 720).
struct ScreenSpec
{
    int width = 0;
    int height = 0;
    int scale = 1;
    static ScreenSpec parse(const QString &text);
    bool isValid() const { return width > 0 && height > 0 && scale > 0; }
};

// The screen this run was started on by runOnOwnScreen, or an empty text.
QString ownScreen();

// Runs this program again with `arguments` on an X server of its own of
// that screen, with a window manager; returns the run's exit code (1 when
// the server or the window manager did not start, or the run did not end).
int runOnOwnScreen(const QString &screen, const QStringList &arguments);

// The same for the test function and data row that run now.
int runThisTestOnOwnScreen(const QString &screen);

} // namespace TavrinTest
