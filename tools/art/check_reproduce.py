#!/usr/bin/env python3
"""Writes every model and picture again into a scratch folder and compares them byte for byte
with the committed ones (assets/Resources/Models and the loader tests' fixtures). Exit 1 with the
differing files listed; run tools/art/gen_art.py and commit to mend."""
import filecmp
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_art  # noqa: E402


def listing(folder):
    out = set()
    for base, _, files in os.walk(folder):
        for f in files:
            out.add(os.path.relpath(os.path.join(base, f), folder))
    return out


def main():
    scratch = tempfile.mkdtemp(prefix="citydrive-art-%d-" % os.getpid())
    try:
        models, fixtures = os.path.join(scratch, "Models"), os.path.join(scratch, "fixtures")
        gen_art.main(models, fixtures)
        problems = []
        for made, committed in ((models, gen_art.OUT_COMMITTED), (fixtures, gen_art.FIXTURES)):
            a, b = listing(made), listing(committed)
            problems += ["missing from the tree: " + f for f in sorted(a - b)]
            problems += ["not written by the tools: " + f for f in sorted(b - a)]
            problems += ["differs: " + f for f in sorted(a & b)
                         if not filecmp.cmp(os.path.join(made, f), os.path.join(committed, f), shallow=False)]
        for p in problems:
            print(p)
        print("art: %s" % ("reproduced byte for byte" if not problems else "%d problems" % len(problems)))
        return 1 if problems else 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
