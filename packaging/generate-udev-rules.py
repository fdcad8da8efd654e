#!/usr/bin/python3
"""Writes the udev rule that lets the logged-in user open supported keyboards.

The rule is generated from the supported-device table, so the permissions
always match the devices the program knows:

    packaging/generate-udev-rules.py           # rewrite the rule file
    packaging/generate-udev-rules.py --check   # fail when it is out of date
"""

import json
import pathlib
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
TABLE = TOP / "resources" / "devices" / "supportedDevices.json"
RULES = TOP / "packaging" / "70-tavrin-keyboards.rules"

HEADER = """\
# Tavrin: access for the logged-in user to the HID interfaces of supported
# keyboards (normal, 2.4 GHz receiver and boot-loader ids).
#
# Generated from resources/devices/supportedDevices.json by
# packaging/generate-udev-rules.py; do not edit by hand.
#
# Install:  sudo cp 70-tavrin-keyboards.rules /etc/udev/rules.d/
#           sudo udevadm control --reload-rules && sudo udevadm trigger
# then unplug and replug the keyboard. The number stays below 73 so that
# systemd-logind sees the uaccess tag.
"""


def rules(table):
    lines = [HEADER]
    for device in table["devices"]:
        # udev takes '#' as a comment only at the start of a line
        lines.append("\n# %s: %s\n" % (device["model"], ", ".join(i["connection"] for i in device["ids"])))
        for ident in device["ids"]:
            lines.append(
                'KERNEL=="hidraw*", SUBSYSTEM=="hidraw", ATTRS{idVendor}=="%s", '
                'ATTRS{idProduct}=="%s", TAG+="uaccess"\n'
                % (ident["vendorId"].lower(), ident["productId"].lower())
            )
    return "".join(lines)


def main():
    text = rules(json.loads(TABLE.read_text(encoding="utf-8")))
    if "--check" in sys.argv[1:]:
        current = RULES.read_text(encoding="utf-8") if RULES.exists() else ""
        if current != text:
            print("%s is out of date: run packaging/generate-udev-rules.py" % RULES)
            return 1
        return 0
    RULES.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
