#!/usr/bin/env python3
"""Writes the default custom-light lists of resources/images/configDir/.

A new profile takes its first two custom-light schemes from one of these
lists: scheme 0 lights the letter block in blue, scheme 1 W, A, S, D and the
arrow keys in red (a keypad lights its digits instead). The device page
picks the list by the keyboard's key count and model, by the table
customLightDefaultChoice.json beside the layout files. This script writes
every list that a keyboard of the supported-device table picks, and no
other, with each key at the row and column that the keyboard's layout file
gives it:

    python3 tools/layouts/make_light_lists.py [outdir]

outdir defaults to resources/images/configDir. --layouts names the folder of
the KeyInfo_<model>.config files and of the choice table (default
resources/images/configDir) and --devices the device table (default
resources/devices/supportedDevices.json).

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

CHOICE_TABLE = "customLightDefaultChoice.json"


def read_choice_table(path):
    """The device page's table of which keyboard takes which list."""
    try:
        with open(path, encoding="utf-8") as f:
            groups = json.load(f)["groups"]
        for group in groups:
            owns = group["ownLists"]
            names = [group["list"]] + [own["list"] for own in owns]
            models = [m for own in owns for m in own["models"]]
            if not all(isinstance(n, str) and LIST_NAME.match(n) for n in names):
                raise ValueError("a list file name is not one of a default list")
            if not all(isinstance(c, int) for c in group["keyCounts"]):
                raise ValueError("a key count is no number")
            if not all(isinstance(m, str) for m in models) or len(set(models)) != len(models):
                raise ValueError("an own list names a model twice or one that is no text")
        return groups
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise SystemExit("%s: %s" % (path, e))


def list_file_name(groups, key_count, model):
    """The key count picks the group first (the group without key counts
    takes every other count), then the model inside it."""
    chosen = next((g for g in groups if key_count in g["keyCounts"]), None)
    if chosen is None:
        chosen = next((g for g in groups if not g["keyCounts"]), None)
    if chosen is None:
        return "customLightDefaultConfig.xml"
    for own in chosen["ownLists"]:
        if model in own["models"]:
            return own["list"]
    return chosen["list"]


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

LIST_NAME = re.compile(r"^customLightDefaultConfig(_[A-Za-z0-9]{1,64})?\.xml$")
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
    """The label the keyboard view shows: the JSON string as cJSON prints it
    (the same escapes as Python's), without its double quotes; a quote and a
    vertical bar give \\|."""
    return json.dumps(character, ensure_ascii=False).replace('"', "")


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
    groups = read_choice_table(os.path.join(args.layouts, CHOICE_TABLE))

    with open(args.devices, encoding="utf-8") as f:
        devices = [d for d in json.load(f)["devices"] if d.get("kind") == "keyboard"]

    # List file -> [(model, key count, content)] in table order.
    picks = {}
    for device in devices:
        model, key_count = device["model"], device["keyCount"]
        cells = read_layout(os.path.join(args.layouts, "KeyInfo_%s.config" % model))
        content = schemes(cells, key_count)
        picks.setdefault(list_file_name(groups, key_count, model), []).append((model, key_count, content))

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
