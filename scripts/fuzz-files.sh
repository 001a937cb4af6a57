#!/usr/bin/env bash
# Builds the saved-game loader fuzzer (the "fuzz" preset, clang libFuzzer) and runs it for a
# bounded time. Usage: scripts/fuzz-files.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_files -j2
corpus="build-fuzz/corpus/files"
mkdir -p "$corpus"
# Seeds: the start position and a few near misses, so the fuzzer starts next to the real format.
python3 - "$corpus" <<'PY'
import sys, os
start = bytes([2] * 12 + [8] * 8 + [1] * 12 + [0x20])
seeds = {"start": start, "short": start[:32], "long": start + b"x",
         "kings": bytes([6] * 2 + [8] * 28 + [5] * 2 + [0x20]), "badsentinel": start[:32] + b"\0"}
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
PY
# The loader is also fed through a real file; a memory-backed folder keeps that quick.
scratch="$(mktemp -d -p "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$scratch"' EXIT
log="build-fuzz/fuzz-files.log"
set +e
TMPDIR="$scratch" build-fuzz/bin/fuzz_files -max_total_time="$seconds" -max_len=64 \
    -artifact_prefix=build-fuzz/ \
    -print_final_stats=1 "$corpus" >"$log" 2>&1
status=$?
set -e
runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
crashes="$(find build-fuzz -maxdepth 1 \( -name "crash-*" -o -name "leak-*" -o -name "timeout-*" \) | wc -l)"
echo "fuzz_files: ${runs:-?} runs in ${seconds} s, exit status ${status}, crash files ${crashes}"
[ "$status" -eq 0 ] || { tail -30 "$log"; exit "$status"; }
