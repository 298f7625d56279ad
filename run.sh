#!/usr/bin/env bash
# Builds the release preset and starts the game; arguments pass through to citydrive.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
ensure_packages
build_preset release
exec ./build/release/apps/citydrive "$@"
