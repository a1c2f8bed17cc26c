#!/usr/bin/env bash
# Set-up, build, then start the app. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh Release
exec build/release/noctavis "$@"
