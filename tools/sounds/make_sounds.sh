#!/usr/bin/env bash
# Makes every sound of the game (assets/sounds/*.ogg) and the sound table (assets/sounds.json)
# from nothing but sox and espeak-ng, so the sounds can be remade or changed in one place.
# The files are committed: building the game needs neither tool.
#
#   tools/sounds/make_sounds.sh            # writes into the checkout's assets folder
#   tools/sounds/make_sounds.sh OUT_DIR    # writes OUT_DIR/sounds/*.ogg and OUT_DIR/sounds.json
#
# Needs: sox, libsox-fmt-all (OGG Vorbis), espeak-ng. Every sox call runs with -R, which seeds
# sox's noise and pluck generators and the Ogg stream number with fixed values, so a re-run
# writes byte-identical files.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out_dir=${1:-"$here/../../assets"}
mkdir -p "$out_dir/sounds"
out_dir=$(cd "$out_dir" && pwd)

for tool in sox soxi espeak-ng awk; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

readonly RATE=22050
# Every intermediate file is a mono float WAV at the game's rate.
sx() { sox -R -V1 "$@"; }
gen() { local out=$1; shift; sx -r $RATE -n -b 32 -e floating-point "$out" "$@" channels 1; }
fx() { local in=$1 out=$2; shift 2; sx "$in" -r $RATE -c 1 -b 32 -e floating-point "$out" "$@"; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
icalc() { awk "BEGIN { printf \"%d\", $* }"; }
samples() { soxi -s "$1"; }
tmp() { mktemp -p "$T" --suffix=.wav; }

silence() { gen "$1" trim 0 "$2"; }
# Concatenate files.
join() { local out=$1; shift; sx "$@" -b 32 -e floating-point "$out"; }
# Sum files at their own level (sox -m would scale each by 1/n).
sum() {
    local out=$1 args=() f
    shift
    for f in "$@"; do args+=(-v 1 "$f"); done
    if [ $# -eq 1 ]; then cp "$1" "$out"; else sx -m "${args[@]}" -b 32 -e floating-point "$out"; fi
}

# Event sequencer: place FILE@SECONDS[@GAIN] events on a silent bed of LEN seconds. A file's
# tail may run past LEN; `wrap` folds it back onto the start, `cut` drops it, `keep` keeps it.
place() {
    local out=$1 len=$2 mode=$3 parts=() ev f t g p
    shift 3
    local bed; bed=$(tmp); silence "$bed" "$len"
    parts+=("$bed")
    for ev in "$@"; do
        IFS=@ read -r f t g <<<"$ev"
        p=$(tmp)
        fx "$f" "$p" vol "${g:-1}" pad "$t"
        parts+=("$p")
    done
    local all; all=$(tmp)
    sum "$all" "${parts[@]}"
    case $mode in
        keep) cp "$all" "$out" ;;
        cut) fx "$all" "$out" trim 0 "$len" ;;
        wrap) wrap "$all" "$out" "$(icalc "$len * $RATE + 0.5")" ;;
    esac
}

# A loop of exactly N samples: whatever lies past N (a reverb or a note's tail) is added onto
# the start, so the end runs on into the beginning without a step.
wrap() {
    local in=$1 out=$2 n=$3 head tail
    head=$(tmp); tail=$(tmp)
    if [ "$(samples "$in")" -le "$n" ]; then fx "$in" "$out" pad 0 "$((n - $(samples "$in")))s"; return; fi
    fx "$in" "$head" trim 0 "${n}s"
    fx "$in" "$tail" trim "${n}s"
    sum "$out" "$head" "$tail"
}

# A seamless loop of LEN seconds out of a steady sound at least LEN+X long: the X after the
# loop's end is cross-faded (equal power) into its start.
xloop() {
    local in=$1 out=$2 len=$3 x=$4 a b
    local n xn; n=$(icalc "$len * $RATE + 0.5"); xn=$(icalc "$x * $RATE + 0.5")
    a=$(tmp); b=$(tmp)
    fx "$in" "$a" trim 0 "${n}s" fade q "${xn}s"
    fx "$in" "$b" trim "${n}s" "${xn}s" fade q 0 "${xn}s" "${xn}s"
    sum "$out" "$a" "$b"
}

# Noise banks: long runs made once, so different events can take different stretches of them.
gen "$T/white.wav" synth 60 whitenoise
gen "$T/pink.wav" synth 60 pinknoise
gen "$T/brown.wav" synth 60 brownnoise
# noise OUT white|pink|brown OFFSET DUR [effects...]
noise() {
    local out=$1 kind=$2 off=$3 dur=$4
    shift 4
    awk -v o="$off" -v d="$dur" 'BEGIN { exit !(o + d <= 60) }' || { echo "make_sounds: noise $off+$dur is past the bank" >&2; exit 1; }
    fx "$T/$kind.wav" "$out" trim "$off" "$dur" "$@"
}

# Deterministic pseudo-random numbers for scattering events (a fixed LCG, seed per call).
# It sets R rather than printing, since a $(...) would lose the step of the seed.
rnd_seed=1
R=0
rnd() { # rnd LO HI: R becomes a float in [LO, HI)
    rnd_seed=$(((rnd_seed * 1103515245 + 12345) % 2147483648))
    R=$(calc "$1 + ($2 - $1) * $rnd_seed / 2147483648")
}

# ---------------------------------------------------------------------------------------------
# Building blocks

# A formant voice for the babies' cries, sobs and giggles: a buzz with a pitch contour through
# vowel resonances. vox OUT DUR F0 VOWEL BENDS [extra effects]; BENDS is `-` or sox bend arguments.
declare -A VOWEL=(
    [a]="equalizer 1100 1.3q +14 equalizer 1900 2q +8 equalizer 3200 3q +5"
    [e]="equalizer 600 1.5q +12 equalizer 2600 2q +10 equalizer 3500 3q +5"
    [u]="equalizer 450 1.2q +14 equalizer 1000 2q +6 equalizer 2800 3q +2"
    [m]="equalizer 350 1q +12 lowpass 900"
)
vox() {
    local out=$1 dur=$2 f0=$3 vowel=$4 bends=$5
    shift 5
    local b=()
    # shellcheck disable=SC2206 # one word per bend, split on purpose
    [ "$bends" != - ] && b=(bend $bends)
    # shellcheck disable=SC2086
    gen "$out" synth "$dur" sawtooth "$f0" sine "$(calc "$f0 * 1.003")" remix 1v0.8,2v0.4 gain -12 \
        "${b[@]}" highpass 200 ${VOWEL[$vowel]} lowpass 5500 gain -10 \
        fade h "$(calc "$dur * 0.15")" "$dur" "$(calc "$dur * 0.35")" "$@"
}

# A breath: an "h" of filtered noise. breath OUT DUR OFFSET [effects]
breath() {
    local out=$1 dur=$2 off=$3
    shift 3
    noise "$out" pink "$off" "$dur" highpass 700 lowpass 5000 gain -14 fade h "$(calc "$dur * 0.3")" "$dur" "$(calc "$dur * 0.6")" "$@"
}

