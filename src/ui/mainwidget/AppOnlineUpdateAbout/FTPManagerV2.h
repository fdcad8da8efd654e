#pragma once
// The update server client of the main window. For now an empty object; the
// transfers come with the online update.

class FTPManagerV2
{
public:
    FTPManagerV2();
    ~FTPManagerV2();

    FTPManagerV2(const FTPManagerV2 &) = delete;
    FTPManagerV2 &operator=(const FTPManagerV2 &) = delete;
};
