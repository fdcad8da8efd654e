#include "deviceInterface/hookKeyTable.h"

#include <array>

namespace hookKeyTable {
namespace {

struct Row
{
    int evdev;
    int vk;
    int scan;
    bool extended;
};

constexpr bool E0 = true;
constexpr bool NO = false;

// evdev code, virtual key, set-1 scan code, E0 prefix.
constexpr Row kRows[] = {
    // Main block, top row and digits.
    {1, 0x1B, 0x01, NO},  // Esc
    {2, 0x31, 0x02, NO},  // 1
    {3, 0x32, 0x03, NO},  // 2
    {4, 0x33, 0x04, NO},  // 3
    {5, 0x34, 0x05, NO},  // 4
    {6, 0x35, 0x06, NO},  // 5
    {7, 0x36, 0x07, NO},  // 6
    {8, 0x37, 0x08, NO},  // 7
    {9, 0x38, 0x09, NO},  // 8
    {10, 0x39, 0x0A, NO}, // 9
    {11, 0x30, 0x0B, NO}, // 0
    {12, 0xBD, 0x0C, NO}, // - (VK_OEM_MINUS)
    {13, 0xBB, 0x0D, NO}, // = (VK_OEM_PLUS)
    {14, 0x08, 0x0E, NO}, // Backspace
    {15, 0x09, 0x0F, NO}, // Tab
    {16, 0x51, 0x10, NO}, // Q
    {17, 0x57, 0x11, NO}, // W
    {18, 0x45, 0x12, NO}, // E
    {19, 0x52, 0x13, NO}, // R
    {20, 0x54, 0x14, NO}, // T
    {21, 0x59, 0x15, NO}, // Y
    {22, 0x55, 0x16, NO}, // U
    {23, 0x49, 0x17, NO}, // I
    {24, 0x4F, 0x18, NO}, // O
    {25, 0x50, 0x19, NO}, // P
    {26, 0xDB, 0x1A, NO}, // [ (VK_OEM_4)
    {27, 0xDD, 0x1B, NO}, // ] (VK_OEM_6)
    {28, 0x0D, 0x1C, NO}, // Enter
    {29, 0xA2, 0x1D, NO}, // left Ctrl
    {30, 0x41, 0x1E, NO}, // A
    {31, 0x53, 0x1F, NO}, // S
    {32, 0x44, 0x20, NO}, // D
    {33, 0x46, 0x21, NO}, // F
    {34, 0x47, 0x22, NO}, // G
    {35, 0x48, 0x23, NO}, // H
    {36, 0x4A, 0x24, NO}, // J
    {37, 0x4B, 0x25, NO}, // K
    {38, 0x4C, 0x26, NO}, // L
    {39, 0xBA, 0x27, NO}, // ; (VK_OEM_1)
    {40, 0xDE, 0x28, NO}, // ' (VK_OEM_7)
    {41, 0xC0, 0x29, NO}, // ` (VK_OEM_3)
    {42, 0xA0, 0x2A, NO}, // left Shift
    {43, 0xDC, 0x2B, NO}, // \ (VK_OEM_5)
    {44, 0x5A, 0x2C, NO}, // Z
    {45, 0x58, 0x2D, NO}, // X
    {46, 0x43, 0x2E, NO}, // C
    {47, 0x56, 0x2F, NO}, // V
    {48, 0x42, 0x30, NO}, // B
    {49, 0x4E, 0x31, NO}, // N
    {50, 0x4D, 0x32, NO}, // M
    {51, 0xBC, 0x33, NO}, // , (VK_OEM_COMMA)
    {52, 0xBE, 0x34, NO}, // . (VK_OEM_PERIOD)
    {53, 0xBF, 0x35, NO}, // / (VK_OEM_2)
    {54, 0xA1, 0x36, NO}, // right Shift
    {55, 0x6A, 0x37, NO}, // keypad *
    {56, 0xA4, 0x38, NO}, // left Alt
    {57, 0x20, 0x39, NO}, // Space
    {58, 0x14, 0x3A, NO}, // Caps Lock
    {59, 0x70, 0x3B, NO}, // F1
    {60, 0x71, 0x3C, NO}, // F2
    {61, 0x72, 0x3D, NO}, // F3
    {62, 0x73, 0x3E, NO}, // F4
    {63, 0x74, 0x3F, NO}, // F5
    {64, 0x75, 0x40, NO}, // F6
    {65, 0x76, 0x41, NO}, // F7
    {66, 0x77, 0x42, NO}, // F8
    {67, 0x78, 0x43, NO}, // F9
    {68, 0x79, 0x44, NO}, // F10
    {69, 0x90, 0x45, E0}, // Num Lock: the hook sees it as extended
    {70, 0x91, 0x46, NO}, // Scroll Lock
    // Keypad.
    {71, 0x67, 0x47, NO}, // 7
    {72, 0x68, 0x48, NO}, // 8
    {73, 0x69, 0x49, NO}, // 9
    {74, 0x6D, 0x4A, NO}, // -
    {75, 0x64, 0x4B, NO}, // 4
    {76, 0x65, 0x4C, NO}, // 5
    {77, 0x66, 0x4D, NO}, // 6
    {78, 0x6B, 0x4E, NO}, // +
    {79, 0x61, 0x4F, NO}, // 1
    {80, 0x62, 0x50, NO}, // 2
    {81, 0x63, 0x51, NO}, // 3
    {82, 0x60, 0x52, NO}, // 0
    {83, 0x6E, 0x53, NO}, // . (VK_DECIMAL)
    // ISO and Japanese extras. Japanese keys give the virtual keys a
    // non-Japanese layout gives them; the pages tell them apart by scan code.
    {86, 0xE2, 0x56, NO}, // ISO key between left Shift and Z (VK_OEM_102)
    {87, 0x7A, 0x57, NO}, // F11
    {88, 0x7B, 0x58, NO}, // F12
    {89, 0xC1, 0x73, NO}, // Ro
    {92, 0xFF, 0x79, NO}, // Henkan
    {93, 0xFF, 0x70, NO}, // Katakana/Hiragana
    {94, 0xEB, 0x7B, NO}, // Muhenkan
    // Extended keys.
    {96, 0x0D, 0x1C, E0},  // keypad Enter
    {97, 0xA3, 0x1D, E0},  // right Ctrl
    {98, 0x6F, 0x35, E0},  // keypad /
    {99, 0x2C, 0x37, E0},  // Print Screen
    {100, 0xA5, 0x38, E0}, // right Alt
    {102, 0x24, 0x47, E0}, // Home
    {103, 0x26, 0x48, E0}, // Up
    {104, 0x21, 0x49, E0}, // Page Up
    {105, 0x25, 0x4B, E0}, // Left
    {106, 0x27, 0x4D, E0}, // Right
    {107, 0x23, 0x4F, E0}, // End
    {108, 0x28, 0x50, E0}, // Down
    {109, 0x22, 0x51, E0}, // Page Down
    {110, 0x2D, 0x52, E0}, // Insert
    {111, 0x2E, 0x53, E0}, // Delete
    {113, 0xAD, 0x20, E0}, // Mute
    {114, 0xAE, 0x2E, E0}, // Volume down
    {115, 0xAF, 0x30, E0}, // Volume up
    {119, 0x13, 0x45, NO}, // Pause (E1 prefix; the hook sees no E0)
    {121, 0xC2, 0x7E, NO}, // keypad comma (Brazilian keypad .)
    {122, 0x15, 0xF2, NO}, // Hangul
    {123, 0x19, 0xF1, NO}, // Hanja
    {124, 0xFF, 0x7D, NO}, // Yen
    {125, 0x5B, 0x5B, E0}, // left Windows
    {126, 0x5C, 0x5C, E0}, // right Windows
    {127, 0x5D, 0x5D, E0}, // Menu
    {128, 0xA9, 0x68, E0}, // browser Stop
    {140, 0xB7, 0x21, E0}, // Calculator
    {142, 0x5F, 0x5F, E0}, // Sleep
    {144, 0xB6, 0x6B, E0}, // My Computer (USB keyboards)
    {155, 0xB4, 0x6C, E0}, // Mail
    {156, 0xAB, 0x66, E0}, // browser Favorites
    {157, 0xB6, 0x6B, E0}, // My Computer (PS/2 keyboards)
    {158, 0xA6, 0x6A, E0}, // browser Back
    {159, 0xA7, 0x69, E0}, // browser Forward
    {163, 0xB0, 0x19, E0}, // Next track
    {164, 0xB3, 0x22, E0}, // Play/Pause
    {165, 0xB1, 0x10, E0}, // Previous track
    {166, 0xB2, 0x24, E0}, // Stop media
    {171, 0xB5, 0x6D, E0}, // Media Select
    {172, 0xAC, 0x32, E0}, // browser Home
    {173, 0xA8, 0x67, E0}, // browser Refresh
    {183, 0x7C, 0x64, NO}, // F13
    {184, 0x7D, 0x65, NO}, // F14
    {185, 0x7E, 0x66, NO}, // F15
    {186, 0x7F, 0x67, NO}, // F16
    {187, 0x80, 0x68, NO}, // F17
    {188, 0x81, 0x69, NO}, // F18
    {189, 0x82, 0x6A, NO}, // F19
    {190, 0x83, 0x6B, NO}, // F20
    {191, 0x84, 0x6C, NO}, // F21
    {192, 0x85, 0x6D, NO}, // F22
    {193, 0x86, 0x6E, NO}, // F23
    {194, 0x87, 0x76, NO}, // F24
    {217, 0xAA, 0x65, E0}, // browser Search
    {226, 0xB5, 0x6D, E0}, // Media Select (second code)
};

constexpr int kEvdevCodes = 256;

struct Table
{
    std::array<WinKey, kEvdevCodes> keys{};
    constexpr Table()
    {
        for (const Row &row : kRows)
            keys[row.evdev] = WinKey{row.vk, row.scan, row.extended};
    }
};

constexpr Table kTable;

} // namespace

bool winKeyFromEvdev(int evdevCode, WinKey *key)
{
    if (evdevCode <= 0 || evdevCode >= kEvdevCodes)
        return false;
    const WinKey &found = kTable.keys[evdevCode];
    if (found.vkCode == 0)
        return false;
    if (key)
        *key = found;
    return true;
}

bool winMouseFromXButton(int button, bool press, WinMouse *mouse)
{
    const auto highWord = [](int value) {
        return quint32(quint16(qint16(value))) << 16;
    };
    WinMouse result;
    switch (button) {
    case 1:
        result.message = press ? LeftButtonDown : LeftButtonUp;
        break;
    case 2:
        result.message = press ? MiddleButtonDown : MiddleButtonUp;
        break;
    case 3:
        result.message = press ? RightButtonDown : RightButtonUp;
        break;
    case 4: // wheel away from the user
    case 5: // wheel towards the user
        if (!press)
            return false;
        result.message = MouseWheel;
        result.mouseData = highWord(button == 4 ? WheelDelta : -WheelDelta);
        break;
    case 6: // tilt left
    case 7: // tilt right
        if (!press)
            return false;
        result.message = MouseHWheel;
        result.mouseData = highWord(button == 7 ? WheelDelta : -WheelDelta);
        break;
    case 8: // back: first X button
    case 9: // forward: second X button
        result.message = press ? XButtonDown : XButtonUp;
        result.mouseData = highWord(button == 8 ? 1 : 2);
        break;
    default:
        return false;
    }
    if (mouse)
        *mouse = result;
    return true;
}

bool alwaysReachesTheSystem(int vkCode)
{
    switch (vkCode) {
    case 20: // Caps Lock
    case 144: // Num Lock
    case 145: // Scroll Lock
    case 162: // left Ctrl
    case 163: // right Ctrl
        return true;
    default:
        return false;
    }
}

} // namespace hookKeyTable
