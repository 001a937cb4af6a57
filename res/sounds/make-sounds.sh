#!/usr/bin/env bash
# Remakes the game's sound effects with sox. The WAVs are checked in; run this only to change them.
# Each file is named by the resource number the game plays it by.
set -euo pipefail
cd "$(dirname "$0")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fmt=(-r 22050 -c 1 -b 16)

# note FILE SECONDS TIMBRE PITCH [GAIN_DB]: one plucked or synthesised note with a clean tail.
note() {
    local out=$1 len=$2 kind=$3 pitch=$4 gain=${5:--6}
    sox -n "${fmt[@]}" "$tmp/$out.wav" synth "$len" "$kind" "$pitch" gain "$gain" \
        fade q 0.005 "$len" "$(awk "BEGIN{print $len*0.6}")"
}
# join OUT PARTS...: plays the parts one after another.
join() {
    local out=$1
    shift
    local parts=()
    for p in "$@"; do parts+=("$tmp/$p.wav"); done
    sox "${parts[@]}" "${fmt[@]}" "$out"
}
# finish FILE: trims to the peak level all effects share, so none is much louder than another.
finish() { sox "$1" "$tmp/n.wav" norm -3 && mv "$tmp/n.wav" "$1"; }

# 152: a network game has started: a bright rising fifth.
note a 0.16 pluck C5 && note b 0.34 pluck G5
join 152.wav a b && finish 152.wav

# 154: the other player asks something (a game or a tie): a two-tone bell, up like a question.
note a 0.22 sine E5 && note b 0.40 sine A5
sox "$tmp/a.wav" "$tmp/b.wav" "${fmt[@]}" 154.wav tremolo 9 30 && finish 154.wav

# 155: the opponent's move begins to slide: a short wooden knock.
sox -n "${fmt[@]}" "$tmp/knock.wav" synth 0.09 sine 220 synth 0.09 pinknoise mix gain -4 \
    fade q 0.002 0.09 0.07
sox "$tmp/knock.wav" "${fmt[@]}" 155.wav bandpass 700 1.2q && finish 155.wav

# 157: the user has won: a rising major arpeggio ending high.
note a 0.12 pluck C5 && note b 0.12 pluck E5 && note c 0.12 pluck G5 && note d 0.55 pluck C6
join 157.wav a b c d && finish 157.wav

# 158: the user has lost: a slow falling minor line on a dull square tone.
note a 0.22 square G4 -16 && note b 0.22 square Eb4 -16 && note c 0.60 square C4 -16
sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "${fmt[@]}" 158.wav lowpass 1200 && finish 158.wav

# 162: the user's man is crowned: a quick sweep up with a shimmer.
sox -n "${fmt[@]}" 162.wav synth 0.38 sine 600:1800 tremolo 22 40 gain -6 fade q 0.005 0.38 0.12
finish 162.wav

# 163: the opponent's man is crowned: a lower, darker sweep up, told apart from the user's.
sox -n "${fmt[@]}" 163.wav synth 0.38 triangle 250:700 tremolo 14 35 gain -6 \
    fade q 0.005 0.38 0.12
finish 163.wav

# 164: a new game: the pieces clack into place, three quick taps.
sox -n "${fmt[@]}" "$tmp/tap.wav" synth 0.05 pinknoise gain -4 fade q 0.001 0.05 0.045
sox -n "${fmt[@]}" "$tmp/gap.wav" trim 0 0.05
sox "$tmp/tap.wav" "$tmp/gap.wav" "$tmp/tap.wav" "$tmp/gap.wav" "$tmp/tap.wav" "${fmt[@]}" \
    164.wav bandpass 1500 1q && finish 164.wav

# 166: a tie is agreed: the same calm note twice, neither up nor down.
note a 0.20 pluck A4 && note b 0.40 pluck A4
join 166.wav a b && finish 166.wav

# 167: the connection has ended: a tone falling away.
sox -n "${fmt[@]}" 167.wav synth 0.5 sine 900:180 gain -6 fade q 0.005 0.5 0.25
finish 167.wav

echo "sounds written in $(pwd)"
