#!/bin/sh
# The desktop game's start-up to its first presented frame and its peak memory in level 1,
# under Xvfb (no GPU: the game picks SDL's software renderer unless GAME_RENDERER says
# otherwise), with the sound off (SDL_AUDIODRIVER=dummy), beside their goals.
#
# usage: bench/startup.sh [path/to/game] [RUNS]
#
# Start-up is what the game reports with GAME_REPORT_FIRST_FRAME set: the time from the
# process's start to its first SDL_RenderPresent, the median of RUNS (5) starts. Memory is
# VmHWM of one more run, driven through the title into level 1 with xdotool and played
# there for about 20 seconds.
set -eu
GAME=${1:-build/release/src/game}
RUNS=${2:-5}
REPLAY=$(dirname "$GAME")/../tools/replay/replay
PLAY_SECONDS=20
case "$RUNS" in '' | *[!0-9]* | 0) echo "startup.sh: RUNS must be a whole number from 1" >&2; exit 1 ;; esac

fail() { echo "startup.sh: $*" >&2; exit 1; }
for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (apt-get install xvfb xdotool imagemagick)"
done
[ -x "$GAME" ] || fail "no game at $GAME (build the game target)"
[ -x "$REPLAY" ] || fail "no replay tool at $REPLAY (build the replay target: it draws the screens to recognise)"

OUT=$(mktemp -d)
XVFB=
PID=
cleanup() {
    [ -z "$PID" ] || kill "$PID" 2>/dev/null || true
    [ -z "$XVFB" ] || kill "$XVFB" 2>/dev/null || true
    rm -rf "$OUT"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 141' PIPE
trap 'exit 143' TERM

# Xvfb picks a free display itself and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display" 2>"$OUT/xvfb.log" &
XVFB=$!
i=0
while [ ! -s "$OUT/display" ]; do
    i=$((i + 1))
    if [ "$i" -gt 100 ] || ! kill -0 "$XVFB" 2>/dev/null; then
        cat "$OUT/xvfb.log" >&2
        fail "Xvfb did not start"
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$OUT/display")"
export DISPLAY
export SDL_AUDIODRIVER=dummy

# Starts the game in the background, its stderr in $OUT/err, and waits (up to 10 s) for
# its first frame.
start() {
    GAME_REPORT_FIRST_FRAME=1 "$GAME" 2>"$OUT/err" &
    PID=$!
    i=0
    until grep -q '^first frame after' "$OUT/err"; do
        i=$((i + 1))
        if [ "$i" -gt 200 ] || ! kill -0 "$PID" 2>/dev/null; then
            cat "$OUT/err" >&2
            fail "the game showed no first frame"
        fi
        sleep 0.05
    done
}
stop() {
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=
}

times=
run=0
while [ "$run" -lt "$RUNS" ]; do
    start
    ms=$(sed -n 's/^first frame after \(-*[0-9]*\) ms.*/\1/p' "$OUT/err")
    renderer=$(sed -n 's/^first frame after .*, renderer //p' "$OUT/err")
    [ "${ms:--1}" -ge 0 ] || fail "the game could not tell its start-up time"
    times="$times $ms"
    stop
    run=$((run + 1))
done
# shellcheck disable=SC2086
median=$(printf '%s\n' $times | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

# Which screen is up: a screenshot of the stage against the same screens drawn by the
# replay tool from the same assets; the nearest wins if it is near (root mean square
# difference under 0.12 at 100x60: a screen scores under 0.03 against its own picture as
# it comes up, the level up to 0.1 after 20 s of play, and each over 0.2 against every
# other; the level's own panels, as its packing list, are none of them). Whole screens
# keep this working when the art changes, where a probed pixel would not.
"$REPLAY" --out "$OUT" - >/dev/null <<'EOF'
tick 60
shot preloader.png
click bar1.start2
until screen Welcome 10
tick 25
shot title.png
click welcome.BtnPlay
expect screen Tutorial
tick 25
shot tutorial.png
press tutorial.btnStart
expect screen Level
tick 25
shot level.png
EOF
printf 'ads on\ntick 60\nshot interstitial.png\n' | "$REPLAY" --out "$OUT" - >/dev/null
SCREENS="preloader title tutorial level interstitial"
for s in $SCREENS; do convert "$OUT/$s.png" -resize '100x60!' "$OUT/ref_$s.png"; done

# The window is 800 wide at scale 1 (the screen is larger), the ad banner's band above
# the stage: a stage point (x, y) is (x, y + band) in the window.
# screen: sets band and shown (a screen's name, or unknown).
band=0
window=
shown=
screen() {
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    [ "${geometry%x*}" = 800 ] || fail "the window is ${geometry:-gone}, not 800 wide"
    band=$((${geometry#*x} - 480))
    import -window "$window" "$OUT/shot.png"
    convert "$OUT/shot.png" -crop "800x480+0+$band" +repage -resize '100x60!' "$OUT/stage.png"
    shown=unknown
    nearest=0.12
    for s in $SCREENS; do
        d=$(compare -metric RMSE "$OUT/stage.png" "$OUT/ref_$s.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true)
        if awk -v d="${d:-1}" -v n="$nearest" 'BEGIN { exit !(d < n) }'; then shown=$s; nearest=$d; fi
    done
}
click() { xdotool mousemove --window "$window" "$1" $(($2 + band)) click 1; }
# A press picks a thing up, the carried thing follows the pointer, and a press puts it down.
carry() {
    click "$1" "$2"
    xdotool sleep 0.2 mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4 + 2 * band) / 2)) sleep 0.2
    xdotool mousemove --window "$window" "$3" $(($4 + band)) sleep 0.2
    click "$3" "$4"
}

start
i=0
until window=$(xdotool search --pid "$PID" 2>/dev/null | head -n 1) && [ -n "$window" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || fail "the game's window did not show"
    sleep 0.1
done
# Where each screen's way on is, in stage pixels, found on screenshots: the interstitial's
# close button, the preloader's "Let's go!", the title's play button, the tutorial card's
# start button.
reached=
for _ in $(seq 30); do
    screen
    case "$shown" in
        interstitial) click 705 54 ;;
        preloader) click 400 181 ;;
        title) click 665 238 ;;
        tutorial) click 716 401 ;;
        level) reached=1; break ;;
    esac
    sleep 1
