/*
 * The constructor and destructor are defaulted because there is nothing to set up or release.
 */
#include "ui/mainwidget/AppOnlineUpdateAbout/FTPManagerV2.h"

FTPManagerV2::FTPManagerV2() = default;

FTPManagerV2::~FTPManagerV2() = default;
