#!/usr/bin/env bash
# The app in its window under Xvfb with 0, 1,000 and 10,000 stored characters, against a
# bare SDL2 window painting one cairo frame (bench/launch_peer.c):
#   launch   from starting the process to its first frame shown (both programs print that
#            moment with --time-first-frame); runs interleaved (the app on each folder, each
#            followed by a peer run) so a busy machine or a warming X server slows all alike;
#            median, quartiles, range and ratio of medians
#   memory   the app's resident memory (VmRSS) once settled: SETTLE seconds after start,
#            median of three runs, and what the characters add over the empty store
#   baseline with a second build folder (APP_BENCH_BASELINE=DIR), its noctavis also runs in
#            every round, right after this build's and its peer run, so that an older build
#            and this one are compared on the same machine load
# The characters come from the generated data set, each count in a data folder of its own:
#   (cd /work/shared/bench && python3 gen_dataset.py --out /tmp/noctavis-bench-data)
#   [APP_BENCH_BASELINE=DIR] bench/app_bench.sh [dataset-folder] [build-folder] [runs, default 21] [settle seconds, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
dataset="$(realpath "${1:-/tmp/noctavis-bench-data}")"
build="$(realpath "${2:-build/release}")"
runs="${3:-21}"
settle="${4:-3}"
app="$build/noctavis"
peer="$build/launch_peer"
baseline="${APP_BENCH_BASELINE:+$(realpath "$APP_BENCH_BASELINE")/noctavis}"
[[ -z "$baseline" || -x "$baseline" ]] || { echo "app_bench: no $baseline" >&2; exit 2; }
export APP_BENCH_BASELINE="${baseline:+$(dirname "$baseline")}"

if [[ "${APP_BENCH_INSIDE_X:-}" != 1 ]]; then
    for count in 1000 10000; do
        [[ -d "$dataset/chars_$count" ]] || { echo "app_bench: no $dataset/chars_$count (run gen_dataset.py)" >&2; exit 2; }
    done
    cc -O2 -o "$peer" bench/launch_peer.c $(pkg-config --cflags --libs sdl2 cairo)
    APP_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$dataset" "$build" "$runs" "$settle"
fi

work="$(mktemp -d /tmp/noctavis-app-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
# Preferences of the benchmark's own (window size and place among them), never the user's.
export NOCTAVIS_CONFIG_DIR="$work/config"
# A data folder per count; its characters folder is the generated one.
for count in 0 1000 10000; do
    mkdir -p "$work/$count"
    if [[ $count == 0 ]]; then mkdir "$work/$count/Characters"; else ln -s "$dataset/chars_$count" "$work/$count/Characters"; fi
done

# Milliseconds from start to the first frame shown.
first_frame() {
    local start=$EPOCHREALTIME shown
    shown=$("$@" --time-first-frame 2>/dev/null | sed -n 's/^first frame shown at //p')
    [[ -n "$shown" ]] || { echo "app_bench: no frame shown by $1" >&2; exit 1; }
    awk -v s="${start/./}" -v e="$shown" 'BEGIN { printf "%.2f\n", (e - s) / 1000 }'
}

summary() {  # label and app name, then one "name ms" line per run on stdin (peer runs named peer)
    awk -v label="$1" -v name="$2" '
        { if ($1 == name) a[++na] = $2; else if ($1 == "peer") p[++np] = $2 }
        function sort(x, n,   i, j, v) { for (i = 2; i <= n; i++) { v = x[i]; for (j = i - 1; j > 0 && x[j] > v; j--) x[j + 1] = x[j]; x[j + 1] = v } }
        function q(x, n, f,   k) { k = 1 + (n - 1) * f; return x[int(k)] + (x[int(k) + (k > int(k))] - x[int(k)]) * (k - int(k)) }
        function line(name, x, n) { sort(x, n); printf "  %-6s median %7.1f ms  quartiles %7.1f–%-7.1f range %7.1f–%.1f  (%d runs)\n", name, q(x, n, 0.5), q(x, n, 0.25), q(x, n, 0.75), x[1], x[n], n; return q(x, n, 0.5) }
        END { printf "%s\n", label; am = line("app", a, na); pm = line("peer", p, np); printf "  ratio of medians %.2f\n", am / pm }'
}

rss_kb() {  # resident memory of the app on a data folder, SETTLE seconds after start
    "$app" --data-dir "$1" >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    local kb
    kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$kb"
}

echo "launch to first frame shown (Xvfb), $runs interleaved runs per count (app 0, peer, app 1000, peer, app 10000, peer, ...)"
[[ -z "$baseline" ]] || echo "  each app run followed by one of the baseline $baseline and a peer run"
for count in 0 1000 10000; do
    first_frame "$app" --data-dir "$work/$count" >/dev/null  # first start writes the settings; warms the caches
    [[ -z "$baseline" ]] || first_frame "$baseline" --data-dir "$work/$count" >/dev/null
done
first_frame "$peer" >/dev/null
for _ in $(seq "$runs"); do
    for count in 0 1000 10000; do
        echo "app$count $(first_frame "$app" --data-dir "$work/$count")"
        echo "peer $(first_frame "$peer")"
        if [[ -n "$baseline" ]]; then
            echo "base$count $(first_frame "$baseline" --data-dir "$work/$count")"
            echo "peer $(first_frame "$peer")"
        fi
    done
done > "$work/launch.txt"
for count in 0 1000 10000; do
    summary "$count characters (against every peer run)" "app$count" < "$work/launch.txt"
    [[ -z "$baseline" ]] || summary "$count characters, baseline (against every peer run)" "base$count" < "$work/launch.txt"
done

echo "resident memory ${settle} s after start (median of 3 runs)"
declare -A rss
for count in 0 1000 10000; do
    rss[$count]=$( (for _ in 1 2 3; do rss_kb "$work/$count"; done) | sort -n | sed -n 2p)
    awk -v c="$count" -v kb="${rss[$count]}" -v empty="${rss[0]}" \
        'BEGIN { printf "  %5d characters  %7.1f MB  (+%.1f MB over empty)\n", c, kb / 1024, (kb - empty) / 1024 }'
done
