#!/bin/bash
# Root with a user's home (what "sudo -E zorvell" keeps): every file and folder the
# program makes or replaces in that home stays the user's, so the user's next start
# reads the notes root added and adds its own. With no display: the notes go in and out
# through iCalendar files.
# Usage: test_root_home.sh <zorvell>
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }
[ "$(id -u)" = 0 ] || { echo "skipped: only root can write into another user's home"; exit 77; }

user=65534
dir=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-root-home.XXXXXX")
trap 'rm -rf "$dir"' EXIT
# The user reaches the program, the calendars and the home through the test's folder.
chmod 755 "$dir"
install -m 755 "$1" "$dir/zorvell"
install -d -m 700 -o "$user" -g "$user" "$dir/home"
# The sanitizers' suppressions, where the user can read them.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
    install -m 644 "${BASH_REMATCH[1]}" "$dir/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$dir/lsan.supp}
fi

calendar() # <file> <yyyymmdd> <summary>
{
    printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Zorvell//Test//EN BEGIN:VEVENT \
        "UID:$2@zorvell.test" DTSTAMP:20260101T000000Z "DTSTART;VALUE=DATE:$2" "SUMMARY:$3" \
        END:VEVENT END:VCALENDAR >"$1"
    chmod 644 "$1"
}
as_root() { env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
    -u XDG_RUNTIME_DIR HOME="$dir/home" DBUS_SESSION_BUS_ADDRESS=disabled: "$@"; }
as_user() { as_root setpriv --reuid="$user" --regid="$user" --clear-groups "$@"; }
not_the_users() { find "$dir/home" \( ! -user "$user" -o ! -group "$user" \) -printf '%p %u:%g\n'; }

calendar "$dir/root.ics" 20270302 "Dentist"
calendar "$dir/user.ics" 20270303 "Party"
calendar "$dir/later.ics" 20270304 "Train"

out=$(as_root "$dir/zorvell" --import "$dir/root.ics" 2>&1) || fail "root's import failed: $out"
notes="$dir/home/.config/Zorvell/ZorvellEvents.xml"
[ -f "$notes" ] || fail "no notes file at $notes: $(find "$dir/home")"
[ -z "$(not_the_users)" ] || fail "root left files of its own in the user's home: $(not_the_users)"
pass "root's import made the config folders and the notes file, all the user's"

out=$(as_user "$dir/zorvell" --import "$dir/user.ics" 2>&1) || fail "the user's import failed: $out"
out=$(as_user "$dir/zorvell" --export "$dir/home/both.ics" 2>&1) || fail "the user's export failed: $out"
grep -q '^SUMMARY:Dentist' "$dir/home/both.ics" && grep -q '^SUMMARY:Party' "$dir/home/both.ics" ||
    fail "the user's export lacks a note: $(cat "$dir/home/both.ics")"
pass "the user's next start reads root's note and adds its own"

chmod 600 "$notes"
out=$(as_root "$dir/zorvell" --import "$dir/later.ics" 2>&1) || fail "root's second import failed: $out"
[ "$(stat -c '%u:%g %a' "$notes")" = "$user:$user 600" ] ||
    fail "root's save made the notes file $(stat -c '%U:%G %a' "$notes")"
[ -z "$(not_the_users)" ] || fail "root left files of its own in the user's home: $(not_the_users)"
out=$(as_user "$dir/zorvell" --export "$dir/home/all.ics" 2>&1) || fail "the user's last export failed: $out"
[ "$(grep -c '^SUMMARY:' "$dir/home/all.ics")" = 3 ] || fail "notes lost: $(cat "$dir/home/all.ics")"
pass "a file root replaces keeps its owner and mode, and nothing is lost"
