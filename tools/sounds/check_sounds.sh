#!/usr/bin/env bash
# Checks the sound files against the sound service's tables in src/sound/SoundController.cpp:
# every asset named there is in assets/sounds.json exactly once, nothing else is, each file is
# a mono 22050 Hz OGG Vorbis, musics last 8 to 16 seconds and are within 2 dB of each other by
# RMS, nothing decodes to a peak above -1 dBFS, loops have no step where they wrap, and the
# folder stays small. Needs sox (soxi) and awk; exits non-zero on any fault.
#
#   tools/sounds/check_sounds.sh [ASSETS_DIR]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
assets=${1:-"$root/assets"}
table="$assets/sounds.json"
code="$root/src/sound/SoundController.cpp"
max_bytes=$((2500 * 1024))
max_peak_db=-1
max_music_spread_db=2
faults=0
fault() { echo "check_sounds: $*" >&2; faults=$((faults + 1)); }

# Rows of the code's tables: {SoundController::X, "X", "Asset", volume, looped}
rows=$(grep -oE '\{SoundController::[A-Z0-9_]+, "[A-Z0-9_]+", "[A-Za-z0-9_]+", [0-9.]+, (true|false)\}' "$code" |
    sed -E 's/.*"([A-Z0-9_]+)", "([A-Za-z0-9_]+)", [0-9.]+, (true|false)\}/\1 \2 \3/')
[ "$(wc -l <<<"$rows")" -eq 88 ] || fault "expected 88 table rows in $code, found $(wc -l <<<"$rows")"

keys=$(grep -oE '^\s*"[^"]+"\s*:' "$table" | sed -E 's/^\s*"([^"]+)".*/\1/')
dupes=$(sort <<<"$keys" | uniq -d)
[ -z "$dupes" ] || fault "named more than once in sounds.json: $dupes"
assets_needed=$(awk '{ print $2 }' <<<"$rows" | sort -u)
extra=$(comm -13 <(echo "$assets_needed") <(sort -u <<<"$keys"))
[ -z "$extra" ] || fault "in sounds.json but no table uses them: $extra"

# The largest step between neighbouring samples in a stretch, against the step at the wrap.
seam_ok() {
    sox "$1" -t dat - 2>/dev/null | awk '
        !/^;/ { x[n++] = $2 }
        END {
            w = 200; big = 0
            for (i = 1; i < w; i++) { d = x[i] - x[i - 1]; if (d < 0) d = -d; if (d > big) big = d }
            for (i = n - w + 1; i < n; i++) { d = x[i] - x[i - 1]; if (d < 0) d = -d; if (d > big) big = d }
            jump = x[0] - x[n - 1]; if (jump < 0) jump = -jump
            exit !(jump <= 2 * big + 0.02)
        }'
}

music_assets=" $(awk '$1 ~ /^MUSIC_/ { print $2 }' <<<"$rows" | sort -u | tr '\n' ' ')"
music_rms=""

checked=" "
while read -r constant asset looped; do
    rel=$(grep -oE "\"$asset\"\s*:\s*\"[^\"]+\"" "$table" | sed -E 's/.*:\s*"([^"]+)"/\1/' || true)
    if [ -z "$rel" ]; then fault "$asset ($constant) is not in sounds.json"; continue; fi
    file="$assets/$rel"
    if [ ! -f "$file" ]; then fault "$asset: $rel not found"; continue; fi
    case $checked in *" $asset "*) continue ;; esac
    checked+="$asset "
    [ "$(soxi -t "$file")" = vorbis ] || fault "$asset: not OGG Vorbis"
    [ "$(soxi -c "$file")" = 1 ] || fault "$asset: not mono"
    [ "$(soxi -r "$file")" = 22050 ] || fault "$asset: not 22050 Hz"
    if [[ $constant == MUSIC_* ]]; then
        awk -v d="$(soxi -D "$file")" 'BEGIN { exit !(d >= 8 && d <= 16) }' || fault "$asset: a music of $(soxi -D "$file") s"
    fi
    if [ "$looped" = true ] && ! seam_ok "$file"; then fault "$asset: steps where it loops"; fi
    # Levels as decoded: Vorbis can ring past the peaks it was given.
    read -r rms pk <<<"$(sox "$file" -n stats 2>&1 | awk '/^RMS lev dB/ { r = $4 } /^Pk lev dB/ { p = $4 } END { print r, p }')"
    awk -v p="$pk" -v m="$max_peak_db" 'BEGIN { exit !(p != "" && p <= m) }' || fault "$asset: peaks at $pk dBFS, above $max_peak_db"
    case $music_assets in *" $asset "*) music_rms+="$asset $rms"$'\n' ;; esac
done <<<"$rows"

spread=$(awk -v max="$max_music_spread_db" 'NF == 2 {
        if (n == 0 || $2 > hi) { hi = $2; loud = $1 }
        if (n == 0 || $2 < lo) { lo = $2; soft = $1 }
        n++
    }
    END { if (n > 0 && hi - lo > max) printf "%s at %s dB and %s at %s dB", loud, hi, soft, lo }' <<<"$music_rms")
[ -z "$spread" ] || fault "musics differ by more than $max_music_spread_db dB RMS: $spread"

bytes=$(cat "$assets"/sounds/*.ogg | wc -c)
[ "$bytes" -le "$max_bytes" ] || fault "the sounds take $bytes bytes, more than $max_bytes"

if [ "$faults" -gt 0 ]; then
    echo "check_sounds: $faults fault(s)" >&2
    exit 1
fi
echo "check_sounds: $(wc -w <<<"$checked") assets for 88 table rows, $bytes bytes, all fine"
