#!/usr/bin/env bash
# Peak memory of a level-7 think, with and without Conserve Memory, on every suite position and on
# king endings: what the position table and the move lists held at most (their cap is 64 MiB with
# Conserve Memory and 512 MiB without; "cap" marks a think that reached it), the process's maximum
# resident set, and the seconds taken. The king endings run for minutes at level 7, so they get a
# time limit (default 30 s; the memory is near its peak long before).
# Usage: bench/engine_memory.sh [--time SECONDS] [path/to/korvex-cli]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
limit=30
cli="$here/../build/bin/korvex-cli"
while (($#)); do
    case "$1" in
    --time) limit="$2"; shift ;;
    *) cli="$1" ;;
    esac
    shift
done
kings=(
    'B:WKa1,Kc1,Ke1,Kg1,c3:BKb8,Kd8,Kf8,Kh8,f6'
    'B:WKa1,Kc1,Ke1,Kg1:BKb8,Kd8,Kf8,Kh8'
    'B:WKc1,Ke1,a3,g3:BKd8,Kf8,b6,h6'
    'B:WKa1,Kc1,e3,g3:BKb8,Kd8,d6,f6'
    'B:WKb2,Kg3,c3:BKc7,Kf6,Kh8'
)

# One think: "table-KiB[cap] process-KiB seconds".
measure() {
    local out kib seconds line
    out=$( { /usr/bin/time -f 'TIME %e' "$cli" think "$@" --level 7 --seed 1 --memory; } 2>&1)
    line=$(grep '^memory ' <<<"$out")
    kib=$(sed -E 's/^memory peak ([0-9]+) KiB.*/\1/' <<<"$line")
    grep -q 'cap reached' <<<"$line" && kib="${kib}cap"
    seconds=$(sed -nE 's/^TIME //p' <<<"$out")
    printf '%s %s %s' "$kib" "$(sed -E 's/.*process peak ([0-9]+) KiB.*/\1/' <<<"$line")" "$seconds"
}

printf '%-4s %13s %12s %8s | %13s %12s %8s   %s\n' "pos" "table KiB" "process KiB" "s" \
    "conserve tbl" "process KiB" "s" "position"
n=0
{
    grep -v '^#' "$here/engine_positions.txt" | sed 's/$/\t/'
    for k in "${kings[@]}"; do printf '%s\t--time %s\n' "$k" "$limit"; done
} | while IFS=$'\t' read -r position extra; do
    n=$((n + 1))
    read -r t1 p1 s1 <<<"$(measure "$position" $extra --no-conserve-memory)"
    read -r t2 p2 s2 <<<"$(measure "$position" $extra --conserve-memory)"
    printf '%-4s %13s %12s %8s | %13s %12s %8s   %s %s\n' "$n" "$t1" "$p1" "$s1" "$t2" "$p2" "$s2" \
        "$position" "$extra"
done
