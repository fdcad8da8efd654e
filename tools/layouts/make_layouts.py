#!/usr/bin/env python3
"""Writes the keyboard layout files of resources/images/configDir/.

The layout files are the data the program ships; this script is how they were
laid out, so a change of geometry is made here and the files are written
again:

    python3 tools/layouts/make_layouts.py resources/images/configDir

Format of every file: one JSON object, CR LF line ends, and the zero numbers
written with a leading zero ("00"), as the keyboard view's reader expects.
Key rows "EveryKeyInfo_Row01" to "EveryKeyInfo_Row06" hold exactly 22 cells;
cells without a key are the empty cell (-1, -1, 00, 00, 00, 00, "-").
"""

import os
import sys

CRLF = "\r\n"

# HID usage -> (label, Windows virtual-key code). Labels follow the key tables
# of the key picker. Keys without a virtual-key code get a placeholder later.
KEYS = {}


def _k(code, label, vk):
    KEYS[code] = (label, vk)


for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
    _k(4 + i, ch, 65 + i)
for i, lab in enumerate(["1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)"]):
    _k(30 + i, lab, 49 + i if i < 9 else 48)
_k(40, "Enter", 13)
_k(41, "Esc", 27)
_k(42, "Back", 8)
_k(43, "Tab", 9)
_k(44, "Space", 32)
_k(45, "-_", 189)
_k(46, "=+", 187)
_k(47, "[{", 219)
_k(48, "]}", 221)
_k(49, '"|', 220)          # printed by the reader as \| (the escaped quote)
_k(50, "#~", 220)
_k(51, "; :", 186)
_k(52, '"', 222)           # shown as ' " by the key layer
_k(53, "`~", 192)
_k(54, ",<", 188)
_k(55, ".>", 190)
_k(56, "/?", 191)
_k(57, "Caps", 20)
for i in range(12):
    _k(58 + i, "F%d" % (i + 1), 112 + i)
_k(70, "PrtSc", 44)
_k(71, "ScrLk", 145)
_k(72, "Pause", 19)
_k(73, "Ins", 45)
_k(74, "Home", 36)
_k(75, "PgUp", 33)
_k(76, "Del", 46)
_k(77, "End", 35)
_k(78, "PgDn", 34)
_k(79, "Right", 39)
_k(80, "Left", 37)
_k(81, "Down", 40)
_k(82, "Up", 38)
_k(83, "Num.Lk", 144)
_k(84, "Num./", 111)
_k(85, "Num.*", 106)
_k(86, "Num.-", 109)
_k(87, "Num.+", 107)
_k(88, "Num.Ent", None)
# The keypad's digits are named apart from the digit row's.
for i in range(9):
    _k(89 + i, "Num %d" % (i + 1), 97 + i)
_k(98, "Num 0", 96)
_k(99, "Num.Del", 110)
# The international keys carry what their keyboards print on them: the ISO
# key beside the left Shift (written with the quote, which the reader
# prints as a backslash, as for code 49; "ISO" tells it from the backslash
# key of code 49) and the JIS keys.
_k(100, 'ISO "|', None)
_k(101, "Menu", 93)
_k(135, "\u308d", None)    # the JIS Ro key
_k(136, "\u304b\u306a", None)  # Katakana/Hiragana, printed as kana
_k(137, "\u00a5|", None)  # the JIS Yen key
_k(138, "\u5909\u63db", None)  # Henkan
_k(139, "\u7121\u5909\u63db", None)  # Muhenkan
_k(144, "Kr/En", None)
_k(145, "Chinese", None)
_k(224, "L_Ctrl", 162)
_k(225, "L_Shift", 160)
_k(226, "L_Alt", 164)
_k(227, "L_Win", 91)
_k(228, "R_Ctrl", 163)
_k(229, "R_Shift", 161)
_k(230, "R_Alt", 165)
_k(231, "R_Win", 92)
_k(-10, "Fn", -1)
# The extra keys of the model with its own key outlines.
for i, lab in enumerate(["Knob", "Mute", "Play", "Prev", "Next"]):
    _k(601 + i, lab, None)

# Virtual keys the soft keyboard gives keys that have none of their own. The
# two Enter keys share the virtual key 13 and are told apart by the hook's
# extended flag: the main Enter is entered as 999 and the keypad's as 998,
# the form in which the key capture and the macro recorder look keys up.
ENTER_KEYS = {40: 999, 88: 998}
PLACEHOLDERS = [981, 984, 986, 987, 988, 989, 2350, 2360]

