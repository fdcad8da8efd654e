#pragma once
// Fontconfig reads its configuration (some thirty XML files) and its font
// caches the first time text is measured, which in this program is while
// the main window is laid out, before it maps. The warm-up does that reading
// on a thread of its own from the start of main(), while the display is
// connected and the settings are read; the main window waits for it to end
// before it is built, so fontconfig's loading is never done twice.

namespace FontConfigWarmUp {

// Starts the reading; once per process, later calls do nothing.
void start();
// Waits until the reading has ended. Returns at once when none was started
// or it has ended already; also called at exit.
void finish();

} // namespace FontConfigWarmUp
