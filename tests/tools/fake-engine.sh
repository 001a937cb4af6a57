#!/bin/sh
# Stands in for another build of korvex-cli in match tests: answers every think with the fixed
# text in KORVEX_FAKE_ANSWER after a line of search report, and exits with KORVEX_FAKE_STATUS.
# It records its arguments in KORVEX_FAKE_LOG, when set, so tests can check what it was told.
[ -n "${KORVEX_FAKE_LOG:-}" ] && printf '%s\n' "$*" >>"$KORVEX_FAKE_LOG"
printf 'depth 1: b6-a5 0 nodes 1 ms 0\n%s\n' "${KORVEX_FAKE_ANSWER:-}"
exit "${KORVEX_FAKE_STATUS:-0}"