# Row 07 of every keyboard layout: the international and language keys.
ROW07_CODES = [137, 50, 100, 135, 139, 145, 144, 138, 136]


def num(v):
    """A JSON number as the layouts write it: zero as 00."""
    v = int(round(v))
    return "00" if v == 0 else str(v)


def jstr(s):
    out = []
    for ch in s:
        if ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def key_cell(x, y, w, h, code, vk=None, label=None, width_text=None, extra=None):
    lab, kvk = KEYS.get(code, ("", 0))
    if label is None:
        label = lab
    if vk is None:
        vk = kvk if kvk is not None else 0
    fields = [
        ("PosX", num(x)), ("PosY", num(y)),
        ("Width", width_text if width_text else num(w)), ("Height", num(h)),
        ("Dec", num(code)), ("qtDec", num(vk)), ("Character", jstr(label)),
    ]
    if extra:
        fields += extra
    return "{" + ", ".join('"%s": %s' % f for f in fields) + "}"


EMPTY = '{"PosX": -1, "PosY": -1, "Width": 00, "Height": 00, "Dec": 00, "qtDec": 00, "Character": "-"}'


def led_cell(x, y, w, h, index, valid, side, width_text=None):
    fields = [
        ("PosX", num(x)), ("PosY", num(y)),
        ("Width", width_text if width_text else num(w)), ("Height", num(h)),
        ("Index", num(index)), ("validStatus", num(valid)),
        ("SidePosition", num(side)), ("Mark", jstr("0x%02d" % index)),
    ]
    return "{" + ", ".join('"%s": %s' % f for f in fields) + "}"


def write_json(path, keyboard, rows):
    """keyboard: list of (key, json text); rows: list of (name, [cell texts])."""
    lines = ["{"]
    lines.append('\t"Keyboard": {')
    kb = ['\t\t"%s": %s' % kv for kv in keyboard]
    lines.append((","+CRLF).join(kb))
    lines.append("\t},")
    for n, (name, cells) in enumerate(rows):
        last = n == len(rows) - 1
        if not cells:
            lines.append('\t"%s": []%s' % (name, "" if last else ","))
            continue
        lines.append('\t"%s": [' % name)
        lines.append((","+CRLF).join("\t\t" + c for c in cells))
        lines.append("\t]" + ("" if last else ","))
    lines.append("}")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(CRLF.join(lines) + CRLF)


# ---------------------------------------------------------------------------
# Keyboard layouts on a key-unit grid.
#
# A row is a list of items: (code, units) or (code, units, height_units), or
# ("gap", units). Units are multiples of the key pitch u; a key is drawn
# u*units - 3 wide so neighbours keep a gap.

def place(rows, u, x0, y0, row_y=None, gap=3):
    """Returns six lists of (x, y, w, h, code)."""
    out = []
    for r, row in enumerate(rows):
        cells = []
        x = 0.0
        y = row_y[r] if row_y else r
        for item in row:
            if item[0] == "gap":
                x += item[1]
                continue
            code, units = item[0], item[1]
            hu = item[2] if len(item) > 2 else 1
            cells.append((x0 + x * u, y0 + y * u, units * u - gap, hu * u - gap, code))
            x += units
        out.append(cells)
    return out


def K(*codes):
    return [(c, 1) for c in codes]


LETTERS = {ch: 4 + i for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}


def L(s):
    return [LETTERS[ch] for ch in s]


DIGITS = list(range(30, 40))
FROW = list(range(58, 70))


def row75(iso=False):
    """82-key (or 84 with the ISO and JIS keys) 75% layout."""
    r1 = [(41, 1), ("gap", .25)] + K(*FROW[0:4]) + [("gap", .25)] + K(*FROW[4:8]) + \
         [("gap", .25)] + K(*FROW[8:12]) + [("gap", 1.25), (76, 1)]
    r2 = K(53, *DIGITS, 45, 46) + [(42, 2), (74, 1)]
    r3 = [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5), (75, 1)]
    if iso:
        r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52, 50) + [(40, 1.25), (78, 1)]
        r5 = [(225, 1.75)] + K(*L("ZXCVBNM"), 54, 55, 56, 135) + [(229, 1.25), (82, 1), (77, 1)]
    else:
        r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25), (78, 1)]
        r5 = [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 1.75), (82, 1), (77, 1)]
    r6 = [(224, 1.25), (227, 1.25), (226, 1.25), (44, 6.25), (230, 1), (-10, 1), (228, 1)] + K(80, 81, 79)
    return [r1, r2, r3, r4, r5, r6]


