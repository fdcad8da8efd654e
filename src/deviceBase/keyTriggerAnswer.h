#pragma once

// One key's trigger values as the keyboard reported them (reply 0x21
// sub-command 5 while the device page reads the keys one by one).
struct oneKeyAxisDataStu
{
    int keyCode = -1;
    int row = -1;
    int column = -1;
    int mode = 0;
    int press = 0;
    int release = 0;
    int rapidPress = 0;
    int rapidPressAgain = 0; // the rapid-press value a second time
    int rapidRelease = 0;
};
