#!/usr/bin/env bash
# Brings the translation files up to date with the sources: new texts are added unfinished,
# texts gone from the sources are marked vanished. Translate the unfinished ones afterwards
# (linguist translations/korvex_ru.ts, or any editor), then remove the vanished entries.
#   scripts/update-translations.sh            updates translations/korvex_*.ts
#   scripts/update-translations.sh FILE.ts... updates the given files (the check uses copies)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate6 || echo /usr/lib/qt6/bin/lupdate)}
files=("$@")
[ ${#files[@]} -eq 0 ] && files=(translations/korvex_*.ts)
# The plain layers mark their texts with KORVEX_TR_NOOP(context, text) (rules/Phrase.h); the
# menu table's Item, Check and Sub take their text first (app/MenuTable.h).
# No line numbers in the files: they would change with every edit of a source.
"$lupdate" -silent -locations none -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=KORVEX_TR_NOOP,QT_TR_NOOP+=Item,QT_TR_NOOP+=Check,QT_TR_NOOP+=Sub \
  -source-language en -I . \
  app view net platform game record rules \
  -ts "${files[@]}"
