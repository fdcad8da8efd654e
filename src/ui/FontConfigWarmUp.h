#pragma once
// Fontconfig reads its configuration (some thirty XML files) and its font
// caches the first time text is measured, which in this program is while
// the main window is laid out, before it maps. The warm-up does that reading
// on a thread of its own from the start of main(), while the display is
// connected and the settings are read. Once the application object exists,
// the same thread also builds Qt's font database (the list of installed
// faces), which Qt keeps for every thread, and loads the image format
// plugins. The main window waits for it to end before it is built, so none
// of it is done twice.

namespace FontConfigWarmUp {

// Starts the reading; once per process, later calls do nothing.
void start();
// Called once the application object exists: the thread goes on to Qt's
// font database and the image plugins; later calls do nothing. Without it
// the thread ends after fontconfig's loading.
void applicationReady();
// Waits until the thread has ended. Returns at once when none was started
// or it has ended already; also called at exit.
void finish();

} // namespace FontConfigWarmUp
