#pragma once
// Fontconfig reads its configuration (some thirty XML files) and its font
// caches the first time text is measured, which in this program is while
// the main window is laid out, before it maps. The warm-up does that reading
// on a thread of its own, then builds Qt's font database (the list of
// installed faces), which Qt keeps for every thread, and loads the image
// format plugins. It begins once the application object exists, while the
// main window is built, and the window waits for it to end before it is
// shown, so none of it is done twice.
//
// It does not begin earlier: while the application object connects to the
// display, the platform plugin and its libraries are loaded, and each
// library's mapping changes then interrupt every other running thread of
// the process; a thread running beside that slows it more than it saves.

namespace FontConfigWarmUp {

// Starts the warm-up; once per process, later calls do nothing. Call it once
// the application object exists.
void start();
// Waits until the thread has ended. Returns at once when none was started
// or it has ended already; also called at exit.
void finish();

} // namespace FontConfigWarmUp
