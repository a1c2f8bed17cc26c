#!/usr/bin/env bash
# Configures and builds one build type into build/<type> (default Release).
set -euo pipefail
cd "$(dirname "$0")/.."
type="${1:-Release}"
shift || true
dir="build/${type,,}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DNOCTAVIS_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
