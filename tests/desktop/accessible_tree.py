#!/usr/bin/python3
"""Reads the running Zorvell through AT-SPI, as a screen reader would.

Usage: accessible_tree.py <check> [argument]
  calendar        the calendar is a table of 42 named day cells, today among them;
                  prints the centre of today's cell in screen coordinates
  note TEXT       today's cell is described by TEXT
  buttons         the month buttons press: the caption moves a month and back
  preferences     every control of the Preferences dialog has a name that is
                  not its value
  list NAME KEY   the Preferences list NAME, which has the focus, reports a change
                  when KEY (an xdotool key) changes its item; prints its value as
                  a screen reader reads it (the list's text), its number, and the
                  item selected in its list, whose focus Orca follows
  text TEXT       the Preferences dialog shows TEXT (a label's, as a screen reader
                  reads it)
Exits with 1 and a message on standard error when a check fails.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    """Polls probe until it gives a true value, which is returned."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under us while the program works
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.2)


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible):
    for child in children(accessible):
        if child is None:
            continue
        yield child
        # The day cells of the preview, the items of the lists: not controls of their own.
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX):
            yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next(app for app in children(desktop) if app is not None and app.name == "Zorvell")


def calendar_table():
    """The table of the calendar window (not of a dialog's preview)."""
    for window in children(application()):
        if window.getRole() == pyatspi.ROLE_DIALOG:
            continue
        for accessible in descendants(window):
            if accessible.getRole() == pyatspi.ROLE_TABLE:
                return accessible
    return None


def cells(table):
    return [c for c in children(table) if c.getRole() == pyatspi.ROLE_TABLE_CELL]


def today_cell(table):
    today = [c for c in cells(table) if c.getState().contains(pyatspi.STATE_ACTIVE)]
    return today[0] if len(today) == 1 else None


def button(table, name):
    return next(c for c in children(table) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == name)


def check_calendar():
    table = wait_for("no calendar table in the accessibility tree", calendar_table)
    day_cells = cells(table)
    if len(day_cells) != 42:
        fail("the calendar has %d cells, not 42" % len(day_cells))
    unnamed = [i for i, c in enumerate(day_cells) if not c.name.strip()]
    if unnamed:
        fail("cells without a name: %s" % unnamed)
    if len(set(c.name for c in day_cells)) != 42:
        fail("two cells share a name")
    table_interface = table.queryTable()
    if (table_interface.nRows, table_interface.nColumns) != (6, 7):
        fail("the table has %d x %d cells" % (table_interface.nRows, table_interface.nColumns))
    today = today_cell(table)
    if today is None:
        fail("no single cell is marked as today")
    if str(time.localtime().tm_year) not in today.name:
        fail("today's cell is named %r" % today.name)
    if today.description != "no note":
        fail("today's cell is described as %r before any note" % today.description)
    x, y, width, height = today.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if width <= 0 or height <= 0:
        fail("today's cell has no place on the screen")
    print(x + width // 2, y + height // 2)


def check_note(text):
    table = wait_for("no calendar table in the accessibility tree", calendar_table)
    wait_for("today's cell is not described by the note %r (it reads %r)"
             % (text, today_cell(table).description),
             lambda: today_cell(table).description == text)


def check_buttons():
    table = wait_for("no calendar table in the accessibility tree", calendar_table)
    caption = children(table)[0]
    shown = caption.name
    first_cell = cells(table)[10].name
    for name in ("Next month", "Previous month"):
        action = button(table, name).queryAction()
        if action.getName(0) != "Press":
            fail("%s offers %r, not Press" % (name, action.getName(0)))
    button(table, "Next month").queryAction().doAction(0)
    wait_for("Next month left the caption at %r" % shown, lambda: caption.name != shown)
    if cells(table)[10].name == first_cell:
        fail("the cells did not follow the month")
    button(table, "Previous month").queryAction().doAction(0)
    wait_for("Previous month did not come back to %r" % shown, lambda: caption.name == shown)


CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_PAGE_TAB,
}


