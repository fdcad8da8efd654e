#!/usr/bin/env python3
"""Writes the default custom-light lists of resources/images/configDir/.

A new profile takes its first two custom-light schemes from one of these
lists: scheme 0 lights the letter block in blue, scheme 1 W, A, S, D and the
arrow keys in red (a keypad lights its digits instead). The device page
picks the list by the keyboard's key count and model
(src/ui/mainwidget/devicePage/DefaultCustomLightLists.cpp holds the same
table as LIST_GROUPS below). This script writes every list that a keyboard
of the supported-device table picks, and no other, with each key at the row
and column that the keyboard's layout file gives it:

    python3 tools/layouts/make_light_lists.py [outdir]

outdir defaults to resources/images/configDir. --layouts names the folder of
the KeyInfo_<model>.config files (default resources/images/configDir) and
--devices the device table (default resources/devices/supportedDevices.json).

Where several keyboards pick one list, it follows the layout most of them
share (the first in table order on a tie); the device page moves the keys of
a keyboard whose layout differs to that keyboard's own cells.
"""

import argparse
import json
import os
import re
import sys
import textwrap

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# (key counts, list suffix or None for the generic list, [(own list suffix,
# [models])]); the key count picks the group first, then the model inside it.
# An empty tuple of counts is the group of every other count.
LIST_GROUPS = [
    ((84, 69), "84", [
        ("KBM260JLBTRGB", ["KBM161HERGB", "KBM163HERGB", "KBM164HERGB", "KBM266HERGB"]),
        ("KBM269HERGB", ["KBM154HERGB", "KBM262HERGB", "KBM263HERGB"]),
        ("KBM152HERGB", ["KBM152HERGB", "KBM153HERGB"]),
    ]),
    ((83,), "83", []),
    ((97, 98, 99, 100), "98", [
        ("KBM021HERGB", ["KBM021HERGB"]),
        ("KBM201HERGB", ["KBM201HERGB"]),
    ]),
    ((68,), "68", [
        ("KBM269HERGB", [
            "KBM001HERGB", "KBM002HERGB", "KBM064HERGB", "KBM070HERGB", "KBM071HERGB", "KBM072HERGB",
            "KBM073HERGB", "KBM074HERGB", "KBM075HERGB", "KBM076HERGB", "KBM077HERGB", "KBM078HERGB",
            "KBM079HERGB", "KBM080HERGB", "KBM081HERGB", "KBM082HERGB", "KBM083HERGB", "KBM084HERGB",
            "KBM085HERGB", "KBM086HERGB", "KBM087HERGB", "KBM088HERGB", "KBM089HERGB", "KBM090HERGB",
            "KBM092HERGB", "KBM093HERGB", "KBM094HERGB", "KBM112HERGB", "KBM120HERGB", "KBM208HERGB",
            "KBM209HERGB", "KBM212HERGB", "KBM269HERGB"]),
        ("KBM257JLBTRGB", [
            "KBM016HERGB", "KBM017HERGB", "KBM018HERGB", "KBM019HERGB", "KBM103HERGB", "KBM104HERGB",
            "KBM123HERGB", "KBM124HERGB", "KBM145HERGB", "KBM147HERGB", "KBM148HERGB", "KBM149HERGB",
            "KBM150HERGB", "KBM158HERGB", "KBM192HERGB", "KBM193HERGB", "KBM198HERGB", "KBM204HERGB",
            "KBM206HERGB", "KBM223JLRGB", "KBM244HERGB", "KBM245HERGB", "KBM257JLBTRGB",
            "KBM258HERGB", "KBM259RGB", "KBM261HERGB", "KBM264HERGB", "KBM265HERGB"]),
        ("KBM106JLBTRGB", [
            "KBM097HERGB", "KBM098HERGB", "KBM099HERGB", "KBM101HERGB", "KBM102HERGB", "KBM106JLBTRGB"]),
        ("KBM247HERGB", ["KBM100HERGB", "KBM215HERGB", "KBM247HERGB"]),
        ("KBM210HERGB", ["KBM210HERGB"]),
    ]),
    ((61,), "61", []),
    ((34,), "34", [
        ("KBM062HERGB", ["KBM061HERGB", "KBM062HERGB"]),
        ("KBM044HERGB", ["KBM044HERGB"]),
        ("KBM105HERGB", ["KBM105HERGB"]),
        ("KBM143HERGB", ["KBM143HERGB"]),
    ]),
    ((18,), "18", []),
    ((82,), "82", [
        ("KBM251HERGB", [
            "KBM022HERGB", "KBM023HERGB", "KBM024HERGB", "KBM025HERGB", "KBM026HERGB", "KBM027HERGB",
            "KBM028HERGB", "KBM029HERGB", "KBM030HERGB", "KBM032HERGB", "KBM033HERGB", "KBM034HERGB",
            "KBM035HERGB", "KBM036HERGB", "KBM037HERGB", "KBM045HERGB", "KBM049HERGB", "KBM050HERGB",
            "KBM052HERGB", "KBM053HERGB", "KBM054HERGB", "KBM055HERGB", "KBM056HERGB", "KBM065HERGB",
            "KBM067HERGB", "KBM068HERGB", "KBM095HERGB", "KBM096HERGB", "KBM109HERGB", "KBM113HERGB",
            "KBM119HERGB", "KBM129HERGB", "KBM130HERGB", "KBM141HERGB", "KBM142HERGB", "KBM157HERGB",
            "KBM159HERGB", "KBM162HERGB", "KBM165HERGB", "KBM187HERGB", "KBM224HERGB", "KBM227HERGB",
            "KBM239HE", "KBM240HERGB", "KBM241HERGB", "KBM250HERGB", "KBM251HERGB", "KBM252HERGB",
            "KBM253HERGB", "KBM254HERGB", "KBM255HERGB", "KBM256HERGB"]),
        ("KBM126HERGB", [
            "KBM125HERGB", "KBM126HERGB", "KBM127HERGB", "KBM128HERGB", "KBM151HERGB", "KBM222HERGB"]),
        ("KBM179HERGB", ["KBM179HERGB", "KBM180HERGB"]),
        ("KBM270HERGB", ["KBM270HERGB", "KBM271HERGB"]),
    ]),
    ((), None, [
        ("KBM166JLBTRGB", ["KBM166JLBTRGB", "KBM168JLBTRGB", "KBM169JLBTRGB"]),
        ("KBM260JLBTRGB", ["KBM135HERGB", "KBM260JLBTRGB"]),
        ("KBM202HERGB", ["KBM202HERGB"]),
    ]),
]


