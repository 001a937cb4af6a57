#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes of it (the style
# is in .clang-format). Lists the files; "clang-format -i FILE" mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "check-format.sh: clang-format is not installed (scripts/deps.sh installs it)" >&2
  exit 2
}
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
# One run over all files; its complaints start with "FILE:LINE:COLUMN: error:".
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  echo "check-format.sh: ${#files[@]} files formatted"
  exit 0
fi
bad=$(grep -oE '^[^ :]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u || true)
if [ -z "$bad" ]; then
  echo "$report" >&2  # clang-format failed for another reason
else
  echo "check-format.sh: not formatted:" >&2
  sed 's/^/  /' <<<"$bad" >&2
fi
exit 1