def row65():
    """68-key 65% layout in grid rows 2 to 6 (row 1 is empty)."""
    r2 = K(41, *DIGITS, 45, 46) + [(42, 2), (53, 1)]
    r3 = [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5), (76, 1)]
    r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25), (75, 1)]
    r5 = [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 1.75), (82, 1), (78, 1)]
    r6 = [(224, 1.25), (227, 1.25), (226, 1.25), (44, 6.25), (230, 1), (-10, 1), (228, 1)] + K(80, 81, 79)
    return [[], r2, r3, r4, r5, r6]


def row_tkl(iso_enter=False):
    """87-key tenkeyless layout; iso_enter gives the two-row Enter."""
    r1 = [(41, 1), ("gap", 1)] + K(*FROW[0:4]) + [("gap", .5)] + K(*FROW[4:8]) + \
         [("gap", .5)] + K(*FROW[8:12]) + [("gap", .25)] + K(70, 71, 72)
    r2 = K(53, *DIGITS, 45, 46) + [(42, 2), ("gap", .25)] + K(73, 74, 75)
    if iso_enter:
        r3 = [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(40, 1.5, 2), ("gap", .25)] + K(76, 77, 78)
        r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52, 49)
        r5 = [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 2.75), ("gap", 1.25), (82, 1)]
    else:
        r3 = [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5), ("gap", .25)] + K(76, 77, 78)
        r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25)]
        r5 = [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 2.75), ("gap", 1.25), (82, 1)]
    r6 = [(224, 1.25), (227, 1.25), (226, 1.25), (44, 6.25), (230, 1.25), (-10, 1.25), (101, 1.25),
          (228, 1.25), ("gap", .25)] + K(80, 81, 79)
    return [r1, r2, r3, r4, r5, r6]


def row_full100():
    """100-key full-size layout."""
    r1 = [(41, 1), ("gap", 1)] + K(*FROW[0:4]) + [("gap", .5)] + K(*FROW[4:8]) + \
         [("gap", .5)] + K(*FROW[8:12]) + [("gap", .25)] + K(70)
    r2 = K(53, *DIGITS, 45, 46) + [(42, 2), ("gap", 1.25)] + K(74, 75) + [("gap", .25)] + K(83, 84, 85, 86)
    r3 = [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5), ("gap", .25)] + K(76, 77, 78) + \
         [("gap", .25)] + K(95, 96, 97) + [(87, 1, 2)]
    r4 = [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25), ("gap", 3.5)] + K(92, 93, 94)
    r5 = [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 2.75), ("gap", 1.25), (82, 1),
                                                           ("gap", 1.25)] + K(89, 90, 91) + [(88, 1, 2)]
    r6 = [(224, 1.25), (227, 1.25), (226, 1.25), (44, 6.25), (230, 1.25), (-10, 1.25), (228, 1.25),
          ("gap", 1.5)] + K(80, 81, 79) + [("gap", .25), (98, 2), (99, 1)]
    return [r1, r2, r3, r4, r5, r6]


def row_full104():
    """104-key full-size layout (with the right Windows and Menu keys)."""
    r = row_full100()
    r1 = [(41, 1), ("gap", 1)] + K(*FROW[0:4]) + [("gap", .5)] + K(*FROW[4:8]) + \
         [("gap", .5)] + K(*FROW[8:12]) + [("gap", .25)] + K(70, 71, 72)
    r2 = K(53, *DIGITS, 45, 46) + [(42, 2), ("gap", .25)] + K(73, 74, 75) + [("gap", .25)] + K(83, 84, 85, 86)
    r6 = [(224, 1.25), (227, 1.25), (226, 1.25), (44, 6.25), (230, 1.25), (231, 1.25), (101, 1.25),
          (228, 1.25), ("gap", .25)] + K(80, 81, 79) + [("gap", .25), (98, 2), (99, 1)]
    return [r1, r2, r[2], r[3], r[4], r6]


