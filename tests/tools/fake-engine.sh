#!/bin/sh
# Stands in for another build of korvex-cli in match tests: answers every think with the fixed
# text in KORVEX_FAKE_ANSWER after a line of search report, and exits with KORVEX_FAKE_STATUS.
# It records its arguments in KORVEX_FAKE_LOG, when set, so tests can check what it was told.
# As `serve` it answers each line of input so, followed by "end", logging each line; a status
# other than 0 makes it end at once with that status, as a server that crashed.
[ -n "${KORVEX_FAKE_LOG:-}" ] && printf '%s\n' "$*" >>"$KORVEX_FAKE_LOG"
if [ "${1:-}" = serve ]; then
    [ "${KORVEX_FAKE_STATUS:-0}" = 0 ] || exit "$KORVEX_FAKE_STATUS"
    while IFS= read -r line; do
        [ -n "${KORVEX_FAKE_LOG:-}" ] && printf '%s\n' "$line" >>"$KORVEX_FAKE_LOG"
        printf 'depth 1: b6-a5 0 nodes 1 ms 0\n%s\nend\n' "${KORVEX_FAKE_ANSWER:-}"
    done
    exit 0
fi
printf 'depth 1: b6-a5 0 nodes 1 ms 0\n%s\n' "${KORVEX_FAKE_ANSWER:-}"
exit "${KORVEX_FAKE_STATUS:-0}"
