#!/usr/bin/env bash
# Installs the Debian packages the build needs. Sourced by run.sh and test.sh.
set -euo pipefail

CITYDRIVE_PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libbullet-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libsdl2-ttf-dev fonts-dejavu-core
  xvfb libgl1-mesa-dri
  libenet-dev libhiredis-dev redis-server
  libtinygltf-dev libstb-dev
)

missing_packages() {
  local missing=()
  for p in "${CITYDRIVE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

ensure_packages() {
  local missing
  missing="$(missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing >/dev/null
  else
    echo "setup: missing packages. Run:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# build_preset NAME: configures once (later runs let ninja re-run cmake when needed), then builds
# with the build tool's own progress and its errors in full. A failed build stops the script.
build_preset() {
  local preset="$1"
  if [ ! -f "build/$preset/.ninja_log" ]; then
    echo "build: the first $preset build compiles the whole game and takes a few minutes" \
         "(longer on a busy machine); later builds redo only what changed"
  else
    echo "build: bringing build/$preset up to date"
  fi
  if [ ! -f "build/$preset/build.ninja" ]; then
    # cmake's findings are noise here; its errors go to stderr and stay visible.
    if ! cmake --preset "$preset" >/dev/null; then
      echo "build: configuring the $preset preset failed (cmake's errors are above)" >&2
      exit 1
    fi
  fi
  if ! cmake --build --preset "$preset"; then
    echo "build: the $preset build failed (the compiler's errors are above)" >&2
    exit 1
  fi
}
