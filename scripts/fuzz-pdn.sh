#!/usr/bin/env bash
# Builds the PDN and FEN fuzzer (the "fuzz" preset, clang libFuzzer) and runs it for a bounded
# time. Usage: scripts/fuzz-pdn.sh [SECONDS]   (default 60)
# FUZZ_BUILD_DIR chooses another build folder (default build-fuzz, the preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_pdn -j2
corpus="$build/corpus/pdn"
mkdir -p "$corpus"
# Seeds: games in the styles other programs write, and positions, so the fuzzer starts inside
# the format.
python3 - "$corpus" <<'PY'
import os, sys
seeds = {
    "game": b'[Event "x"]\n[Result "1-0"]\n\n1. c3-b4 f6-e5 2. b4-c5 d6:b4 3. a3:c5 b6:d4 '
            b'4. e3:c5 1-0\n',
    "numeric": b"1. 22-17 11-15 2. 17-14 10x17 3. 21x14 9x18 4. 23x14 *\n",
    "styles": b"\xef\xbb\xbf{c} 1.c3-b4! f6-e5 (1... b6-a5 {v} 2. b4-c5) $1 2. b4c5 d6b4 *\r\n",
    "fen": b'[SetUp "1"]\n[FEN "B:Wf6,c3,f4:BKh8"]\n1... h8:b2 2. f4-g5 *\n',
    "kings": b'[FEN "W:WKa1:Bg7,c1,a7,b2,d8,g1"]\n[KorvexReverse "1"]\n1. a1:h8 1/2-1/2\n',
    "two": b"1. c3-d4 *\n[Event \"b\"]\n1. a3-b4 h6-g5 0-1\n",
    "position": b"W:W21-32:B1-12",
    "position2": b"B:WKa1,c3,e3:Bb8,Kh8.",
}
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
PY
log="$build/fuzz-pdn.log"
set +e
"$build/bin/fuzz_pdn" -max_total_time="$seconds" -max_len=4096 -dict=fuzz/pdn.dict \
    -artifact_prefix="$build/pdn-" -print_final_stats=1 "$corpus" >"$log" 2>&1
status=$?
set -e
runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
crashes="$(find "$build" -maxdepth 1 \( -name "pdn-crash-*" -o -name "pdn-leak-*" \
    -o -name "pdn-timeout-*" -o -name "pdn-oom-*" \) | wc -l)"
echo "fuzz_pdn: ${runs:-?} runs in ${seconds} s, exit status ${status}, crash files ${crashes}"
[ "$status" -eq 0 ] || { tail -30 "$log"; exit "$status"; }
