#pragma once
// Questions about the system that the start-up and the system-information log
// ask.

// The generation of the operating system, on the scale 0 to 5 where 1 stands
// for a system too old for high-DPI scaling and 5 for a current one. Every
// Linux desktop this program runs on is current: the answer is 5.
int getWindowsVersion();