def list_file_name(key_count, model):
    group = next(g for g in LIST_GROUPS if key_count in g[0] or not g[0])
    suffix = group[1]
    for own, models in group[2]:
        if model in models:
            suffix = own
            break
    return "customLightDefaultConfig%s.xml" % ("_" + suffix if suffix else "")


# HID usages of the keys the schemes light.
LETTERS = {ch: 4 + i for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}
LETTER_BLOCK = set([LETTERS[c] for c in "QWERTYUIOP"] + [47, 48, 49] +
                   [LETTERS[c] for c in "ASDFGHJKL"] + [51, 52] +
                   [LETTERS[c] for c in "ZXCVBNM"] + [54, 55, 56])
WASD = set(LETTERS[c] for c in "WASD")
ARROWS = {79, 80, 81, 82}
KEYPAD_1_TO_9 = set(range(89, 98))
KEYPAD_DIGITS_AND_DECIMAL = set(range(89, 100))

BLUE = (0, 0, 255)
RED = (255, 0, 0)

# Keys of schemes 0 and 1 by the key count a keyboard reports; every other
# count lights the letter block and W, A, S, D with the arrows. A layout
# lights what it has of these keys.
SCHEME_KEYS = {
    18: ((KEYPAD_1_TO_9, BLUE), (KEYPAD_1_TO_9, RED)),
    34: ((KEYPAD_DIGITS_AND_DECIMAL, BLUE), (ARROWS, RED)),
}
DEFAULT_SCHEME_KEYS = ((LETTER_BLOCK, BLUE), (WASD | ARROWS, RED))

DESCRIPTIONS = {
    18: "scheme 0 lights the keypad digits 1 to 9 in blue, scheme 1 the same keys in red",
    34: "scheme 0 lights the keypad digits and the decimal key in blue, scheme 1 the arrow keys in red",
}
DEFAULT_DESCRIPTION = "scheme 0 lights the letter block in blue, scheme 1 W, A, S, D and the arrow keys in red"

TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?')


def relaxed_json(text):
    """Parses a layout file, whose numbers may carry leading zeros ("00")."""
    def number(match):
        token = match.group(0)
        if token.startswith('"'):
            return token
        sign, digits, rest = re.match(r"(-?)(\d+)(.*)", token).groups()
        return sign + str(int(digits)) + rest
    return json.loads(TOKEN.sub(number, text))