def row_pad18():
    """18-key pad: Esc and a numeric keypad."""
    return [
        K(41),
        K(83, 84, 85, 86),
        K(95, 96, 97) + [(87, 1, 2)],
        K(92, 93, 94),
        K(89, 90, 91) + [(88, 1, 2)],
        [(98, 2), (99, 1)],
    ]


def units_width(rows):
    w = 0
    for row in rows:
        x = 0
        for item in row:
            x += item[1]
        w = max(w, x)
    return w


def grid_cells(rows, width, height, row_y=None, gap=3):
    """Fits a unit layout into a picture of width x height, centred."""
    wu = units_width(rows)
    ys = row_y if row_y else list(range(6))
    used_rows = [i for i, r in enumerate(rows) if r]
    top = min(ys[i] for i in used_rows)
    bottom = max(ys[i] + max((it[2] if len(it) > 2 and it[0] != "gap" else 1) for it in rows[i])
                 for i in used_rows)
    hu = bottom - top
    u = int(min((width - 24) / wu, (height - 16) / hu))
    x0 = (width - (wu * u - gap)) / 2.0
    y0 = (height - (hu * u - gap)) / 2.0 - top * u
    return place(rows, u, round(x0), round(y0), row_y, gap)


def key_rows_text(placed):
    rows = []
    for n in range(6):
        cells = [key_cell(x, y, w, h, code) for (x, y, w, h, code) in placed[n]]
        if len(cells) > 22:
            raise SystemExit("row %d has %d keys" % (n + 1, len(cells)))
        cells += [EMPTY] * (22 - len(cells))
        rows.append(("EveryKeyInfo_Row0%d" % (n + 1), cells))
    return rows


def row07_text():
    return [key_cell(-1, -1, 0, 0, c) for c in ROW07_CODES]


def side_leds(width, height, spec, total):
    """spec: list of (side, count). Returns cell texts, spares appended."""
    cells = []
    index = 1
    for side, count in spec:
        for i in range(count):
            if side in (1, 2):
                h = (height - 20) / count
                y = 10 + i * h
                x = -10 if side == 1 else width
                cells.append(led_cell(x, y, 6, h - 2, index, 1, side))
            else:
                w = (width - 20) / count
                x = 10 + i * w
                y = 0 if side == 3 else height
                cells.append(led_cell(x, y, w - 2, 6, index, 1, side))
            index += 1
    valid = index - 1
    while index <= total:
        cells.append(led_cell(0, 0, 0, 0, index, 0, 0))
        index += 1
    return cells, valid


def keyboard_object(intro, side, special_enter, device_type, side_num=0, shape=None):
    kb = [
        ("KeyboardIntroduction", jstr(intro)),
        ("sideLightHave", num(side)),
        ("supportOnboard", "1"),
        ("specialEnterKey", num(special_enter)),
        ("showOnboardSelect", "00"),
    ]
    if special_enter:
        kb.append(("specialEnterKeyShape", num(shape if shape is not None else 1)))
    kb += [
        ("sideLightNum", num(side_num)),
        ("hidDeviceType", num(device_type)),
        ("flag", jstr("true")),
    ]
    return kb


def write_keyboard(outdir, model, intro, placed, device_type, special_enter=False,
                   side=None, picture=None, shape=None, led_width_text=None):
    rows = key_rows_text(placed)
    side_num = 0
    all_rows = []
    if side:
        cells, side_num = side_leds(picture[0], picture[1], side[0], side[1])
        if led_width_text:
            # Two cells of one layout carry their width as 05.
            for n in (0, 1):
                cells[n] = cells[n].replace('"Width": 6,', '"Width": %s,' % led_width_text)
        all_rows.append(("EveryKeyInfo_Row00", cells))
    all_rows += rows
    all_rows.append(("EveryKeyInfo_Row07", row07_text()))
    keyboard = keyboard_object(intro, 1 if side else 0, 1 if special_enter else 0, device_type,
                               side_num, shape)
    write_json(os.path.join(outdir, "KeyInfo_%s.config" % model), keyboard, all_rows)
    count = sum(len(p) for p in placed)
    return count


