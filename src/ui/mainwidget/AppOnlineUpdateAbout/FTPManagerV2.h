#pragma once
// The main window's second update-server client. Every transfer of the
// online update goes through ftpCurlClient; the window only makes and
// destroys this one, so it holds nothing.

class FTPManagerV2
{
public:
    FTPManagerV2();
    ~FTPManagerV2();

    FTPManagerV2(const FTPManagerV2 &) = delete;
    FTPManagerV2 &operator=(const FTPManagerV2 &) = delete;
};
