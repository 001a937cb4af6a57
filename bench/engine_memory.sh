#!/usr/bin/env bash
# Peak memory (maximum resident set) of a level-7 think on every suite position, with and
# without Conserve Memory. Usage: bench/engine_memory.sh [path/to/korvex-cli]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/bin/korvex-cli}"
printf '%-4s %12s %12s %10s %10s\n' "pos" "peak KiB" "conserve KiB" "s" "conserve s"
n=0
grep -v '^#' "$here/engine_positions.txt" | while read -r position; do
    n=$((n + 1))
    row=()
    for flag in --no-conserve-memory --conserve-memory; do
        out=$( { /usr/bin/time -f '%M %e' "$cli" think "$position" --level 7 --seed 1 "$flag" >/dev/null; } 2>&1 )
        row+=("$out")
    done
    read -r kib1 s1 <<<"${row[0]}"
    read -r kib2 s2 <<<"${row[1]}"
    printf '%-4s %12s %12s %10s %10s\n' "$n" "$kib1" "$kib2" "$s1" "$s2"
done
