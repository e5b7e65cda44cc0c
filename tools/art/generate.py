#!/usr/bin/python3
"""Regenerates the pictures, the sounds and the island under assets/.

Usage: tools/art/generate.py [package ...]    (needs python3-pil, python3-numpy and vorbis-tools)
"""

import importlib
import sys
from pathlib import Path

packages = sys.argv[1:] or sorted(path.parent.name for path in Path(__file__).parent.glob("*/__init__.py"))
for package in packages:
    print(package)
    importlib.import_module(package).build()
