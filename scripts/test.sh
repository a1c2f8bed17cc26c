#!/usr/bin/env bash
# Set-up, build, then run every test: the Release build, then the sanitizer build
# (address + undefined behaviour) unless NOCTAVIS_SKIP_ASAN=1.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"

scripts/build.sh Release -DNOCTAVIS_BUILD_BENCH=ON
ctest --test-dir build/release --output-on-failure -j "$jobs"

if [ "${NOCTAVIS_SKIP_ASAN:-0}" != "1" ]; then
  scripts/build.sh Asan -DNOCTAVIS_BUILD_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
fi
