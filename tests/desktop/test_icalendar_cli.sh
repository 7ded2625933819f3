#!/bin/bash
# zorvell --export and --import with no display at all: notes exported from one
# copy's notes file and imported into another copy's empty one give the same
# file byte for byte; bad input is reported and changes nothing.
# Usage: test_icalendar_cli.sh <zorvell>
set -euo pipefail
dir=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-ical.XXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# Each copy keeps its notes file beside it; nothing reaches a display or a bus.
mkdir -p "$dir/from" "$dir/to" "$dir/home"
cp "$1" "$dir/from/zorvell"
cp "$1" "$dir/to/zorvell"
# A settings file beside a copy makes it portable, so its notes file is beside it too.
touch "$dir/to/Zorvell.xml"
run() { env -u DISPLAY -u WAYLAND_DISPLAY HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$@"; }

# As the program writes it: CR LF, escaped markup, several lines, non-ASCII, days
# out of date order.
printf '%s\r\n' '<?xml version="1.0"?>' '<Events>' '  <Year value="2027">' \
    '    <Month value="3">' '      <Day value="2">Dentist' 'at 9; bring "forms", card</Day>' \
    '    </Month>' '  </Year>' '  <Year value="2008">' '    <Month value="11">' \
    '      <Day value="15">&lt;b&gt;Zoë&lt;/b&gt; — 東京 \ back</Day>' \
    '      <Day value="1">Party</Day>' '    </Month>' '  </Year>' '</Events>' >"$dir/from/ZorvellEvents.xml"

out=$(run "$dir/from/zorvell" --export "$dir/notes.ics") || fail "--export failed: $out"
[ "$out" = "3 notes exported to “$dir/notes.ics”." ] || fail "--export said: $out"
grep -q '^DTSTART;VALUE=DATE:20081115' "$dir/notes.ics" || fail "no all-day event: $(cat "$dir/notes.ics")"
pass "--export wrote three all-day events without a display"

out=$(run "$dir/to/zorvell" --import "$dir/notes.ics") || fail "--import failed: $out"
[ "$out" = "3 notes added from “$dir/notes.ics”." ] || fail "--import said: $out"
# The export gave the source its identifier, which the UIDs carry.
grep -q '^<Events id="[0-9a-f-]\{36\}">' "$dir/from/ZorvellEvents.xml" || fail "no identifier kept"
sed 's/^<Events id="[^"]*">/<Events>/' "$dir/from/ZorvellEvents.xml" >"$dir/from.xml"
cmp "$dir/from.xml" "$dir/to/ZorvellEvents.xml" ||
    fail "the imported notes file differs: $(diff <(cat -A "$dir/from.xml") <(cat -A "$dir/to/ZorvellEvents.xml"))"
pass "export then import gives the same notes file byte for byte, less the identifier"

printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n' >"$dir/empty.ics"
cp "$dir/to/ZorvellEvents.xml" "$dir/before.xml"
if err=$(run "$dir/to/zorvell" --import "$dir/empty.ics" 2>&1); then
    fail "a calendar without events was accepted: $err"
fi
[ "$err" = "zorvell: Cannot import “$dir/empty.ics”: it holds no events." ] || fail "said: $err"
cmp -s "$dir/before.xml" "$dir/to/ZorvellEvents.xml" || fail "a refused import changed the notes"
pass "a file without events is refused by name and reason, notes unchanged"
