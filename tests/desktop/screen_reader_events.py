#!/usr/bin/python3
"""What a screen reader hears from the running Zorvell, as AT-SPI events.

Usage: screen_reader_events.py <command> ...
  record LOG READY    writes every event of Zorvell that a screen reader speaks on
                      (focus, name and description changes) to
                      LOG, one JSON object a line; creates READY once it listens
  expect LOG FROM FIELD=REGEX...
                      waits until the last event after line FROM of LOG of the
                      type (and detail) given has all fields matching (whole
                      match); prints its description
  days                prints the names of today's cell and the next cell, a line each
  caption             prints the calendar caption's name
Exits with 1 and a message on standard error when an expected event does not come.
"""

import json
import re
import sys
import time

import pyatspi

from accessible_tree import WAIT_SECONDS, calendar_table, cells, children, fail, today_cell, wait_for

SPOKEN_EVENTS = ("focus:", "object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description")


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except (NotImplementedError, AttributeError):
        return ""


def describe(event):
    """The event as the screen reader receives it, with what its source reads."""
    source = event.source
    return {"type": event.type, "detail": event.detail1, "role": source.getRoleName(),
            "name": source.name, "description": source.description, "text": text_of(source)}


def record(log_path, ready_path):
    log = open(log_path, "a", buffering=1, encoding="utf-8")

    def on_event(event):
        try:
            if event.host_application.name != "Zorvell":
                return
            log.write(json.dumps(describe(event)) + "\n")
        except Exception as error:  # an object gone while its event was on the way
            log.write(json.dumps({"type": event.type, "error": str(error)}) + "\n")

    pyatspi.Registry.registerEventListener(on_event, *SPOKEN_EVENTS)
    open(ready_path, "w").close()
    pyatspi.Registry.start()


# The fields that pick the events a check is about; the other fields must match the
# last of them, as a screen reader speaks what it was told last.
SELECTING_FIELDS = ("type", "detail")


def matches(event, wanted):
    return all(re.fullmatch(pattern, str(event.get(field, "")), re.S)
               for field, pattern in wanted.items())


def expect(log_path, first_line, conditions):
    wanted = dict(condition.split("=", 1) for condition in conditions)
    selecting = {field: wanted[field] for field in SELECTING_FIELDS if field in wanted}
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8") as log:
            events = [json.loads(line) for line in log.readlines()[first_line:] if line.strip()]
        candidates = [event for event in events if matches(event, selecting)]
        if candidates and matches(candidates[-1], wanted):
            print(candidates[-1].get("description", ""))
            return
        time.sleep(0.2)
    heard = "\n  ".join(json.dumps(event) for event in events) or "nothing"
    fail("no event %s; heard:\n  %s" % (wanted, heard))


def days():
    table = wait_for("no calendar table in the accessibility tree", calendar_table)
    day_cells = cells(table)
    today = wait_for("no cell marked as today", lambda: today_cell(table))
    following = day_cells[[c.name for c in day_cells].index(today.name) + 1]
    print(today.name)
    print(following.name)


def caption():
    table = wait_for("no calendar table in the accessibility tree", calendar_table)
    print(children(table)[0].name)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "record" and len(sys.argv) == 4:
        record(sys.argv[2], sys.argv[3])
    elif command == "expect" and len(sys.argv) >= 5:
        expect(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
    elif command == "days":
        days()
    elif command == "caption":
        caption()
    else:
        fail(__doc__)


if __name__ == "__main__":
    main()
