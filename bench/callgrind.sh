#!/bin/sh
# Instructions per frame / tick of each benchmark case, counted by callgrind.
# Each case runs N and 2N iterations; the difference divided by N is the cost of one
# iteration without the set-up (building the scene, warming caches, loading fonts).
#
# usage: bench/callgrind.sh [path/to/render_bench or level_bench] [N] [CASE...]
set -eu
BIN=${1:-build/release/bench/render_bench}
N=${2:-10}
[ -x "$BIN" ] || { echo "no benchmark program at $BIN (build the render_bench target)" >&2; exit 1; }
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}

total() {  # case iterations -> instructions of the whole run
    valgrind --tool=callgrind --callgrind-out-file="$OUT/cg.$1.$2" "$BIN" --case="$1" --iterations="$2" \
        >"$OUT/log" 2>&1 || { cat "$OUT/log" >&2; exit 1; }
    sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$OUT/cg.$1.$2"
}

shift 2 2>/dev/null || shift $#
case "$(basename "$BIN")" in
    level_bench*) CASES="level1_frame_cairo level1_frame_composited level1_tick
                         level2_frame_cairo level2_frame_composited level2_tick
                         level3_frame_cairo level3_frame_composited level3_tick
                         level4_frame_cairo level4_frame_composited level4_tick" ;;
    *) CASES="frame_cairo frame_composited logic_tick" ;;
esac
[ $# -gt 0 ] && CASES="$*"
for c in $CASES; do
    one=$(total "$c" "$N")
    two=$(total "$c" $((2 * N)))
    echo "$c: $(( (two - one) / N )) instructions per iteration (N=$N)"
done
