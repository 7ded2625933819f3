#!/usr/bin/env bash
# Other programs writing the notes file while the calendar runs: an editor writing in
# place, sed -i, a sync tool renaming a file over it, and git checkout. Each time, a
# note typed in the calendar meanwhile and the other program's change are both in the
# file afterwards; the same day changed on both sides keeps both texts, the calendar's
# first, told once; a change on disk alone shows on the calendar within a second without
# a save; a file that cannot be read is left as it is and told once.
# Usage: test_other_writers.sh <zorvell>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/dialogs_helpers.sh"

desktop_start
app=$(install_zorvell "$1")
source "$(dirname "$0")/notes_helpers.sh"
folder=$(dirname "$notes")

start_calendar
# The first note makes the file.
type_note "first note"
click_desktop
wait_until gone "$editor" || fail "the editor stayed open after a click elsewhere"
wait_until grep -q "first note" "$notes" || fail "the first note was not saved"

# A note of another program, for a year of its own (2031 to 2034) named by the way it was
# written.
other_year()
{
    echo "<Year value=\"203$1\"><Month value=\"1\"><Day value=\"1\">written by $2</Day></Month></Year>"
}

in_place()
{
    local content
    content=$(sed "s|</Events>|$(other_year 1 "an editor in place")</Events>|" "$notes")
    printf '%s\n' "$content" >"$notes"
}

sed_in_place()
{
    sed -i "s|</Events>|$(other_year 2 "sed -i")</Events>|" "$notes"
}

rename_over()
{
    sed "s|</Events>|$(other_year 3 "a sync tool")</Events>|" "$notes" >"$folder/.syncing.tmp"
    mv -f "$folder/.syncing.tmp" "$notes"
}

# A commit made elsewhere lands in the index, then git checkout writes it out.
git_checkout()
{
    local blob
    git -C "$folder" add ZorvellEvents.xml
    git -C "$folder" -c user.name=t -c user.email=t@localhost commit -qm "as it was"
    blob=$(sed "s|</Events>|$(other_year 4 "git checkout")</Events>|" "$notes" |
        git -C "$folder" hash-object -w --stdin)
    git -C "$folder" update-index --cacheinfo "100644,$blob,ZorvellEvents.xml"
    git -C "$folder" -c user.name=t -c user.email=t@localhost commit -qm "from elsewhere"
    git -C "$folder" checkout -- ZorvellEvents.xml
}
git -C "$folder" init -q

declare -A writer=([in_place]="an editor in place" [sed_in_place]="sed -i"
    [rename_over]="a sync tool" [git_checkout]="git checkout")
for way in in_place sed_in_place rename_over git_checkout; do
    # Typed before the other program writes and saved after it: the editor keeps its text.
    type_note " typed during $way"
    "$way"
    sleep 0.5
    click_desktop
    wait_until gone "$editor" || fail "$way: the editor stayed open after a click elsewhere"
    wait_until grep -q "typed during $way" "$notes" || fail "$way: the typed note was not saved"
    grep -q "written by ${writer[$way]}" "$notes" || fail "$way: the other program's change was lost"
    pass "$way: the other program's change and the typed note are both in the file"
done
for way in "${!writer[@]}"; do
    grep -q "written by ${writer[$way]}" "$notes" || fail "the change of $way was lost later"
done
grep -q "first note" "$notes" || fail "the first note was lost"
pass "every change of the four ways and every typed note stayed"

# The same day on both sides: both texts stay, the calendar's first, and that is told once.
type_note " ours-side"
sed -i "s|typed during git_checkout|typed during git_checkout, disk-side|" "$notes"
sleep 0.5
click_desktop
wait_until gone "$editor" || fail "the editor stayed open after a click elsewhere"
wait_until grep -q "ours-side" "$notes" || fail "the note typed on the same day was lost"
/usr/bin/python3 - "$notes" <<'PY' || fail "the same day does not hold both texts, the calendar's first: $(cat "$notes")"
import sys, xml.etree.ElementTree as ET
for day in ET.parse(sys.argv[1]).iter("Day"):
    text = day.text or ""
    if "ours-side" in text:
        ours, disk = text.index("ours-side"), text.find("disk-side")
        sys.exit(0 if 0 <= ours < disk else 1)
sys.exit(1)
PY
[ "$(grep -c "changed both here" "$APP_LOG")" = 1 ] ||
    fail "the merge of the same day was not told exactly once: $(cat "$APP_LOG")"
pass "the same day changed on both sides keeps both texts, the calendar's first, told once"

# A change on disk alone shows without a save: the middle day loses its note box.
read -r mx my mw mh < <(window_geometry "$main")
day_x=$((mx + mw / 2))
day_y=$((my + mh * 62 / 100))
xdotool mousemove 40 300
screenshot "$TEST_DIR/before.png"
has_colour_near "$TEST_DIR/before.png" "$day_x" "$day_y" ff0000 || fail "the noted day shows no note box"
/usr/bin/python3 - "$notes" <<'PY'
import sys, xml.etree.ElementTree as ET
tree = ET.parse(sys.argv[1])
for month in tree.iter("Month"):
    for day in list(month):
        if "ours-side" in (day.text or ""):
            month.remove(day)
tree.write(sys.argv[1] + ".new", xml_declaration=True, encoding="utf-8")
PY
mv -f "$notes.new" "$notes"
cp "$notes" "$TEST_DIR/removed.xml"
started=$(date +%s%N)
box_gone()
{
    screenshot "$TEST_DIR/after.png"
    ! has_colour_near "$TEST_DIR/after.png" "$day_x" "$day_y" ff0000
}
WAIT_SECONDS=10 wait_until box_gone || fail "the note removed on disk still shows"
took=$((($(date +%s%N) - started) / 1000000))
sleep 1
cmp -s "$notes" "$TEST_DIR/removed.xml" || fail "a change on disk alone was written back"
pass "a note removed on disk left the calendar after $took ms, and nothing was written back"

# A file that cannot be read is left as it is and told once, and the notes stay.
printf '<Events><Year value="2030">' >"$notes"
sleep 1
printf '<Events><Year value="2030">' >"$notes"
sleep 1
[ "$(cat "$notes")" = '<Events><Year value="2030">' ] || fail "the unreadable file was written"
[ "$(grep -c "Cannot read the notes file" "$APP_LOG")" = 1 ] ||
    fail "the unreadable file was not told exactly once: $(cat "$APP_LOG")"
cp "$TEST_DIR/removed.xml" "$notes"
type_note " after the repair"
click_desktop
wait_until grep -q "after the repair" "$notes" || fail "the note typed after the repair was not saved"
grep -q "written by a sync tool" "$notes" || fail "the repaired file lost its notes"
pass "an unreadable file was left alone and told once; after its repair notes are saved again"
