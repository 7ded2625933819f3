#!/usr/bin/env bash
# Every interface text in the sources has a finished translation in every
# catalogue: lupdate, run on copies of the .ts files exactly as the
# update_translations target runs it, must leave nothing unfinished.
# Usage: test_complete.sh <lupdate> <lupdate inputs...> -- <ts files...>
set -euo pipefail
lupdate=$1
shift
inputs=()
while [ "$1" != "--" ]; do
    inputs+=("$1")
    shift
done
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none "${inputs[@]}" -ts "${copies[@]}"

status=0
for copy in "${copies[@]}"; do
    # A message whose translation is unfinished: print its source text.
    missing=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        # A text with %n has one form for each plural of the language.
        texts = [translation.text or ""] + [form.text or "" for form in translation.findall("numerusform")]
        if translation.get("type") == "unfinished" or not any(text.strip() for text in texts):
            if translation.get("type") not in ("vanished", "obsolete"):
                print(f'{context.findtext("name")}: {message.findtext("source")}')
PY
)
    if [ -n "$missing" ]; then
        echo "FAIL: $(basename "$copy") has no finished translation for:" >&2
        echo "$missing" | sed 's/^/  /' >&2
        status=1
    else
        echo "ok: $(basename "$copy") translates every text"
    fi
done
[ $status -eq 0 ] || echo "Run 'cmake --build <build folder> --target update_translations' and translate them." >&2
exit $status