done
[ -n "$reached" ] || fail "the game never showed level 1 (last seen: $shown, after 30 tries)"

# Level 1: the doll onto the table (its first request), then presses round the room's
# things, in an order that answers the next few requests as they come, away from the pause
# and sound buttons and the banner (whose presses open web pages); an interstitial is closed
# before its offers could be pressed.
carry 250 423 520 288
end=$(($(date +%s) + PLAY_SECONDS))
while [ "$(date +%s)" -lt "$end" ]; do
    for point in "178 288" "450 348" "150 418" "300 300" "130 150" "700 268" "352 438" "720 438"; do
        screen
        [ "$shown" != interstitial ] || click 705 54
        # shellcheck disable=SC2086
        click $point
        sleep 0.3
    done
done
screen
kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$PID/status")
stop
case "$shown" in preloader | title | tutorial) fail "the game left level 1 for the $shown while played" ;; esac

echo "start-up ($GAME under Xvfb, SDL's $renderer renderer${GAME_RENDERER:+ (GAME_RENDERER=$GAME_RENDERER)}, sound off):"
awk -v ms="$median" -v all="$times" -v runs="$RUNS" -v kb="$kb" -v secs="$PLAY_SECONDS" 'BEGIN {
    printf "  first frame %-10s goal <= 150 ms (median of %d starts:%s)\n", ms " ms", runs, all
    printf "  peak memory %-10s goal <= 100 MB (VmHWM after %d s in level 1)\n", sprintf("%.0f MB", kb * 1024 / 1e6), secs
}'
