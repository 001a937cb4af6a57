#!/usr/bin/env bash
# Runs the whole suite under ASan+UBSan, and the threaded tests (label tsan) under TSan. The tsan
# build makes only the executables of those tests (korvex_tsan_tests), so it checks that it runs
# as many as the asan build, which makes everything, labels.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target korvex_tsan_tests
ctest --preset tsan -j "$(nproc)" -L tsan
labelled() { ctest --preset "$1" -N -L tsan | sed -n 's/^Total Tests: *//p'; }
if [ "$(labelled tsan)" != "$(labelled asan)" ]; then
  echo "sanitize.sh: the tsan build ran $(labelled tsan) labelled tests, the asan build lists" \
    "$(labelled asan): add the missing executable to KORVEX_TSAN_TARGETS" >&2
  exit 1
fi
