#!/usr/bin/env python3
"""Fails when a source under src/ includes a header of a higher layer.

Every top folder of src/ sits on one layer (the table below, the same as in
docs/architecture.md); a file may include headers of its own layer and of
the layers below. Each offending include is printed as file:line with the
two folders and their layers, and the script exits 1. A top folder missing
from the table is an error too, so that a new folder is given its layer.

Usage: check-layers.py [SOURCE_ROOT]   (default: the src/ beside this script)
"""

import os
import re
import sys

# Lowest first. A folder may include from any folder whose number is equal
# or lower.
LAYERS = {
    "platform": 1,
    "geometry": 2,
    "common": 2,
    "plenmora": 3,
    "vaskort": 3,
    "vuzevedur": 3,
    "kalvo": 3,
    "parameters": 3,
    "pictures": 4,
    "model": 4,
    "shell": 5,
    "lettering": 5,
    "controls": 6,
    "document": 7,
    "views": 8,
    "dialogs": 9,
    "vektor": 9,
    "templates": 9,
    "bars": 10,
    "app": 11,
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(relative_path):
    """The layer key of a path relative to the source root, or None."""
    parts = relative_path.replace(os.sep, "/").split("/")
    return parts[0] if len(parts) >= 2 else None


def resolve(root, including_file, target):
    """The included file relative to the root: beside the including file
    first, then from the root, as the compiler's quote search does."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including_file), target))
    if os.path.isfile(beside):
        return os.path.relpath(beside, root)
    from_root = os.path.normpath(os.path.join(root, target))
    if os.path.isfile(from_root):
        return os.path.relpath(from_root, root)
    return None  # a generated or outside header: not ours to rank


def check(root):
    faults = []
    unknown = set()
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, root)
            own = folder_of(relative)
            if own is None:
                continue
            if own not in LAYERS:
                unknown.add(own)
                continue
            with open(path, encoding="latin-1") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = resolve(root, path, match.group(1))
                    if included is None:
                        continue
                    other = folder_of(included)
                    if other is None or other == own:
                        continue
                    if other not in LAYERS:
                        unknown.add(other)
                        continue
                    if LAYERS[other] > LAYERS[own]:
                        faults.append(
                            f"{relative}:{number}: {own} (layer {LAYERS[own]}) includes "
                            f'"{match.group(1)}" of {other} (layer {LAYERS[other]})')
    return faults, sorted(unknown)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    root = os.path.abspath(root)
    if not os.path.isdir(root):
        print(f"check-layers: no folder {root}", file=sys.stderr)
        return 2
    faults, unknown = check(root)
    for folder in unknown:
        print(f"check-layers: {folder}/ has no layer; add it to the table", file=sys.stderr)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults or unknown:
        print(f"check-layers: {len(faults)} include(s) into a higher layer", file=sys.stderr)
        return 1
    print(f"check-layers: every include under {root} points to its own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
