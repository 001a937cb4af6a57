#!/usr/bin/env bash
# Redoes the fit of the Master's evaluation weights (engine/master/MasterWeights.cpp): the Master plays
# itself from the balanced openings at a small time a move, the quiet positions of those games
# are kept with each game's result, and korvex-cli tune fits the weights by logistic regression.
# Usage: scripts/tune-master.sh [SECONDS_A_MOVE] [JOBS]   (defaults 0.02 and 2)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cli="$here/build/bin/korvex-cli"
seconds="${1:-0.02}"
jobs="${2:-2}"
out="$(mktemp -d)"
"$cli" match --a "level=8 time=$seconds" --b "level=8 time=$seconds" --jobs "$jobs" \
    --positions "$out/positions.txt" --pdn "$out/games.pdn" | tail -1
"$cli" tune "$out/positions.txt" 3000
echo "games and positions in $out"
