#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each for a bounded time, from
# a seed corpus next to the real formats.
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS-EACH]   (defaults all and 60)
#   files        the saved-game loader, fed as a buffer and as a file on disk
#   net_record   the network record reader
#   net_session  an in-game network endpoint fed arbitrary bytes
#   pdn          the PDN reader (cutting, checking every move) and the position strings
# FUZZ_BUILD_DIR chooses another build folder (default build-fuzz, the preset's). A finding is
# left as BUILD/TARGET-crash-* (or -leak-, -timeout-, -oom-); the exit status is the first
# failing fuzzer's.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(files net_record net_session pdn)
which="${1:-all}"
seconds="${2:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
if [ "$which" = all ]; then
  targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $which "* ]]; then
  targets=("$which")
else
  echo "usage: scripts/fuzz.sh [$(IFS='|'; echo "${all[*]}")|all] [SECONDS-EACH]" >&2
  exit 2
fi
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: SECONDS must be a whole number" >&2; exit 2; }

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

# Seeds, one folder a target: real inputs and near misses, so each fuzzer starts inside its
# format rather than spending its time finding it.
python3 - "$build/corpus" "${targets[@]}" <<'PY'
import os, sys

def files():
    start = bytes([2] * 12 + [8] * 8 + [1] * 12 + [0x20])
    return {"start": start, "short": start[:32], "long": start + b"x",
            "kings": bytes([6] * 2 + [8] * 28 + [5] * 2 + [0x20]),
            "badsentinel": start[:32] + b"\0"}

def net():
    def rec(t, text=b"", bit=0, game=0):
        return bytes([t, len(text)]) + text + bytes([bit, game])
    seeds = {
        "hello": rec(1, b"Bztc Yhqhxu", 1, 1), "refuse": rec(2), "nomove": rec(4),
        "bye": rec(5), "ties": rec(6) + rec(7) + rec(8),
        "move": rec(4, bytes([20, 16])), "capture": rec(4, bytes([29, 20, 13])),
        "long16": bytes([4, 0xFF, 0x02, 0x00, 20, 16, 0, 0]),
        "long32": bytes([4, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 20, 16, 0, 0]),
        "game": rec(4, bytes([21, 17])) + rec(4, bytes([22, 18])) + rec(6) + rec(4),
    }
    # The first byte chooses how the bytes are cut up (and, for a session, who begins).
    return {name: bytes([3]) + data for name, data in seeds.items()}

def pdn():
    return {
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

makers = {"files": files, "net_record": net, "net_session": net, "pdn": pdn}
for target in sys.argv[2:]:
    folder = os.path.join(sys.argv[1], target)
    os.makedirs(folder, exist_ok=True)
    for name, data in makers[target]().items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
PY

# What each target needs beyond the common options.
options() {
  case "$1" in
    files) echo "-max_len=64" ;;
    net_record | net_session) echo "-max_len=512" ;;
    pdn) echo "-max_len=4096 -dict=fuzz/pdn.dict" ;;
  esac
}
# The loader is also fed through a real file; a memory-backed folder keeps that quick.
scratch="$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
  log="$build/fuzz-$target.log"
  set +e
  # shellcheck disable=SC2046 # options() yields separate words on purpose
  TMPDIR="$scratch" "$build/bin/fuzz_$target" -max_total_time="$seconds" $(options "$target") \
    -artifact_prefix="$build/$target-" -print_final_stats=1 "$build/corpus/$target" \
    >"$log" 2>&1
  rc=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)"
  found="$(find "$build" -maxdepth 1 \( -name "$target-crash-*" -o -name "$target-leak-*" \
    -o -name "$target-timeout-*" -o -name "$target-oom-*" \) | wc -l)"
  echo "fuzz_$target: ${runs:-?} runs in ${seconds} s, ${cov:-cov: ?}, exit status $rc," \
    "finding files $found"
  if [ "$rc" -ne 0 ]; then
    tail -30 "$log"
    [ "$status" -ne 0 ] || status=$rc
  fi
done
exit "$status"
