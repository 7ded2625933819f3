"""A second CalDAV client for the sync tests: python3-caldav changing the collection.

    caldav_peer.py <calendar url> <user> <password> <command> [arguments]

    mkcalendar                    creates the calendar
    list                          prints the events as JSON: uid, summary, description,
                                  start ("2026-12-16" or a date and time), href
    put <ics text>                stores an event
    edit <uid> <text>             sets the event's description and summary to text
    delete <uid>                  deletes the event
"""
import json
import sys
from urllib.parse import urlparse

import caldav


def main():
    url, user, password, command, *rest = sys.argv[1:]
    parsed = urlparse(url)
    client = caldav.DAVClient(url=f"{parsed.scheme}://{parsed.netloc}/", username=user,
                              password=password)
    if command == "mkcalendar":
        parent, name = parsed.path.rstrip("/").rsplit("/", 1)
        principal = client.principal()
        principal.make_calendar(name=name, cal_id=name)
        return
    calendar = caldav.Calendar(client=client, url=url)
    if command == "list":
        events = []
        for event in calendar.events():
            component = event.icalendar_instance.walk("VEVENT")[0]
            start = component.get("dtstart")
            events.append({
                "uid": str(component.get("uid")),
                "summary": str(component.get("summary", "")),
                "description": str(component.get("description", "")),
                "start": start.dt.isoformat() if start else "",
                "href": str(event.url.path),
            })
        print(json.dumps(sorted(events, key=lambda e: (e["start"], e["uid"]))))
    elif command == "put":
        calendar.save_event(rest[0])
    elif command in ("edit", "delete"):
        event = calendar.event_by_uid(rest[0])
        if command == "delete":
            event.delete()
            return
        component = event.icalendar_instance.walk("VEVENT")[0]
        component["description"] = rest[1]
        component["summary"] = rest[1].splitlines()[0]
        event.save()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