def kbm062(outdir):
    """The 82-key model with its own outlines for the space bar and keys 601 to 605."""
    # Path boxes of the special keys (their outlines are drawn 1.4 times the
    # size of the key button's base path).
    placed = [[] for _ in range(6)]
    placed[0].append((4, 4, 46, 55, 602))
    placed[3].append((8, 62, 38, 48, 604))
    placed[4].append((10, 113, 34, 52, 605))
    placed[5].append((2, 168, 54, 90, 601))
    pitch = 27
    x0 = 70
    ys = [40, 67, 94, 123, 149, 176]

    def run(row, items, x=x0):
        for code, units in items:
            if code == "gap":
                x += units * pitch
                continue
            placed[row].append((x, ys[row], units * pitch - 4, 25, code))
            x += units * pitch
        return x

    run(0, [(41, 1), ("gap", .25)] + K(*FROW[0:4]) + [("gap", .25)] + K(*FROW[4:8]) +
        [("gap", .25)] + K(*FROW[8:12]))
    placed[0].append((560, 20, 42, 48, 603))
    run(1, K(53, *DIGITS, 45, 46) + [(42, 2)])
    run(2, [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5)])
    run(3, [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25)])
    run(4, [(225, 2.25)] + K(*L("ZXCVBNM"), 54, 55, 56) + [(229, 1.75), (82, 1)])
    placed[5].append((x0, ys[5], 29, 58, 224))
    placed[5].append((x0 + 31, ys[5], 29, 25, 227))
    placed[5].append((x0 + 62, ys[5], 29, 25, 226))
    placed[5].append((x0 + 94, 182, 92, 93, 44))
    run(5, [(230, 1.25), (-10, 1.25), (228, 1.25), ("gap", 2.5)] + K(80, 81, 79), x0 + 190)
    return placed


def soft_keyboard(outdir):
    """The soft keyboard: a full-size US keyboard with Fn and the language keys."""
    u = 40
    ph = [0]

    def cell(x, y, w, h, code, vk=None):
        lab, kvk = KEYS[code]
        if vk is None:
            if code in ENTER_KEYS:
                vk = ENTER_KEYS[code]
            elif kvk is None:
                vk = PLACEHOLDERS[ph[0]]
                ph[0] += 1
            else:
                vk = kvk
        return key_cell(x, y, w, h, code, vk=vk)

    def row(y, items):
        cells = []
        x = 4.0
        for it in items:
            if it[0] == "gap":
                x += it[1] * u
                continue
            code, units = it[0], it[1]
            hu = it[2] if len(it) > 2 else 1
            cells.append(cell(x, y, units * u - 4, hu * 38 - 4, code))
            x += units * u
        return cells

    rows = []
    rows.append(row(4, [(41, 1), ("gap", 1)] + K(*FROW[0:4]) + [("gap", .5)] + K(*FROW[4:8]) +
                    [("gap", .5)] + K(*FROW[8:12]) + [("gap", .25)] + K(70, 71, 72)))
    rows.append(row(44, K(53, *DIGITS, 45, 46, 137) + [(42, 1), ("gap", .25)] + K(73, 74, 75) +
                    [("gap", .25)] + K(83, 84, 85, 86)))
    rows.append(row(82, [(43, 1.5)] + K(*L("QWERTYUIOP"), 47, 48) + [(49, 1.5), ("gap", .25)] +
                    K(76, 77, 78) + [("gap", .25)] + K(95, 96, 97) + [(87, 1, 2)]))
    rows.append(row(120, [(57, 1.75)] + K(*L("ASDFGHJKL"), 51, 52) + [(40, 2.25), ("gap", 3.5)] +
                    K(92, 93, 94)))
    rows.append(row(158, [(225, 1.25), (100, 1)] + K(*L("ZXCVBNM"), 54, 55, 56, 135) +
                    [(229, 1.75), ("gap", 1.25), (82, 1), ("gap", 1.25)] + K(89, 90, 91) +
                    [(88, 1, 2)]))
    # The arrows under Up, the keypad's 0 and Del under its 1 to 3 (the
    # keypad's Enter is two rows high beside them).
    rows.append(row(196, [(224, 1.25), (227, 1.25), (226, 1.25), (139, 1), (44, 3.25), (138, 1),
                          (136, 1), (230, 1.25), (-10, 1), (101, 1), (228, 1.25),
                          ("gap", .75)] + K(80, 81, 79) + [("gap", .25), (98, 2), (99, 1)]))
    # The two language keys, listed last in row 06, lie above the keypad,
    # where their names have room.
    for n, code in enumerate((144, 145)):
        rows[5].append(cell(4 + (18.5 + 2 * n) * u, 4, 2 * u - 4, 34, code))
    assert [len(r) for r in rows] == [16, 22, 21, 16, 19, 18], [len(r) for r in rows]
    assert ph[0] == len(PLACEHOLDERS)
    media = [key_cell(-10, -10, 40, 33, 401 + i, vk=0, label="Media%02d" % (i + 1))
             for i in range(18)]
    extra = []
    for i in range(6):
        flags = [("keyFlags", num(i))] if i < 3 else None
        extra.append(key_cell(-10, -10, 40, 33, 502 + i, vk=0, label="Extra%d" % (i + 1), extra=flags))
    # Two of the five cells with key flags are in row 00.
    media[0] = media[0][:-1] + ', "keyFlags": 1}'
    media[1] = media[1][:-1] + ', "keyFlags": 2}'
    keyboard = [("KeyboardIntroduction", jstr("104Key+7Key+18Key")), ("flag", jstr("true"))]
    all_rows = [("EveryKeyInfo_Row00", media)]
    all_rows += [("EveryKeyInfo_Row0%d" % (n + 1), rows[n]) for n in range(6)]
    all_rows.append(("EveryKeyInfo_Row07", extra))
    write_json(os.path.join(outdir, "softKeyInfoNormalUS.config"), keyboard, all_rows)


