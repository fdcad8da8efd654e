#pragma once
// The description of one keyboard that the program passes around by value:
// the device list keeps one per tile, the device link and the keyboard view
// receive copies. Text fields are NUL-terminated 8-bit strings, cut to the
// field's width when filled.

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <cstring>

struct hidStructInfoAll
{
    char deviceKind[64] = {};        // "keyboard" for keyboards
    char hidPath[256] = {};          // HID device path; empty for a model that is not connected
    char hidName[128] = {};          // model name: chooses layout, picture and per-model tables
    char productName[128] = {};
    char likeName[128] = {};
    char hidFirmwareVer[64] = {};
    char firmwareIdent1[128] = {};
    char firmwareIdent2[64] = {};
    char firmwareIdent3[64] = {};
    int32_t isOnline = 0;            // 1 when the device can be opened
    int32_t connectType = 0;         // 0 USB, 1 2.4 GHz through a receiver
    int32_t supportNumber0 = 0;      // carried from the support record, not read
    int32_t viewWidth = 0;           // picture width; 0 with viewHeight 0: none given
    int32_t viewHeight = 0;          // picture height
    int32_t supportNumber3 = 0;      // carried from the support record, not read
    int32_t keyCount = 0;
    // Game-pad mode the keyboard runs in, from its enumerated ids: -1 none,
    // 0 game pad off, 1 Xbox 360, 2 classical. (A HID path on Linux holds
    // no product id to read it from.)
    int32_t gamePadMode = -1;
    // The firmware version a firmware update offers for the keyboard; empty
    // unless the update check offers one.
    char newFirmwareVersion[64] = {};

    // Copies text into a field, cut to the field's width without splitting
    // a UTF-8 character, always NUL-terminated.
    template <size_t N>
    static void setText(char (&field)[N], const QByteArray &text)
    {
        size_t n = qMin(size_t(text.size()), N - 1);
        while (n > 0 && n < size_t(text.size()) && (uchar(text.at(int(n))) & 0xC0) == 0x80)
            --n;
        std::memcpy(field, text.constData(), n);
        field[n] = '\0';
    }

    template <size_t N>
    static QString text(const char (&field)[N])
    {
        return QString::fromLocal8Bit(field, int(qstrnlen(field, N)));
    }
};
Q_DECLARE_METATYPE(hidStructInfoAll)
