#!/usr/bin/env python3
"""Writes the form's texts by object name (tab-separated, one a line) to OUT, read
from the Designer form as the AT-SPI test reads them, for the UIA client.

Usage: form-texts.py FORM.ui OUT
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from a11ysession import ui_texts  # noqa: E402

form, out = sys.argv[1:3]
with open(out, "w", encoding="utf-8", newline="\n") as tsv:
    for name, text in ui_texts(form).items():
        tsv.write(f"{name}\t{text}\n")
