#!/usr/bin/env bash
# Builds the JSON reader fuzz target with clang (libFuzzer + AddressSanitizer),
# outside the main build, and runs it for a bounded time over tests/fuzz/corpus.
#   tests/fuzz/run.sh [seconds, default 60] [extra libFuzzer options...]
# Crashers and hangs land in tests/fuzz/artifacts/; copy them into
# tests/vyrjson/data/fuzz/ so that the unit tests replay them.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
shift || true
out="build/fuzz"
mkdir -p "$out" tests/fuzz/artifacts tests/fuzz/corpus
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  tests/fuzz/json_reader_fuzz.cpp vyrspace/json/*.cpp -o "$out/json_reader_fuzz"
mkdir -p "$out/corpus"  # new inputs grow here; the committed corpus stays small
root="$PWD"
cd "$out"  # parallel jobs (-jobs=N) write their fuzz-N.log files here
./json_reader_fuzz corpus "$root/tests/fuzz/corpus" "$root/tests/vyrjson/data/fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=65536 -artifact_prefix="$root/tests/fuzz/artifacts/" -print_final_stats=1 "$@"
