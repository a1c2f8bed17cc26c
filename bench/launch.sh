#!/usr/bin/env bash
# Launch to first frame: the gallery in its window against a bare SDL2 + cairo window,
# both under Xvfb in the same run. Prints each median and the ratio (bar: 2×).
#   bench/launch.sh [build-folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
runs="${2:-7}"
peer="$build/launch_peer"
cc -O2 -o "$peer" bench/launch_peer.c $(pkg-config --cflags --libs sdl2 cairo)

xvfb-run -a bash -s "$build/gallery" "$peer" "$runs" <<'INNER'
gallery="$1"; peer="$2"; runs="$3"
elapsed() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
"$gallery" --frames 1 >/dev/null 2>&1 || true   # warm the font and file caches once
"$peer" >/dev/null 2>&1 || true
g=$(for _ in $(seq "$runs"); do elapsed "$gallery" --frames 1; done | median)
p=$(for _ in $(seq "$runs"); do elapsed "$peer"; done | median)
awk -v g="$g" -v p="$p" 'BEGIN { printf "gallery %.1f ms, bare SDL2+cairo %.1f ms, ratio %.2f\n", g / 1000, p / 1000, g / p }'
INNER
