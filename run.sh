#!/usr/bin/env bash
# Builds the release preset and starts the game; arguments pass through to citydrive.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
ensure_packages
configure_preset release
cmake --build --preset release >/dev/null
exec ./build/release/apps/citydrive "$@"