def values_of(accessible):
    """What the control holds: its text, its number, or its selected item."""
    values = set()
    try:
        text = accessible.queryText()
        values.add(text.getText(0, -1))
    except NotImplementedError:
        pass
    try:
        number = accessible.queryValue().currentValue
        values.update({str(number), str(int(number))})
    except NotImplementedError:
        pass
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX and accessible.childCount:
        items = accessible.getChildAtIndex(0)
        try:
            selection = items.querySelection()
            values.update(selection.getSelectedChild(i).name
                          for i in range(selection.nSelectedChildren))
        except NotImplementedError:
            values.update(item.name for item in children(items))
    return values


def preferences_dialog():
    return wait_for("no Preferences dialog in the accessibility tree", lambda: next(
        w for w in children(application()) if w.getRole() == pyatspi.ROLE_DIALOG and w.name == "Preferences"))


def check_preferences():
    dialog = preferences_dialog()
    controls = [a for a in descendants(dialog) if a.getRole() in CONTROL_ROLES]
    bad = []
    for control in controls:
        values = values_of(control)
        if not control.name.strip() or control.name in values:
            bad.append("%s %r (value %s)" % (control.getRoleName(), control.name, sorted(values)))
    if bad:
        fail("controls without a name of their own: " + "; ".join(bad))
    names = {c.name for c in controls}
    expected = {"Left", "Top", "Calendar preview: click an area to change its colour",
                "First day of week", "First weekend day", "Second weekend day", "Colour",
                "OK", "Cancel", "Preview"}
    if not expected <= names:
        fail("missing controls: %s" % sorted(expected - names))
    print(len(controls))


def check_text(text):
    dialog = preferences_dialog()
    wait_for("Preferences does not show %r" % text,
             lambda: any(a.name == text for a in descendants(dialog)))


def value_of_list(combo):
    """The text and the number of a closed list: Orca reads a list without a selection
    interface (none in Qt 6.4) by its text."""
    text = combo.queryText()
    return text.getText(0, text.characterCount), int(combo.queryValue().currentValue)


def check_list(name, key):
    dialog = preferences_dialog()
    combo = wait_for("no list named %r" % name, lambda: next(
        a for a in descendants(dialog) if a.getRole() == pyatspi.ROLE_COMBO_BOX and a.name == name))
    wait_for("the list %r has no focus" % name,
             lambda: combo.getState().contains(pyatspi.STATE_FOCUSED))
    before = value_of_list(combo)
    changes = []

    def record(event):
        if event.source.getRole() == pyatspi.ROLE_COMBO_BOX and event.source.name == name:
            changes.append(event.type)

    def press():
        subprocess.run(["xdotool", "key", key], check=True)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    events = ("object:selection-changed", "object:property-change:accessible-name",
              "object:property-change:accessible-value")
    pyatspi.Registry.registerEventListener(record, *events)
    GLib.timeout_add(300, press)
    GLib.timeout_add(3000, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(record, *events)
    if not changes:
        fail("the list %r told no change when %s changed its item" % (name, key))
    after = wait_for("the list %r kept its value %r" % (name, before),
                     lambda: (lambda value: value if value != before else None)(value_of_list(combo)))
    rows = [row.name for row in children(combo.getChildAtIndex(0))
            if row.getState().contains(pyatspi.STATE_SELECTED)]
    print("%s %d %s" % (after + (",".join(rows),)))


def main():
    check = sys.argv[1] if len(sys.argv) > 1 else ""
    if check == "calendar":
        check_calendar()
    elif check == "note" and len(sys.argv) == 3:
        check_note(sys.argv[2])
    elif check == "buttons":
        check_buttons()
    elif check == "preferences":
        check_preferences()
    elif check == "text" and len(sys.argv) == 3:
        check_text(sys.argv[2])
    elif check == "list" and len(sys.argv) == 4:
        check_list(sys.argv[2], sys.argv[3])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main()
