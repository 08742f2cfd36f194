#!/bin/sh
# Instructions per composited frame over whole played levels, counted by callgrind: each
# level's win script played tick by tick with a frame after every tick (level_bench
# --played=N dumps the count of each frame of level N), summed up beside the goals.
#
# usage: bench/played.sh [path/to/level_bench] [--size=WxH] [LEVEL|SCRIPT...]
# (a SCRIPT, say shell_flow, is played and counted whole: its pause is the snapshot the
# game takes plus the first paused frame)
# (PLAYED_KEEP=DIR keeps the per-frame counts and figures of each level in DIR)
set -eu
BIN=${1:-build/release/bench/level_bench}
[ -x "$BIN" ] || { echo "no benchmark program at $BIN (build the level_bench target)" >&2; exit 1; }
shift 2>/dev/null || true
SIZE=800x480
case "${1:-}" in --size=*) SIZE=${1#--size=}; shift ;; esac
LEVELS=${*:-1 2}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}

for level in $LEVELS; do
    rm -f "$OUT"/cg*
    # Threads apart: a frame is the main thread's work, whatever runs beside it.
    valgrind --tool=callgrind --separate-threads=yes --dump-line=no --callgrind-out-file="$OUT/cg" "$BIN" --played="$level" \
        --size="$SIZE" >"$OUT/frames" 2>"$OUT/log" || { cat "$OUT/log" >&2; exit 1; }
    # One line a dump, in the order dumped: number, instructions, label.
    for f in "$OUT"/cg.*-01; do
        n=${f##*/cg.}
        awk -v n="${n%-01}" '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); label = $0 }
                             /^totals:/ { print n, $2, label; exit }' "$f"
    done | sort -n >"$OUT/counts"
    # PLAYED_KEEP=DIR keeps each level's per-frame counts and figures there.
    if [ -n "${PLAYED_KEEP:-}" ]; then
        mkdir -p "$PLAYED_KEEP"
        cp "$OUT/counts" "$PLAYED_KEEP/level$level.counts"
        cp "$OUT/frames" "$PLAYED_KEEP/level$level.frames"
    fi
    case "$level" in *[!0-9]*) what=$level ;; *) what="level $level" ;; esac
    echo "$what played ($(basename "$(dirname "$BIN")")/$(basename "$BIN") at $SIZE, instructions per frame):"
    nothing=$(grep -c ' rects 0 ' "$OUT/frames" || true)
    awk -v size="$SIZE" -v nothing="$nothing" '
        function m(v) { return sprintf("%.1f M", v / 1e6) }
        function at(q) { i = int(q * n + 0.999999); if (i < 1) i = 1; return sorted[i] }
        $3 == "frame" {
            n++; v[n] = $2; label[n] = $4 " " $5 ($6 == "" ? "" : " " $6)
            if (first == "" && $5 == "Level") { first = $2; firstAt = $4 }
            if (pause == "" && $6 == "paused") { pause = $2; pauseAt = $4 }
            if ($2 + 0 > max + 0) { max = $2; maxAt = label[n] }
        }
        $3 == "cairo" { c++; cv[c] = $2 }
        $3 == "snapshot" && snap == "" { snap = $2 }
        END {
            for (i = 1; i <= n; i++) sorted[i] = v[i]
            for (i = 2; i <= n; i++) { x = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > x; j--) sorted[j + 1] = sorted[j]; sorted[j + 1] = x }
            for (i = 2; i <= c; i++) { x = cv[i]; for (j = i - 1; j >= 1 && cv[j] > x; j--) cv[j + 1] = cv[j]; cv[j + 1] = x }
            median = at(0.5)
            # The goals are for 800x480, but the median frame has one at 1920x1080 too.
            small = size == "800x480"
            printf "  frames      %d (%d of them with nothing to composite)\n", n, nothing
            printf "  median      %-10s goal <= %s\n", m(median), small ? "2 M" : size == "1920x1080" ? "8 M" : "-"
            printf "  p90         %-10s goal -\n", m(at(0.9))
            printf "  p99         %-10s goal %s\n", m(at(0.99)), small ? "<= 15 M" : "-"
            printf "  max         %-10s goal - (tick %s)\n", m(max), maxAt
            if (first != "") printf "  first frame %-10s goal %s (tick %s, the level shown)\n", m(first), small ? "<= 30 M" : "-", firstAt
            if (pause != "") printf "  pause       %-10s goal %s (tick %s: snapshot %s, first paused frame %s)\n", m(pause + snap), small ? "<= 30 M" : "-", pauseAt, m(snap), m(pause)
            if (c > 0 && small) {
                cm = cv[int((c + 1) / 2)]
                printf "  cairo/ours  %-10s goal >= 20x (median of %d Cairo frames, %s)\n", sprintf("%.1fx", cm / median), c, m(cm)
            }
        }' "$OUT/counts"
done
