#!/usr/bin/env bash
# Fails when a translation is behind the sources: a text of the sources that a .ts file lacks or
# leaves unfinished or empty, an entry whose text has left the sources, or a translation whose
# placeholders (%1) or accelerator (&) differ from its source's. The files themselves are left
# alone: lupdate runs on copies. Run by ctest; LUPDATE names lupdate when it is not on the path.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/korvex_*.ts "$work/"
bash scripts/update-translations.sh "$work"/korvex_*.ts
python3 - "$work"/korvex_*.ts <<'PY'
import os, re, sys
import xml.etree.ElementTree as ET

def marks(text):
    accel = len(re.findall(r"&(?!&)", text.replace("&&", "")))
    return sorted(set(re.findall(r"%\d", text))), accel

problems = []
for path in sys.argv[1:]:
    name = os.path.basename(path)
    for context in ET.parse(path).getroot().iter("context"):
        ctx = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            tr = message.find("translation")
            kind = tr.get("type", "") if tr is not None else "missing"
            text = (tr.text or "") if tr is not None else ""
            if kind in ("vanished", "obsolete"):
                why = "no longer in the sources (remove the entry)"
            elif kind == "unfinished":
                why = "not translated yet" if not text else "translated but marked unfinished"
            elif not text.strip():
                why = "the translation is empty"
            elif marks(source) != marks(text):
                why = "placeholders (%N) or accelerator (&) differ from the source"
            else:
                continue
            problems.append(f"  {name} [{ctx}] {source!r}: {why}")
if problems:
    print("The translations do not match the texts of the sources:")
    print("\n".join(problems))
    print("To fix: run scripts/update-translations.sh, translate each text listed in "
          "translations/korvex_*.ts (linguist, or any editor: fill <translation> and drop "
          'type="unfinished"), remove vanished entries, and run this check again.')
    sys.exit(1)
print("All texts of the sources are translated.")
PY