# A giggle: N "ha"s, each a breath and a voiced burst, pitch falling a little each time.
# giggle OUT F0 N STEP(seconds) VOWEL [effects applied to the whole]
giggle() {
    local out=$1 f0=$2 count=$3 step=$4 vowel=$5 ev=() i f
    shift 5
    for ((i = 0; i < count; i++)); do
        f=$(calc "$f0 * (1 - 0.025 * $i)")
        local h v; h=$(tmp); v=$(tmp)
        breath "$h" 0.05 "$(calc "3 + $i * 0.37")"
        vox "$v" "$(calc "$step * 0.62")" "$f" "$vowel" "0,120,$(calc "$step * 0.2") 0,-250,$(calc "$step * 0.35")"
        ev+=("$h@$(calc "$i * $step")@0.8" "$v@$(calc "$i * $step + 0.035")")
    done
    local g; g=$(tmp)
    place "$g" "$(calc "$count * $step + 0.1")" keep "${ev[@]}"
    fx "$g" "$out" "$@"
}

# Spoken lines. say OUT VOICE ESPEAK_PITCH SPEED CENTS TEXT [effects]: espeak-ng speaks at a
# higher pitch, then sox raises the voice further (formants too) so it sounds like a child.
say() {
    local out=$1 voice=$2 p=$3 s=$4 cents=$5 text=$6 raw
    shift 6
    raw=$(tmp)
    espeak-ng -v "$voice" -p "$p" -s "$s" -w "$raw" "$text"
    fx "$raw" "$out" highpass 120 pitch "$cents" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse reverse fade q 0.03 reverse fade q 0.01 pad 0.02 0.05 "$@"
}
# The class: every child has a voice and a pitch of their own.
say_pimsy() { say "$1" en+f5 99 150 700 "$2" "${@:3}"; }
say_layla() { say "$1" en+f3 80 150 450 "$2" "${@:3}"; }
say_vina() { say "$1" en+f4 65 145 400 "$2" "${@:3}"; }
say_akito() { say "$1" en+m3 75 155 600 "$2" "${@:3}"; }
say_liam() { say "$1" en+m1 60 150 500 "$2" "${@:3}"; }
say_andrew() { say "$1" en+m7 45 140 400 "$2" "${@:3}"; }
say_teacher() { say "$1" en+f2 55 150 150 "$2" "${@:3}"; }

# Short percussive pieces.
click() { # click OUT FREQ
    local n; n=$(tmp)
    noise "$n" white 1.0 0.006 highpass 2000 fade q 0 0.006 0.005
    local s; s=$(tmp)
    gen "$s" synth 0.02 sine "$2" fade q 0.0005 0.02 0.018
    sum "$1" "$n" "$s"
}
clap() { # clap OUT NOISE_OFFSET BAND_HZ: a few close bursts then a short body, as hands do
    local out=$1 off=$2 band=$3 a b
    a=$(tmp); b=$(tmp)
    noise "$a" white "$off" 0.012 tremolo 250 90 bandpass "$band" 1.2q gain 6
    noise "$b" white "$(calc "$off + 0.3")" 0.11 bandpass "$band" 1.5q fade l 0.001 0.11 0.105 gain 2
    place "$out" 0.15 keep "$a@0" "$b@0.008"
}
bubble() { # bubble OUT F_FROM F_TO DUR: a water drop's rising "bloop"
    gen "$1" synth "$4" sine "$2:$3" fade q 0.002 "$4" "$(calc "$4 * 0.7")"
}

# ---------------------------------------------------------------------------------------------
# Music: notes sequenced with sox. A tune is a unit length in samples (an eighth note), a chord
# per bar and a melody of NOTE:UNITS tokens ("r" rests, "C4+E4" sounds notes together, "|" is
# ignored). Every note is cut to its exact length, so a tune lasts a whole number of beats.

midi() { # note name -> MIDI number
    local name=$1 pc
    case ${name:0:1} in C) pc=0 ;; D) pc=2 ;; E) pc=4 ;; F) pc=5 ;; G) pc=7 ;; A) pc=9 ;; B) pc=11 ;;
        *) echo "make_sounds: bad note $name" >&2; exit 1 ;; esac
    local rest=${name:1}
    case $rest in \#*) pc=$((pc + 1)); rest=${rest:1} ;; b*) pc=$((pc - 1)); rest=${rest:1} ;; esac
    echo $((12 * (rest + 1) + pc))
}
freq() { calc "440 * 2 ^ (($(midi "$1") - 69) / 12)"; }

# Every note is scaled by this. Samples cannot go past full scale anywhere in the chain (sox
# clips them), so a tune, which stacks chords, layers and reverb, sets it lower for headroom.
NOTE_GAIN=1
# note OUT INSTRUMENT SAMPLES NOTES(+ separated; r = rest; K S H = drums)
note() {
    local out=$1 inst=$2 n=$3 notes=$4 synth=() weights=() ch=0 f nn
    if [ "$notes" = r ]; then gen "$out" trim 0 "${n}s"; return; fi
    if [ "$inst" = drum ]; then drum "$out" "$n" "$notes"; return; fi
    IFS=+ read -r -a nn <<<"$notes"
    for f in "${nn[@]}"; do
        f=$(freq "$f")
        case $inst in
            pluck) synth+=(pluck "$f"); ch=$((ch + 1)); weights+=("${ch}v0.9") ;;
            bell) synth+=(sine "$f" sine "$(calc "$f * 4")" sine "$(calc "$f * 2")")
                weights+=("$((ch + 1))v0.7" "$((ch + 2))v0.12" "$((ch + 3))v0.25"); ch=$((ch + 3)) ;;
            marimba) synth+=(sine "$f" sine "$(calc "$f * 3.9")")
                weights+=("$((ch + 1))v0.8" "$((ch + 2))v0.15"); ch=$((ch + 2)) ;;
            chip) synth+=(square "$f" triangle "$f")
                weights+=("$((ch + 1))v0.25" "$((ch + 2))v0.7"); ch=$((ch + 2)) ;;
            flute) synth+=(sine "$f" triangle "$(calc "$f * 2")")
                weights+=("$((ch + 1))v0.8" "$((ch + 2))v0.12"); ch=$((ch + 2)) ;;
            bass) synth+=(triangle "$f" sine "$f")
                weights+=("$((ch + 1))v0.6" "$((ch + 2))v0.5"); ch=$((ch + 2)) ;;
            pad) synth+=(triangle "$f" sine "$(calc "$f * 1.004")")
                weights+=("$((ch + 1))v0.4" "$((ch + 2))v0.5"); ch=$((ch + 2)) ;;
            *) echo "make_sounds: bad instrument $inst" >&2; exit 1 ;;
        esac
    done
    local weighting; weighting=$(IFS=,; echo "${weights[*]}" | awk -F, -v g="$NOTE_GAIN" '{
        for (i = 1; i <= NF; i++) { split($i, w, "v"); printf "%s%sv%.4f", (i > 1 ? "," : ""), w[1], w[2] * g } }')
    local env
    case $inst in
        pluck) env=(lowpass 4500 fade q 30s "${n}s" "$((n < 2400 ? n / 2 : 1200))s") ;;
        bell | marimba) env=(fade l 10s "${n}s" "$((n - 10))s") ;;
        chip | flute) env=(fade h 300s "${n}s" "$((n < 3000 ? n / 2 : 1500))s") ;;
        bass) env=(fade h 150s "${n}s" "$((n < 2400 ? n / 2 : 1200))s") ;;
        pad) env=(fade h "$((n / 4))s" "${n}s" "$((n / 3))s") ;;
    esac
    # sox plucks only at 44.1 kHz and up: those notes are made at twice the rate.
    local r=$RATE len=$n
    [ "$inst" = pluck ] && r=$((2 * RATE)) && len=$((2 * n))
    sx -r $r -n -b 32 -e floating-point "$out" synth "${len}s" "${synth[@]}" remix "$weighting" \
        rate $RATE pad 0 16s trim 0 "${n}s" "${env[@]}"
}
drum() { # drum OUT SAMPLES K|S|H
    local out=$1 n=$2 kind=$3 hit
    hit=$(tmp)
    case $kind in
        K) gen "$hit" synth 0.14 sine 150:45 fade q 0.002 0.14 0.12 ;;
        S) local a b; a=$(tmp); b=$(tmp)
            noise "$a" white 7 0.13 bandpass 2200 0.8q gain 4 fade q 0.001 0.13 0.12
            gen "$b" synth 0.08 sine 200:160 fade q 0.001 0.08 0.07 vol 0.5
            sum "$hit" "$a" "$b" ;;
        H) noise "$hit" white 9 0.04 highpass 6500 gain 3 fade q 0.001 0.04 0.035 ;;
    esac
    fx "$hit" "$out" pad 0 "${n}s" trim 0 "${n}s" vol "$NOTE_GAIN"
}

