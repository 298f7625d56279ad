#!/usr/bin/env bash
# Builds the test preset (Debug, AddressSanitizer, UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
ensure_packages
build_preset test
ctest --preset test "$@"
