#!/usr/bin/env bash
# Remakes engine/master/book/master-book.txt, the Master's opening book (the build embeds it in the
# program). Every position up to PLIES plies from the start that the book follows has each of its
# moves scored by a search of fixed depth, so the same korvex-cli makes the same book whatever the
# machine's load: every first move of white is followed (the user may open with any), then the
# moves within MARGIN hundredths of the best, at most WIDTH positions a ply, those whose line gave
# least away kept first. Takes about 9 minutes of processor time.
# Usage: bench/make-book.sh [path/to/korvex-cli] > engine/master/book/master-book.txt
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/bin/korvex-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
plies=10 depth=13 margin=10 wide=1 width=150

"$cli" book build --plies $plies --depth $depth --margin $margin --wide $wide --width $width
# The processor time the build took (user, then system), for the record: `times` in this shell,
# not in a command substitution's.
times >"$work/times"
echo "# Made by bench/make-book.sh in $(tail -1 "$work/times") of processor time."