def view_label(character):
    """The label the keyboard view shows: the JSON string as cJSON prints it,
    without its double quotes (a quote and a vertical bar give \\|)."""
    out = []
    for ch in character:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch in "\b\f\n\r\t":
            out.append({"\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t"}[ch])
        elif ord(ch) < 0x20:
            out.append("\\u%04x" % ord(ch))
        else:
            out.append(ch)
    return "".join(out).replace('"', "")


def read_layout(path):
    """The key cells of grid rows 0 to 5: [(row, column, code, label)]."""
    try:
        with open(path, encoding="utf-8") as f:
            data = relaxed_json(f.read())
    except (OSError, ValueError) as e:
        raise SystemExit("%s: %s" % (path, e))
    cells = []
    for row in range(6):
        name = "EveryKeyInfo_Row0%d" % (row + 1)
        keys = data.get(name)
        if not isinstance(keys, list) or len(keys) != 22:
            raise SystemExit("%s: %s does not hold 22 cells" % (path, name))
        for column, cell in enumerate(keys):
            code = cell.get("Dec", 0)
            if isinstance(code, int) and code > 0:
                cells.append((row, column, code, view_label(cell.get("Character", ""))))
    return cells


def schemes(cells, key_count):
    """Items of schemes 0 and 1: [(code, label, row, column, (r, g, b))] each."""
    out = []
    for keys, colour in SCHEME_KEYS.get(key_count, DEFAULT_SCHEME_KEYS):
        items = []
        seen = set()
        for row, column, code, label in sorted(cells):
            if code in keys and code not in seen:
                seen.add(code)
                items.append((code, label, row, column, colour))
        out.append(tuple(items))
    return tuple(out)


def xml_attr(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def list_text(content, key_count, models):
    note = ("Default custom-light schemes: %s. indexX and indexY are the row and column of "
            "the key in the 6 x 22 grid of %s. Written by tools/layouts/make_light_lists.py; "
            "change the script, not this file." % (
                DESCRIPTIONS.get(key_count, DEFAULT_DESCRIPTION),
                ", ".join("KeyInfo_%s.config" % m for m in models)))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>']
    lines += textwrap.wrap(note, 96, initial_indent="<!-- ", subsequent_indent="     ",
                           break_on_hyphens=False)
    lines[-1] += " -->"
    lines.append("<customLight>")
    for index in range(5):
        head = '    <customLed index="%d" name="Custom %d" isUsing="%s" usingFlagIndex="%d"' % (
            index, index, "Using" if index < 2 else "UnUsing", index if index < 2 else -1)
        items = content[index] if index < 2 else ()
        if not items:
            lines.append(head + "/>")
            continue
        lines.append(head + ">")
        for code, label, row, column, (r, g, b) in items:
            lines.append(
                '        <item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" '
                'colorR="%d" colorG="%d" colorB="%d" transparentNum="128"/>'
                % (code, xml_attr(label), row, column, r, g, b))
        lines.append("    </customLed>")
    lines.append("</customLight>")
    return "\n".join(lines) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the default custom-light lists.")
    parser.add_argument("outdir", nargs="?", default=os.path.join(TOP, "resources", "images", "configDir"))
    parser.add_argument("--layouts", default=os.path.join(TOP, "resources", "images", "configDir"))
    parser.add_argument("--devices", default=os.path.join(TOP, "resources", "devices", "supportedDevices.json"))
    args = parser.parse_args(argv)

    with open(args.devices, encoding="utf-8") as f:
        devices = [d for d in json.load(f)["devices"] if d.get("kind") == "keyboard"]

    # List file -> [(model, key count, content)] in table order.
    picks = {}
    for device in devices:
        model, key_count = device["model"], device["keyCount"]
        cells = read_layout(os.path.join(args.layouts, "KeyInfo_%s.config" % model))
        content = schemes(cells, key_count)
        picks.setdefault(list_file_name(key_count, model), []).append((model, key_count, content))

    os.makedirs(args.outdir, exist_ok=True)
    for name, models in sorted(picks.items()):
        contents = [c for _, _, c in models]
        chosen = max(contents, key=lambda c: (contents.count(c), -contents.index(c)))
        followed = [m for m, _, c in models if c == chosen]
        key_count = next(k for _, k, c in models if c == chosen)
        text = list_text(chosen, key_count, followed)
        with open(os.path.join(args.outdir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        others = [m for m, _, c in models if c != chosen]
        print("%s: %s%s" % (name, ", ".join(followed),
                            " (placed on the layout by the device page: %s)" % ", ".join(others)
                            if others else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