# voice OUT INSTRUMENT UNIT TOKENS...
voice() {
    local out=$1 inst=$2 unit=$3 files=() tok notes len f
    shift 3
    # shellcheck disable=SC2048 # the tokens are split on any white space, newlines too
    for tok in $*; do
        [ "$tok" = "|" ] && continue
        notes=${tok%%:*}; len=${tok##*:}
        f=$(tmp)
        note "$f" "$inst" "$((len * unit))" "$notes"
        files+=("$f")
    done
    join "$out" "${files[@]}"
}

declare -A TRIAD=(
    [C]="C4+E4+G4" [Dm]="D4+F4+A4" [Em]="E4+G4+B4" [F]="F4+A4+C5" [G]="G4+B4+D5" [Am]="A4+C5+E5"
    [Bb]="Bb3+D4+F4" [Gm]="G4+Bb4+D5" [D]="D4+F#4+A4" [Bm]="B3+D4+F#4" [A]="A3+C#4+E4"
)
declare -A ROOT=([C]=C3 [Dm]=D3 [Em]=E3 [F]=F2 [G]=G2 [Am]=A2 [Bb]=Bb2 [Gm]=G2 [D]=D3 [Bm]=B2 [A]=A2)
declare -A FIFTH=([C]=G2 [Dm]=A2 [Em]=B2 [F]=C3 [G]=D3 [Am]=E3 [Bb]=F2 [Gm]=D3 [D]=A2 [Bm]=F#2 [A]=E3)

# Accompaniment tokens for one chord (a bar, or half a bar when written "F/2").
# comp STYLE CHORD BAR_UNITS -> prints "CHORDTRACK;BASSTRACK"
comp() {
    local style=$1 c=$2 u=$3 t=${TRIAD[$2]} r=${ROOT[$2]} f=${FIFTH[$2]} a b c1 c2 c3
    IFS=+ read -r c1 c2 c3 <<<"$t"
    case $style:$u in
        oompah:8) a="r:2 $t:2 r:2 $t:2"; b="$r:2 r:2 $f:2 r:2" ;;
        oompah:4) a="r:2 $t:2"; b="$r:2 r:2" ;;
        arp:8) a="$c1:1 $c2:1 $c3:1 $c2:1 $c1:1 $c2:1 $c3:1 $c2:1"; b="$r:4 $f:4" ;;
        arp:4) a="$c1:1 $c2:1 $c3:1 $c2:1"; b="$r:4" ;;
        waltz:6) a="r:2 $t:2 $t:2"; b="$r:2 r:2 $f:2" ;;
        pulse:8) a="r:1 $t:1 r:1 $t:1 r:1 $t:1 r:1 $t:1"; b="$r:1 $r:1 $f:1 $r:1 $r:1 $r:1 $f:1 $r:1" ;;
        pulse:4) a="r:1 $t:1 r:1 $t:1"; b="$r:1 $r:1 $f:1 $r:1" ;;
        pad:8) a="$t:8"; b="$r:4 $f:4" ;;
        pad:4) a="$t:4"; b="$r:4" ;;
        *) echo "make_sounds: no $style pattern for $u units" >&2; exit 1 ;;
    esac
    echo "$a;$b"
}

# tune OUT UNIT BAR_UNITS STYLE MELODY_INSTR CHORD_INSTR DRUMS("-" or a bar's pattern)
#      "CHORDS" "MELODY"
tune() {
    local out=$1 unit=$2 bar=$3 style=$4 mi=$5 ci=$6 drums=$7 chords=$8 melody=$9
    local ctoks="" btoks="" dtoks="" c name u parts NOTE_GAIN=0.3
    for c in $chords; do
        name=${c%%/*}; u=$bar
        [ "$c" != "$name" ] && u=$((bar / ${c##*/}))
        parts=$(comp "$style" "$name" "$u")
        ctoks+=" ${parts%%;*}"; btoks+=" ${parts##*;}"
    done
    local m k b d="" mixed n f
    m=$(tmp); k=$(tmp); b=$(tmp)
    voice "$m" "$mi" "$unit" "$melody"
    voice "$k" "$ci" "$unit" "$ctoks"
    voice "$b" bass "$unit" "$btoks"
    n=$(samples "$m")
    local layers=(-v 0.9 "$m" -v 0.3 "$k" -v 0.55 "$b")
    if [ "$drums" != - ]; then
        local i bars=$((n / (unit * bar)))
        for ((i = 0; i < bars; i++)); do dtoks+=" $drums"; done
        d=$(tmp); voice "$d" drum "$unit" "$dtoks"; layers+=(-v 0.35 "$d")
    fi
    for f in "$k" "$b" ${d:+"$d"}; do
        [ "$(samples "$f")" = "$n" ] || { echo "make_sounds: $(basename "$out"): parts differ in length" >&2; exit 1; }
    done
    mixed=$(tmp)
    sx -m "${layers[@]}" -b 32 -e floating-point "$mixed" pad 0 1.5 reverb 25 50 60
    wrap "$mixed" "$out" "$n"
}

# ---------------------------------------------------------------------------------------------
# Output: level every sound to the same loudness, encode, and note it in the table.

declare -A TABLE=()
# Sounds are levelled in groups, each to the RMS level below; GROUP is set before each section.
# Musics never pause, so their RMS is the whole file's. For the rest it is the RMS of the
# audible parts, so a sparse tick loop is not pushed up as if its silences counted.
declare -A TARGET=([music]=-18 [voice]=-18 [effect]=-18)
GROUP=music
# Peaks before encoding. Vorbis rings past them by up to a dB or so; what is decoded must stay
# under -1.5 dBFS here (check_sounds.sh allows -1), else the sound is encoded again lower.
readonly CEILING=-2
readonly DECODED_MAX=-1.5

