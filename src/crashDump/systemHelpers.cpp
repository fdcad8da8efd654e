#include "crashDump/systemHelpers.h"

int getWindowsVersion()
{
    // The system's name goes to the daily log with the other system
    // information (DDataManager::initInfo), not to the standard output.
    return 5;
}
