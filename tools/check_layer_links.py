#!/usr/bin/env python3
"""Each game library links only the folders below it (cmake/GameLayers.cmake): no symbol a library
uses may be defined only in a library above it or beside it. The include check sees headers; this
sees what the objects call, so a class split over two folders cannot call upward unseen.
    check_layer_links.py SOURCE_DIR NAME=ARCHIVE...
Prints each upward call as `lower -> upper: symbol` and exits 1 when there is one."""
import re
import subprocess
import sys


def layers(source):
    text = open(f"{source}/cmake/GameLayers.cmake").read()
    links = {m.group(1): m.group(2).replace('"', "").split()
             for m in re.finditer(r"set\(CITYDRIVE_LINKS_(\w+)\s*([^)]*)\)", text)}
    links.setdefault("online", []).append("rooms")  # the room table, its own library
    links["rooms"] = []
    return links


def below(links, name):
    seen, todo = set(), list(links.get(name, []))
    while todo:
        lower = todo.pop()
        if lower not in seen:
            seen.add(lower)
            todo += links.get(lower, [])
    return seen


def symbols(archive):
    out = subprocess.run(["nm", "-g", archive], capture_output=True, text=True, check=True).stdout
    defined, used = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] == "U":
            used.add(parts[1])
        elif len(parts) == 3 and parts[1] in "TDBR":
            defined.add(parts[2])
    return defined, used - defined


def main():
    source, pairs = sys.argv[1], sys.argv[2:]
    links = layers(source)
    libs = {name: symbols(path) for name, path in (p.split("=", 1) for p in pairs)}
    owner = {}
    for name, (defined, _) in libs.items():
        for symbol in defined:
            owner.setdefault(symbol, name)
    problems = []
    for name, (_, used) in sorted(libs.items()):
        allowed = below(links, name)
        for symbol in sorted(used):
            upper = owner.get(symbol)
            if upper and upper != name and upper not in allowed:
                problems.append(f"{name} -> {upper}: {symbol}")
    if problems:
        names = subprocess.run(["c++filt"], input="\n".join(problems), capture_output=True,
                               text=True).stdout
        print("game libraries call upward (cmake/GameLayers.cmake):\n  " +
              names.strip().replace("\n", "\n  "))
        return 1
    print(f"{len(libs)} game libraries link only downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
