#!/usr/bin/env python3
"""How many compiled units of a build include given headers, read from ninja's deps log.

    tools/header_fanout.py build/test platform/scene/Component.h core/Prelude.h
    tools/header_fanout.py build/test --top 20        # the project headers in most units
    tools/header_fanout.py build/test --units platform/runtime/Routine.h

The deps log holds what the compiler reported on the last build, so build first. A unit is an
object file; headers outside the source tree (system, third party) are left out of --top.
"""
import argparse
import os
import subprocess
import sys


def read_deps(build_dir):
    """{object file: set of headers as source-relative paths} from `ninja -t deps`."""
    out = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    source_root = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    units = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target = line.split(":", 1)[0]
            current = units.setdefault(target, set()) if target.endswith((".o", ".obj")) else None
        elif current is not None:
            path = os.path.realpath(os.path.join(build_dir, line.strip()))
            rel = os.path.relpath(path, source_root)
            if not rel.startswith(".."):
                current.add(rel)
    return units


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("headers", nargs="*", help="paths relative to the source root")
    parser.add_argument("--top", type=int, metavar="N", help="list the N most included headers")
    parser.add_argument("--units", action="store_true", help="list the units of each header")
    args = parser.parse_intermixed_args()

    units = read_deps(args.build_dir)
    if not units:
        sys.exit(f"no object files in the deps log of {args.build_dir}: build it first")
    total = len(units)
    print(f"{total} units in {args.build_dir}")

    counts = {}
    for headers in units.values():
        for h in headers:
            counts[h] = counts.get(h, 0) + 1

    for header in args.headers:
        header = os.path.normpath(header)
        n = counts.get(header, 0)
        print(f"{n:5d} {100 * n / total:3.0f}%  {header}")
        if args.units:
            for unit in sorted(u for u, hs in units.items() if header in hs):
                print(f"        {unit}")

    if args.top:
        ranked = sorted(((n, h) for h, n in counts.items() if h.endswith((".h", ".hpp"))),
                        key=lambda item: (-item[0], item[1]))
        for n, h in ranked[:args.top]:
            print(f"{n:5d} {100 * n / total:3.0f}%  {h}")


if __name__ == "__main__":
    main()
