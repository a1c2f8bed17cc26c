#!/usr/bin/env bash
# Launch to first frame: the gallery against a bare peer, in two modes.
#   window    the gallery's SDL window under Xvfb against a bare SDL2 window painting one
#             cairo frame (bench/launch_peer.c)
#   headless  gallery --headless --frames 1 against the peer painting the same frame into
#             memory: no X server, so what remains is our own start-up cost
# Runs are interleaved (gallery, peer, gallery, ...) so a busy machine slows both alike.
# Prints, per program, the median with quartiles and range, and the ratio of medians (bar: 2×).
#   bench/launch.sh [build-folder] [runs] [window|headless|both]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
runs="${2:-21}"
modes="${3:-both}"
peer="$build/launch_peer"

# Interleaved timings in milliseconds, then one summary line per program.
measure() {
    local label="$1" runs="$2" gallery="$3" peer="$4" extra="$5"
    run() { local s=$EPOCHREALTIME; "$@" >/dev/null 2>&1 || true; local e=$EPOCHREALTIME; echo "$1 ${s/./} ${e/./}"; }
    "$gallery" $extra --frames 1 >/dev/null 2>&1 || true   # warm the font and file caches once
    "$peer" $extra >/dev/null 2>&1 || true
    for _ in $(seq "$runs"); do
        run "$gallery" $extra --frames 1
        run "$peer" $extra
    done | awk -v label="$label" -v gallery="$gallery" '
        { t = ($3 - $2) / 1000.0; if ($1 == gallery) g[++ng] = t; else p[++np] = t }
        function sort(a, n,   i, j, x) { for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x } }
        function q(a, n, f,   k) { k = 1 + (n - 1) * f; return a[int(k)] + (a[int(k) + (k > int(k))] - a[int(k)]) * (k - int(k)) }
        function line(name, a, n) { sort(a, n); printf "  %-22s median %6.1f ms  quartiles %6.1f–%-6.1f range %6.1f–%.1f  (%d runs)\n", name, q(a, n, 0.5), q(a, n, 0.25), q(a, n, 0.75), a[1], a[n], n; return q(a, n, 0.5) }
        END { printf "%s\n", label; gm = line("gallery", g, ng); pm = line("peer", p, np); printf "  ratio of medians %.2f\n", gm / pm }'
}

if [[ "$modes" != inside-x ]]; then
    cc -O2 -o "$peer" bench/launch_peer.c $(pkg-config --cflags --libs sdl2 cairo)
fi
if [[ "$modes" == both || "$modes" == headless ]]; then
    measure "headless (no X)" "$runs" "$build/gallery" "$peer" "--headless"
fi
if [[ "$modes" == inside-x ]]; then
    measure "window (Xvfb)" "$runs" "$build/gallery" "$peer" ""
elif [[ "$modes" == both || "$modes" == window ]]; then
    xvfb-run -a "$0" "$build" "$runs" inside-x
fi