# level FILE whole|audible: prints the RMS and peak levels in dB.
level() {
    local strip=()
    [ "$2" = audible ] && strip=(silence 1 0.005 -50d -1 0.005 -50d)
    sox -V1 "$1" -n "${strip[@]}" stats 2>&1 | awk '/^RMS lev dB/ { r = $4 } /^Pk lev dB/ { p = $4 } END { print r, p }'
}
# finish NAME IN: scale to the group's level (or less, where the peaks would pass the ceiling)
# and encode. A plain gain keeps loops seamless, which a limiter's memory would not.
finish() {
    local name=$1 in=$2 out="$out_dir/sounds/$1.ogg" how=audible rms pk gain over
    [ "$GROUP" = music ] && how=whole
    read -r rms pk <<<"$(level "$in" "$how")"
    gain=$(awk -v t="${TARGET[$GROUP]}" -v r="$rms" -v p="$pk" -v c="$CEILING" \
        'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')
    local try
    for try in 1 2 3 4; do
        sx "$in" -r $RATE -c 1 -C 2 "$out" gain "$gain"
        read -r rms pk <<<"$(level "$out" whole)"
        over=$(awk -v p="$pk" -v m="$DECODED_MAX" 'BEGIN { printf "%.2f", (p > m ? p - m + 0.2 : 0) }')
        [ "$over" = 0.00 ] && break
        [ "$try" = 4 ] && { echo "make_sounds: $name still peaks at $pk dB" >&2; exit 1; }
        gain=$(calc "$gain - $over")
    done
    TABLE[$name]="sounds/$name.ogg"
}

# ---------------------------------------------------------------------------------------------
# Musics (all looped)

tune "$T/m_welcome.wav" 5000 8 oompah pluck marimba - "C Am F G C Am F/2 G/2 C" \
    "E5:2 G5:2 C6:2 G5:2 | A5:2 E5:2 C5:2 E5:2 | F5:2 A5:2 C6:2 A5:2 | G5:4 D5:2 G5:2 |
     E5:1 F5:1 G5:2 C6:2 E6:2 | D6:2 C6:2 A5:4 | A5:2 C6:2 B5:2 D6:2 | C6:6 r:2"
finish WelcomeSound "$T/m_welcome.wav"

tune "$T/m_game1.wav" 5400 8 arp marimba pluck - "F Dm Bb C F Dm Gm/2 C/2 F" \
    "A4:2 C5:2 F5:3 E5:1 | D5:2 F5:2 A5:4 | Bb4:2 D5:2 F5:2 D5:2 | C5:2 E5:2 G5:4 |
     A5:2 G5:2 F5:2 A5:2 | F5:2 E5:2 D5:4 | D5:2 G5:2 E5:2 C5:2 | F5:6 r:2"
finish IngameSound1 "$T/m_game1.wav"

tune "$T/m_game2.wav" 4600 8 oompah flute pluck "K:2 H:2 S:2 H:2" "G C D G Em C D G" \
    "G4:1 B4:1 D5:2 D5:1 E5:1 D5:2 | E5:2 G5:2 E5:2 C5:2 | D5:1 E5:1 F#5:2 A5:2 F#5:2 | G5:4 D5:4 |
     E5:2 B4:2 E5:2 G5:2 | E5:1 D5:1 C5:2 E5:2 G5:2 | F#5:2 E5:2 D5:2 F#5:2 | G5:6 r:2"
finish IngameSound2 "$T/m_game2.wav"

tune "$T/m_game3.wav" 5000 8 arp bell pluck - "D Bm G A D Bm G/2 A/2 D" \
    "F#5:2 A5:2 D6:2 A5:2 | B5:3 A5:1 F#5:4 | G5:2 B5:2 D6:2 B5:2 | A5:4 E5:4 |
     F#5:1 G5:1 A5:2 F#5:2 D5:2 | B4:2 D5:2 F#5:4 | G5:2 B5:2 A5:2 C#6:2 | D6:6 r:2"
finish IngameSound3 "$T/m_game3.wav"

tune "$T/m_game4.wav" 4600 8 pulse chip pluck "K:1 H:1 S:1 H:1 K:1 H:1 S:1 H:1" "C F G C Am F G C" \
    "C5:1 E5:1 G5:1 E5:1 C6:2 G5:2 | A5:2 F5:2 C5:2 F5:2 | G5:1 A5:1 B5:1 G5:1 D6:2 B5:2 | C6:4 G5:4 |
     A5:1 B5:1 C6:2 A5:2 E5:2 | F5:2 A5:2 C6:4 | B5:2 A5:2 G5:2 B5:2 | C6:6 r:2"
finish IngameSound4 "$T/m_game4.wav"

tune "$T/m_win.wav" 4400 8 oompah chip pluck "K:2 H:2 S:2 H:2" "C F C G C F G C" \
    "G4:1 C5:1 E5:1 G5:1 C6:4 | A5:2 C6:2 F5:4 | E5:1 G5:1 C6:2 E6:2 C6:2 | D6:2 B5:2 G5:4 |
     C6:2 E6:2 G6:2 E6:2 | F6:2 E6:2 D6:2 C6:2 | B5:2 D6:2 G5:2 B5:2 | C6:6 r:2"
finish WinSound "$T/m_win.wav"

# Losing is only a pause before the next try: soft, slow and still in a major key.
tune "$T/m_lose.wav" 6000 8 pad flute pad - "F Am Bb F Gm C" \
    "A4:4 G4:2 F4:2 | E4:4 C4:4 | D4:2 F4:2 Bb4:4 | A4:6 r:2 | G4:2 Bb4:2 A4:2 G4:2 | E4:4 G4:2 r:2"
finish LoseSound "$T/m_lose.wav"

tune "$T/m_musicbox.wav" 6000 6 waltz bell bell - "C G Am F C F G C" \
    "E6:2 G6:2 E6:2 | D6:4 G5:2 | C6:2 E6:2 A6:2 | A6:4 F6:2 | E6:2 G6:2 C7:2 | A6:4 F6:2 | D6:2 E6:2 F6:2 | E6:4 C6:2"
finish MusicboxSound "$T/m_musicbox.wav"

tune "$T/m_party1.wav" 5000 8 pulse chip pluck "K:1 H:1 S:1 H:1 K:1 K:1 S:1 H:1" "C Am F G C Am F G" \
    "C5:1 C5:1 E5:1 G5:1 r:1 G5:1 E5:2 | A5:1 A5:1 C6:1 A5:1 r:1 E5:1 C5:2 | F5:1 F5:1 A5:1 C6:1 r:1 A5:1 F5:2 |
     G5:1 A5:1 B5:1 D6:1 r:1 B5:1 G5:2 | C5:1 C5:1 E5:1 G5:1 r:1 G5:1 E5:2 | A5:1 A5:1 C6:1 A5:1 r:1 E5:1 C5:2 |
     F5:1 F5:1 A5:1 C6:1 r:1 A5:1 F5:2 | G5:1 B5:1 D6:1 F6:1 E6:1 D6:1 B5:2"
finish PartyMusicOneLoop "$T/m_party1.wav"