def all_keys(outdir):
    """The key picker's list: modifiers, normal keys, special keys."""
    def cell(code, label, width, height=33):
        return key_cell(-10, -10, width, height, code, label=label)

    row1 = [cell(225, "L_Shift", 60), cell(229, "R_Shift", 60), cell(224, "L_Ctrl", 55),
            cell(228, "R_Ctrl", 55), cell(226, "L_Alt", 50), cell(230, "R_Alt", 50),
            cell(227, "L_Win", 55)]
    row2 = [cell(4 + i, ch, 30) for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")]
    row2 += [cell(98, "Num 0", 45)] + [cell(89 + i, "Num %d" % (i + 1), 45) for i in range(9)]
    row2 += [cell(39, "0)", 30)] + [cell(30 + i, lab, 30) for i, lab in
                                    enumerate(["1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9("])]
    row3 = [cell(58 + i, "F%d" % (i + 1), 35) for i in range(12)]
    row3 += [cell(70, "PrtSc", 45), cell(71, "ScrLk", 45), cell(72, "Pause", 45), cell(74, "Home", 45),
             cell(75, "PgUp", 45), cell(78, "PgDn", 45), cell(73, "Ins", 35), cell(76, "Del", 35),
             cell(77, "End", 35), cell(87, "Num.+", 45, 73), cell(86, "Num.-", 45), cell(85, "Num.*", 45),
             cell(84, "Num./", 45), cell(83, "Num.Lk", 55), cell(88, "Num.Ent", 60, 73),
             cell(99, "Num.Del", 60), cell(82, "Up", 35), cell(81, "Down", 45), cell(80, "Left", 40),
             cell(79, "Right", 45), cell(41, "Esc", 35), cell(53, "`~", 30), cell(43, "Tab", 40),
             cell(57, "Caps", 45), cell(42, "Back", 45), cell(45, "-_", 30), cell(46, "=+", 30),
             cell(47, "[{", 30), cell(48, "]}", 30), cell(49, '"|', 30), cell(51, "; :", 30),
             cell(52, '"', 30), cell(40, "Enter", 55), cell(54, ",<", 30), cell(55, ".>", 30),
             cell(56, "/?", 30), cell(44, "Space", 83), cell(101, "Menu", 45), cell(145, "Chinese", 60),
             cell(144, "Kr/En", 50)] + [cell(code, KEYS[code][0], 40) for code in (137, 100, 135, 139, 138, 136)]
    assert (len(row1), len(row2), len(row3)) == (7, 46, 58), (len(row1), len(row2), len(row3))
    media = []
    for i in range(18):
        media.append(key_cell(-10, -10, 60, 33, 401 + i, vk=0, label="Media%02d" % (i + 1)))
    extra = []
    for i in range(6):
        flags = [("keyFlags", num(i))] if i < 3 else None
        extra.append(key_cell(-10, -10, 60, 33, 502 + i, vk=0, label="Extra%d" % (i + 1), extra=flags))
    keyboard = [("KeyboardIntroduction", jstr("104Key+7Key+18Key")), ("flag", jstr("true"))]
    rows = [("EveryKeyInfo_Row00", media), ("EveryKeyInfo_Row01", row1), ("EveryKeyInfo_Row02", row2),
            ("EveryKeyInfo_Row03", row3), ("EveryKeyInfo_Row04", []), ("EveryKeyInfo_Row05", []),
            ("EveryKeyInfo_Row06", []), ("EveryKeyInfo_Row07", extra)]
    write_json(os.path.join(outdir, "AllKeysInfo.config"), keyboard, rows)


# Picture sizes of the keyboard view's table (models not listed there carry
# their size in the supported-device table).
PICTURES = {
    "KBM002HERGB": (668, 250), "KBM065HERGB": (564, 250), "KBM004HERGB": (695, 250),
    "KBM129HERGB": (593, 240), "KBM210HERGB": (750, 250), "KBM062HERGB": (640, 280),
    "KBM009HERGB": (697, 250), "KBM167JLBTRGB": (697, 245), "KBM238JLBTRGB": (146, 250),
    "KBM259RGB": (697, 240), "KBM173RGB": (760, 250),
}

TKL_Y = [0, 1.25, 2.25, 3.25, 4.25, 5.25]


def main(outdir):
    os.makedirs(outdir, exist_ok=True)
    counts = {}
    P = PICTURES
    counts["KBM002HERGB"] = write_keyboard(
        outdir, "KBM002HERGB", "82Key", grid_cells(row75(), *P["KBM002HERGB"]), 4,
        side=([(1, 12), (2, 12)], 33), picture=P["KBM002HERGB"])
    counts["KBM065HERGB"] = write_keyboard(
        outdir, "KBM065HERGB", "68Key", grid_cells(row65(), *P["KBM065HERGB"]), 4)
    counts["KBM004HERGB"] = write_keyboard(
        outdir, "KBM004HERGB", "84Key", grid_cells(row75(iso=True), *P["KBM004HERGB"]), 4)
    counts["KBM129HERGB"] = write_keyboard(
        outdir, "KBM129HERGB", "87Key", grid_cells(row_tkl(), *P["KBM129HERGB"], row_y=TKL_Y), 4)
    counts["KBM210HERGB"] = write_keyboard(
        outdir, "KBM210HERGB", "100Key", grid_cells(row_full100(), *P["KBM210HERGB"], row_y=TKL_Y), 4,
        side=([(3, 20), (4, 20)], 45), picture=P["KBM210HERGB"])
    counts["KBM062HERGB"] = write_keyboard(outdir, "KBM062HERGB", "82Key", kbm062(outdir), 4)
    counts["KBM009HERGB"] = write_keyboard(
        outdir, "KBM009HERGB", "87Key", grid_cells(row_tkl(), *P["KBM009HERGB"], row_y=TKL_Y), 4)
    counts["KBM167JLBTRGB"] = write_keyboard(
        outdir, "KBM167JLBTRGB", "87Key", grid_cells(row_tkl(iso_enter=True), *P["KBM167JLBTRGB"]), 2,
        special_enter=True, shape=0)
    counts["KBM238JLBTRGB"] = write_keyboard(
        outdir, "KBM238JLBTRGB", "18Key", grid_cells(row_pad18(), *P["KBM238JLBTRGB"]), 3)
    counts["KBM259RGB"] = write_keyboard(
        outdir, "KBM259RGB", "82Key", grid_cells(row75(), *P["KBM259RGB"]), 4,
        side=([(1, 10), (2, 10), (4, 25)], 50), picture=P["KBM259RGB"], led_width_text="05")
    counts["KBM173RGB"] = write_keyboard(
        outdir, "KBM173RGB", "104Key", grid_cells(row_full104(), *P["KBM173RGB"], row_y=TKL_Y), 2)
    expected = {"KBM002HERGB": 82, "KBM065HERGB": 68, "KBM004HERGB": 84, "KBM129HERGB": 87,
                "KBM210HERGB": 100, "KBM062HERGB": 82, "KBM009HERGB": 87, "KBM167JLBTRGB": 87,
                "KBM238JLBTRGB": 18, "KBM259RGB": 82, "KBM173RGB": 104}
    for model, n in counts.items():
        if n != expected[model]:
            raise SystemExit("%s: %d keys, expected %d" % (model, n, expected[model]))
    soft_keyboard(outdir)
    all_keys(outdir)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/images/configDir")