tune "$T/m_party2.wav" 5200 8 pulse marimba pluck "K:1 H:1 S:1 K:1 K:1 H:1 S:1 H:1" "F Bb C F Dm Bb C C" \
    "F5:2 A5:1 C6:2 A5:1 F5:2 | Bb5:2 D6:1 F6:2 D6:1 Bb5:2 | C6:1 Bb5:1 A5:1 G5:1 E5:2 C5:2 | F5:3 A5:1 C6:4 |
     D6:2 C6:1 A5:2 F5:1 D5:2 | Bb4:1 D5:1 F5:1 Bb5:1 A5:2 F5:2 | G5:1 A5:1 Bb5:1 C6:1 E5:2 G5:2 | C6:1 D6:1 E6:1 C6:1 G5:2 E5:2"
finish PartyMusicTwoLoop "$T/m_party2.wav"

tune "$T/m_party3.wav" 4800 8 pulse pluck chip "K:1 H:1 S:1 H:1 K:1 H:1 S:1 S:1" "G Em C D G Em C D" \
    "G5:1 r:1 G5:1 A5:1 B5:2 G5:2 | E5:1 r:1 E5:1 F#5:1 G5:2 E5:2 | C5:1 E5:1 G5:1 C6:1 B5:2 A5:2 | D5:1 F#5:1 A5:1 D6:1 C6:2 A5:2 |
     B5:1 r:1 B5:1 C6:1 D6:2 B5:2 | G5:1 r:1 G5:1 A5:1 B5:2 G5:2 | E5:1 G5:1 C6:1 E6:1 D6:2 C6:2 | A5:1 B5:1 C6:1 A5:1 F#5:2 D5:2"
finish PartyMusicThreeLoop "$T/m_party3.wav"

# Layla's song: the old nursery tune, sung on "la" by a little formant voice.
GROUP=voice
sing() { # sing OUT UNIT_SECONDS F0_SHIFT "NOTE:UNITS ..."
    local out=$1 u=$2 tok notes len files=() f d
    for tok in $4; do
        notes=${tok%%:*}; len=${tok##*:}; d=$(calc "$len * $u")
        f=$(tmp)
        if [ "$notes" = r ]; then silence "$f" "$d"; else
            local v; v=$(tmp)
            vox "$v" "$(calc "$d * 0.92")" "$(calc "$(freq "$notes") * $3")" a "0,-40,0.05" tremolo 5.5 12
            fx "$v" "$f" pad 0 "$(calc "$d * 0.08")"
        fi
        files+=("$f")
    done
    join "$out" "${files[@]}"
}
sing "$T/twinkle.wav" 0.34 1 "C5:1 C5:1 G5:1 G5:1 A5:1 A5:1 G5:2 F5:1 F5:1 E5:1 E5:1 D5:1 D5:1 C5:2 r:2"
finish TwinkleSong "$T/twinkle.wav"

# ---------------------------------------------------------------------------------------------
# Baby sounds

# Crying (loop): two long "waah"s, a catch of breath, again.
vox "$T/w1.wav" 1.05 470 a "0.05,250,0.25 0.1,-450,0.5" tremolo 6 25
vox "$T/w2.wav" 0.8 500 a "0,200,0.2 0.05,-500,0.45" tremolo 7 30
breath "$T/in1.wav" 0.3 11 highpass 1500 bandpass 2500 1q gain 4
place "$T/cry.wav" 3.0 wrap "$T/w1.wav@0.02" "$T/w2.wav@1.25" "$T/in1.wav@2.3@0.9"
finish CrySound "$T/cry.wav"

# Sobbing (loop): quick catches of breath, a whimper, a sniff.
ev=()
for i in 0 1 2; do
    vox "$T/s$i.wav" 0.14 "$((430 - 20 * i))" u "0,-200,0.12" tremolo 12 40
    ev+=("$T/s$i.wav@$(calc "0.05 + $i * 0.22")")
done
vox "$T/sw.wav" 0.75 400 e "0,150,0.2 0.05,-450,0.45" tremolo 8 45
breath "$T/sn.wav" 0.2 14 highpass 2500 gain 3
place "$T/sob.wav" 2.6 wrap "${ev[@]}" "$T/sw.wav@0.8" "$T/sn.wav@1.95@0.8"
finish sobbingSound "$T/sob.wav"

# Tensed: a short, unsettled whimper.
vox "$T/t1.wav" 0.3 420 m "0,200,0.15 0,-150,0.12" tremolo 9 30
vox "$T/t2.wav" 0.45 450 u "0,250,0.2 0,-350,0.2" tremolo 9 30
place "$T/tense.wav" 0.9 keep "$T/t1.wav@0" "$T/t2.wav@0.36"
finish TensedSound "$T/tense.wav"

giggle "$T/laugh.wav" 560 5 0.17 a
place "$T/laughl.wav" 1.6 wrap "$T/laugh.wav@0.02"
finish LaughSound "$T/laughl.wav"

# Surprised gasp when water lands on her.
breath "$T/bg.wav" 0.12 17 highpass 1200
vox "$T/bs.wav" 0.3 520 a "0,400,0.12 0,-300,0.15"
place "$T/bshock.wav" 0.5 keep "$T/bg.wav@0" "$T/bs.wav@0.08"
finish BabyShock "$T/bshock.wav"

# Babbling (loop) while she "talks".
say_pimsy "$T/babble.wav" "ba ba, da da. goo ga?" tempo 1.1
place "$T/talk.wav" "$(calc "$(soxi -D "$T/babble.wav") + 0.35")" wrap "$T/babble.wav@0.05"
finish PimsyTalk "$T/talk.wav"

say_pimsy "$T/thanks.wav" "Thank you!"
finish ThanksSound "$T/thanks.wav"
say_pimsy "$T/yes.wav" "Yes!"
finish YesSound "$T/yes.wav"
say_pimsy "$T/hurray.wav" "Hurray!"
finish HurraySound "$T/hurray.wav"
say_pimsy "$T/no.wav" "No!"
finish NoSound "$T/no.wav"
say_pimsy "$T/ok.wav" "Okay!"
finish OkSound "$T/ok.wav"
say_pimsy "$T/umm.wav" "Mmm, hmmm!" tempo 0.8
finish TeaseSound "$T/umm.wav"

# ---------------------------------------------------------------------------------------------
# The class's voices: each child tenses and sobs at their own pitch.

tense_line="Hmm? Uh oh..."
sob_line="Wah, ah ah, ahh..."
for kid in layla akito andrew vina; do
    "say_$kid" "$T/${kid}_tense.wav" "$tense_line" tremolo 7 20
    "say_$kid" "$T/${kid}_sob.wav" "$sob_line" tremolo 6 55
done
say_liam "$T/liam_sob.wav" "$sob_line" tremolo 6 55
finish LaylaTense "$T/layla_tense.wav"
finish LaylaSob "$T/layla_sob.wav"
finish AkitoTense "$T/akito_tense.wav"
finish AkitoSob "$T/akito_sob.wav"
finish LiamSob "$T/liam_sob.wav"
finish andrewTense "$T/andrew_tense.wav"
finish andrewSob "$T/andrew_sob.wav"
finish VinaTense "$T/vina_tense.wav"
finish VinaSob "$T/vina_sob.wav"

say_teacher "$T/tno.wav" "No, no!"
finish TeacherNo "$T/tno.wav"
say_liam "$T/lsorry.wav" "Sorry!"
finish LiamSorry "$T/lsorry.wav"
say_liam "$T/lthanks.wav" "Thank you!"
finish ThankLiamSound1 "$T/lthanks.wav"
say_akito "$T/shock.wav" "Oh!"
finish ShockSound2 "$T/shock.wav"

# Pulling hair: a cry of pain and a cross reply, overlapping.
say_layla "$T/q1.wav" "Ow!"
say_akito "$T/q2.wav" "Hey, stop it!"
place "$T/quarrel.wav" 0.3 keep "$T/q1.wav@0" "$T/q2.wav@0.3@0.9"
finish QuarrelSound "$T/quarrel.wav"

# The class says OK from the left and from the right: a few voices each, a little apart.
say_layla "$T/ok_l.wav" "Okay!"; say_andrew "$T/ok_a.wav" "Okay!"; say_vina "$T/ok_v.wav" "Okay!"
say_akito "$T/ok_k.wav" "Okay!"; say_liam "$T/ok_i.wav" "Okay!"
place "$T/ok1.wav" 0.1 keep "$T/ok_l.wav@0" "$T/ok_a.wav@0.04" "$T/ok_v.wav@0.09"
finish OkOneHalf "$T/ok1.wav"
place "$T/ok2.wav" 0.1 keep "$T/ok_k.wav@0" "$T/ok_i.wav@0.06" "$T/ok_v.wav@0.1@0.6"
finish OkTwoHalf "$T/ok2.wav"

# Everybody startled by the bus jolt.
say_layla "$T/sc1.wav" "Whoa!"; say_akito "$T/sc2.wav" "Aah!"; say_vina "$T/sc3.wav" "Oh!"
say_andrew "$T/sc4.wav" "Whoa!"; say_liam "$T/sc5.wav" "Ahh!"
place "$T/scared.wav" 0.1 keep "$T/sc1.wav@0" "$T/sc2.wav@0.05" "$T/sc3.wav@0.1" "$T/sc4.wav@0.03" "$T/sc5.wav@0.12"
finish ScaredSound "$T/scared.wav"

# Cheering (loop): the class shouts hooray and yay over a bed of happy chatter.
say_layla "$T/ch1.wav" "Hooray!"; say_akito "$T/ch2.wav" "Yay!"; say_vina "$T/ch3.wav" "Yay!"
say_andrew "$T/ch4.wav" "Hooray!"; say_liam "$T/ch5.wav" "Yeah!"; say_pimsy "$T/ch6.wav" "Yay!"
noise "$T/crowd0.wav" pink 20 4.5 bandpass 1200 0.7q tremolo 3 40 gain -14
xloop "$T/crowd0.wav" "$T/crowd.wav" 3.2 0.4
place "$T/cheer0.wav" 3.2 wrap "$T/ch1.wav@0.05" "$T/ch2.wav@0.35" "$T/ch3.wav@0.8" "$T/ch4.wav@1.4" \
    "$T/ch5.wav@1.9" "$T/ch6.wav@2.3" "$T/ch2.wav@2.75@0.7"
sum "$T/cheer.wav" "$T/cheer0.wav" "$T/crowd.wav"
finish CheerSound "$T/cheer.wav"

giggle "$T/lhappy.wav" 470 4 0.16 e
finish LaylaHappy "$T/lhappy.wav"
giggle "$T/b2.wav" 380 4 0.17 a
finish LaughSoundB2 "$T/b2.wav"
giggle "$T/mom.wav" 260 5 0.18 a
finish MomLaugh "$T/mom.wav"
giggle "$T/dad.wav" 125 4 0.2 a lowpass 3500
finish DadLaugh "$T/dad.wav"

# Akito's funny faces (loop): a slide whistle up and down, a boing and a raspberry.
gen "$T/sw_up.wav" synth 0.35 sine 600:1400 fade h 0.02 0.35 0.05
gen "$T/sw_dn.wav" synth 0.4 sine 1400:500 fade h 0.02 0.4 0.1
gen "$T/boing.wav" synth 0.4 sine 300 bend 0,600,0.05 0,-600,0.3 tremolo 14 50 fade q 0.005 0.4 0.3
gen "$T/rasp0.wav" synth 0.35 sawtooth 95 tremolo 30 70 lowpass 1500 fade h 0.03 0.35 0.1
vox "$T/bleh.wav" 0.3 330 e "0,300,0.1 0,-500,0.15"
place "$T/tease.wav" 2.4 wrap "$T/sw_up.wav@0" "$T/sw_dn.wav@0.4" "$T/boing.wav@0.95" "$T/rasp0.wav@1.5" "$T/bleh.wav@1.95"
finish TeaseOneAkito "$T/tease.wav"

# ---------------------------------------------------------------------------------------------
# Interface

GROUP=effect

click "$T/click.wav" 1800
finish ClickSound "$T/click.wav"
gen "$T/over.wav" synth 0.06 sine 1100:1700 fade q 0.003 0.06 0.04
finish MouseOver "$T/over.wav"
# Selection: a two-note chime with bell overtones.
note "$T/sel1.wav" bell 6000 E6
note "$T/sel2.wav" bell 11000 B6
place "$T/sel.wav" 0.1 keep "$T/sel1.wav@0" "$T/sel2.wav@0.08"
finish SelectionSound "$T/sel.wav"
# Level up: an arpeggio up to a held chord.
voice "$T/lu0.wav" chip 2200 "C5:1 E5:1 G5:1 C6:1 E6:1 G6:1 C5+E5+G5+C6:10"
voice "$T/lu1.wav" bell 2200 "r:3 G6:2 C7:2 E7:8"
sum "$T/lu2.wav" "$T/lu0.wav" "$T/lu1.wav"
fx "$T/lu2.wav" "$T/lu.wav" pad 0 0.4 reverb 30
finish LevelUp "$T/lu.wav"
# Something pops into the scene: a quick rising sparkle.
voice "$T/app0.wav" bell 1300 "C6:1 E6:1 G6:1 C7:1 E7:4"
fx "$T/app0.wav" "$T/app.wav" pad 0 0.3 reverb 40
finish AppearSound "$T/app.wav"
# The radio comes on: a switch and a little "ta-da".
click "$T/mc0.wav" 900
voice "$T/mc1.wav" marimba 2600 "G5:1 C6:1 E6:4"
place "$T/musicon.wav" 0.1 keep "$T/mc0.wav@0" "$T/mc1.wav@0.07"
finish ACSound "$T/musicon.wav"

# ---------------------------------------------------------------------------------------------
# Things and places

# Wrist watch: two tick-tocks.
tick() { # tick OUT FREQ NOISE_OFFSET
    local a b; a=$(tmp); b=$(tmp)
    noise "$a" white "$3" 0.008 highpass 3000 fade q 0 0.008 0.007
    gen "$b" synth 0.03 sine "$2" fade l 0 0.03 0.03 vol 0.5
    sum "$1" "$a" "$b"
}
tick "$T/tk1.wav" 3100 2.1
tick "$T/tk2.wav" 2500 2.4
place "$T/watch.wav" 1.2 keep "$T/tk1.wav@0" "$T/tk2.wav@0.3" "$T/tk1.wav@0.6" "$T/tk2.wav@0.9"
finish WatchSound "$T/watch.wav"
# Wall clock (loop): a slower, woodier tick and tock, one a second.
tick "$T/ck1.wav" 1500 3.1; fx "$T/ck1.wav" "$T/ck1b.wav" lowpass 4000 reverb 20
tick "$T/ck2.wav" 1150 3.3; fx "$T/ck2.wav" "$T/ck2b.wav" lowpass 3500 reverb 20
place "$T/clock.wav" 2.0 wrap "$T/ck1b.wav@0.01" "$T/ck2b.wav@1.01"
finish ClockSound "$T/clock.wav"

# Clapping (loop): one child claps, a little unevenly.
ev=()
rnd_seed=7
for i in 0 1 2 3 4 5 6 7; do
    clap "$T/cl$i.wav" "$(calc "20 + $i * 0.7")" "$(icalc "1300 + ($i % 3) * 250")"
    rnd 0 0.02; t=$(calc "$i * 0.4 + $R")
    rnd 0.8 1; ev+=("$T/cl$i.wav@$t@$R")
done
place "$T/clap.wav" 3.2 wrap "${ev[@]}"
finish ClapSound "$T/clap.wav"
# The whole class claps (loop): five children out of step with each other.
ev=()
rnd_seed=11
for kid in 0 1 2 3 4; do
    rnd 0.32 0.42; period=$R
    count=$(icalc "3.2 / $period")
    period=$(calc "3.2 / $count") # a whole number of claps per loop
    rnd 0 "$period"; start=$R
    for ((i = 0; i < count; i++)); do
        rnd 0.5 0.9; ev+=("$T/cl$(((kid + i) % 8)).wav@$(calc "$start + $i * $period")@$R")
    done
done
# Claps that start past the loop's end belong at its start.
evw=()
for e in "${ev[@]}"; do
    IFS=@ read -r f t g <<<"$e"
    t=$(awk -v t="$t" 'BEGIN { if (t >= 3.2) t -= 3.2; printf "%.4f", t }')
    evw+=("$f@$t@$g")
done
place "$T/gclap.wav" 3.2 wrap "${evw[@]}"
fx "$T/gclap.wav" "$T/gclap2.wav" reverb 20
wrap "$T/gclap2.wav" "$T/gclap3.wav" "$(icalc "3.2 * $RATE")"
finish GroupClap "$T/gclap3.wav"

# Mobile phone (loop): a warbling ring, twice, then a pause.
gen "$T/ring2.wav" synth 0.9 square 1320 square 1760 remix 1v0.5,2v0.5 tremolo 18 100 lowpass 3500 fade q 0.01 0.9 0.02
place "$T/ring.wav" 3.0 wrap "$T/ring2.wav@0.01" "$T/ring2.wav@1.1"
finish RingSound "$T/ring.wav"

# Door: the latch, then a short friendly creak.
click "$T/latch.wav" 700
gen "$T/creak0.wav" synth 0.7 square 45:95 bandpass 1100 0.8q bandpass 1800 1q gain 8 tremolo 9 40 fade h 0.08 0.7 0.2
place "$T/door.wav" 0.1 keep "$T/latch.wav@0" "$T/creak0.wav@0.08"
finish DoorOpen "$T/door.wav"
noise "$T/thud.wav" brown 5 0.25 lowpass 300 fade q 0.003 0.25 0.22 gain 6
click "$T/latch2.wav" 600
place "$T/close.wav" 0.1 keep "$T/thud.wav@0" "$T/latch2.wav@0.03"
finish CloseSound "$T/close.wav"

# Dropping a thing in its place: a soft plunk.
gen "$T/drop0.wav" synth 0.16 sine 700:260 fade q 0.002 0.16 0.13
noise "$T/drop1.wav" brown 8 0.06 lowpass 400 fade q 0.001 0.06 0.05
place "$T/drop.wav" 0.05 keep "$T/drop0.wav@0" "$T/drop1.wav@0@0.5"
finish DropSound "$T/drop.wav"

# Drinking (loop): gulps, each a throat bloop.
ev=()
for i in 0 1 2 3; do
    bubble "$T/gl$i.wav" "$((240 + 30 * i))" "$((520 + 40 * i))" 0.07
    noise "$T/gn$i.wav" pink "$(calc "30 + $i")" 0.05 lowpass 900 fade q 0.005 0.05 0.04
    ev+=("$T/gl$i.wav@$(calc "0.05 + $i * 0.55")" "$T/gn$i.wav@$(calc "0.04 + $i * 0.55")@0.4")
done
place "$T/drink.wav" 2.2 wrap "${ev[@]}"
finish DrinkWater "$T/drink.wav"

# Eating (loop): crunchy bites and munching.
ev=()
rnd_seed=23
for i in 0 1 2 3 4 5 6 7; do
    noise "$T/mu$i.wav" white "$(calc "40 + $i * 0.3")" 0.08 bandpass "$(icalc "1800 + ($i % 3) * 500")" 0.9q \
        tremolo 45 70 fade q 0.003 0.08 0.06
    rnd 0 0.04; t=$(calc "0.05 + $i * 0.3 + $R")
    rnd 0.6 1; ev+=("$T/mu$i.wav@$t@$R")
done
vox "$T/nom.wav" 0.25 300 m "0,150,0.1 0,-150,0.1"
place "$T/eat.wav" 2.4 wrap "${ev[@]}" "$T/nom.wav@1.2@0.6"
finish EatSound "$T/eat.wav"

# Lotion: a squeeze and a wet blob; as a loop it drips every 0.6 s.
noise "$T/sq.wav" pink 33 0.09 bandpass 1400 1.5q fade q 0.01 0.09 0.05
bubble "$T/blob.wav" 320 110 0.12
place "$T/glue.wav" 0.6 wrap "$T/sq.wav@0.01@0.7" "$T/blob.wav@0.08"
finish GlueDrop "$T/glue.wav"

# Whooshes: a band of noise that swells and fades (paper plane, throws, slides).
whoosh() { # whoosh OUT DUR CENTRE_HZ NOISE_OFFSET
    local lo hi; lo=$(tmp); hi=$(tmp)
    noise "$lo" pink "$4" "$2" bandpass "$(icalc "$3 * 0.6")" 1q fade h "$(calc "$2 * 0.5")" "$2" "$(calc "$2 * 0.5")"
    noise "$hi" pink "$(calc "$4 + 2")" "$2" bandpass "$(icalc "$3 * 1.5")" 1.5q fade h "$(calc "$2 * 0.7")" "$2" "$(calc "$2 * 0.3")"
    sum "$1" "$lo" "$hi"
}
whoosh "$T/plane.wav" 1.3 1300 41
finish PaperPlane "$T/plane.wav"
whoosh "$T/th3.wav" 0.3 1600 43
finish BallThrowThree "$T/th3.wav"
whoosh "$T/th4.wav" 0.4 1100 45
finish BallThrowFour "$T/th4.wav"
whoosh "$T/pill0.wav" 0.3 900 47
noise "$T/pill1.wav" brown 12 0.18 lowpass 500 fade q 0.005 0.18 0.15 gain 6
place "$T/pillow.wav" 0.25 keep "$T/pill0.wav@0" "$T/pill1.wav@0.25"
finish PillowThrow "$T/pillow.wav"
# Sliding down a slide: a long, rising swish.
whoosh "$T/sl0.wav" 1.1 1800 49
gen "$T/sl1.wav" synth 1.1 sine 500:900 vol 0.15 fade h 0.3 1.1 0.4
sum "$T/slip.wav" "$T/sl0.wav" "$T/sl1.wav"
finish SlideSlip "$T/slip.wav"
whoosh "$T/front.wav" 0.6 2200 51
finish SlideOneSmallOne "$T/front.wav"

# A rubber ball: three bounces, each lower and closer than the last.
gen "$T/bn.wav" synth 0.12 sine 190:90 fade q 0.001 0.12 0.1
place "$T/bounce.wav" 0.1 keep "$T/bn.wav@0" "$T/bn.wav@0.32@0.6" "$T/bn.wav@0.54@0.35"
finish BallBounce "$T/bounce.wav"

# Hand bell toy (loop): shaken for a while, then let ring out.
note "$T/bell1.wav" bell 5000 A6
note "$T/bell2.wav" bell 5000 B6
ev=()
for i in $(seq 0 11); do ev+=("$T/bell$((i % 2 + 1)).wav@$(calc "$i * 0.11")@$(calc "1 - $i * 0.03")"); done
place "$T/hb.wav" 2.0 wrap "${ev[@]}"
finish HandBellSound "$T/hb.wav"

# Splashes: a burst of noise that falls away, with a few droplets.
splash() { # splash OUT DUR NOISE_OFFSET DROPS
    local out=$1 dur=$2 body drops=() i b
    body=$(tmp)
    noise "$body" white "$3" "$dur" lowpass 3500 highpass 250 fade l 0.005 "$dur" "$(calc "$dur * 0.95")"
    rnd_seed=$(icalc "$3 * 100")
    for ((i = 0; i < $4; i++)); do
        b=$(tmp)
        rnd 500 900; local f1=$R
        rnd 1100 2000; bubble "$b" "$f1" "$R" 0.05
        rnd 0.05 "$(calc "$dur * 0.8")"; local t=$R
        rnd 0.2 0.5; drops+=("$b@$t@$R")
    done
    place "$out" 0.1 keep "$body@0" "${drops[@]}"
}
splash "$T/bigsplash.wav" 1.2 52 6
finish SlideSpalsh "$T/bigsplash.wav"
splash "$T/handsplash.wav" 0.45 54 3
finish SplashWaterHand "$T/handsplash.wav"
splash "$T/fw.wav" 0.4 56 2
place "$T/pface.wav" 0.1 keep "$T/fw.wav@0" "$T/bs.wav@0.12@0.8"
finish PimsyFaceWater "$T/pface.wav"
say_liam "$T/lfw1.wav" "Aah!"
place "$T/lface.wav" 0.1 keep "$T/fw.wav@0" "$T/lfw1.wav@0.1@0.8"
finish LiamFacewater "$T/lface.wav"
# Water gun: the pump's click and a squirt.
click "$T/pump.wav" 500
noise "$T/squirt.wav" white 58 0.3 bandpass 3500 1q fade q 0.005 0.3 0.22
place "$T/gun.wav" 0.1 keep "$T/pump.wav@0" "$T/squirt.wav@0.03"
finish GunShot "$T/gun.wav"

# Zip: a run of tiny teeth clicks, getting quicker.
noise "$T/zip.wav" white 25 0.45 bandpass 3000 1q tremolo 90 90 fade q 0.01 0.45 0.05
finish ZipSound "$T/zip.wav"

# Rain (loop): a soft hiss and scattered drops.
noise "$T/rain0.wav" pink 0 6.5 highpass 400 lowpass 6000 gain -6
ev=()
rnd_seed=31
for i in $(seq 0 29); do
    rnd 1800 2600; f1=$R
    rnd 2800 4000; bubble "$T/rd$i.wav" "$f1" "$R" 0.015
    rnd 0 5.9; t=$R
    rnd 0.05 0.2; ev+=("$T/rd$i.wav@$t@$R")
done
place "$T/rain1.wav" 6.5 keep "${ev[@]}"
sum "$T/rain2.wav" "$T/rain0.wav" "$T/rain1.wav"
xloop "$T/rain2.wav" "$T/rain.wav" 6.0 0.5
finish RainSound "$T/rain.wav"

# Bus (loop): an engine's rumble with a slow sway.
noise "$T/bus0.wav" brown 30 6.6 lowpass 250 gain 6
gen "$T/bus1.wav" synth 6.6 sawtooth 48 sine 96 remix 1v0.3,2v0.4 lowpass 300 tremolo 0.5 20
sum "$T/bus2.wav" "$T/bus0.wav" "$T/bus1.wav"
xloop "$T/bus2.wav" "$T/bus.wav" 6.0 0.6
finish BusBackground "$T/bus.wav"
# The bus jolts: a heavy thump and a rattle of the seats.
noise "$T/jk0.wav" brown 40 0.6 lowpass 200 fade q 0.005 0.6 0.55 gain 8
gen "$T/jk1.wav" synth 0.3 square 160 bandpass 900 2q tremolo 25 80 fade q 0.005 0.3 0.25 vol 0.3
place "$T/jerk.wav" 0.1 keep "$T/jk0.wav@0" "$T/jk1.wav@0.05"
finish BusMovingJerk "$T/jerk.wav"

# The pool (loop): lapping water and the echo of a big hall.
noise "$T/pool0.wav" pink 10 8.8 lowpass 1200 tremolo 0.35 60 gain -4
ev=()
rnd_seed=41
for i in $(seq 0 9); do
    rnd 300 600; f1=$R
    rnd 700 1200; bubble "$T/pd$i.wav" "$f1" "$R" 0.06
    rnd 0 7.8; t=$R
    rnd 0.1 0.3; ev+=("$T/pd$i.wav@$t@$R")
done
place "$T/pool1.wav" 8.8 keep "${ev[@]}"
sum "$T/pool2.wav" "$T/pool0.wav" "$T/pool1.wav"
fx "$T/pool2.wav" "$T/pool3.wav" reverb 60 50 100
xloop "$T/pool3.wav" "$T/pool.wav" 8.0 0.8
finish BGSound "$T/pool.wav"

# ---------------------------------------------------------------------------------------------
# The table, sorted so it diffs well.
{
    echo "{"
    names=$(printf '%s\n' "${!TABLE[@]}" | LC_ALL=C sort)
    last=$(tail -n 1 <<<"$names")
    while read -r name; do
        sep=,
        [ "$name" = "$last" ] && sep=
        printf '  "%s": "%s"%s\n' "$name" "${TABLE[$name]}" "$sep"
    done <<<"$names"
    echo "}"
} >"$out_dir/sounds.json"

echo "make_sounds: ${#TABLE[@]} sounds in $out_dir/sounds ($(du -sh "$out_dir/sounds" | cut -f1))"
"$here/check_sounds.sh" "$out_dir"
