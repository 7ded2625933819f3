#!/usr/bin/env python3
"""The command line speaks the user's language: run the real program under
LANG=<language>, and every message it prints, results and errors, must be the
catalogue's translation with its placeholders filled in, and no English text of the
program may be left.

Usage: test_command_line.py <zorvell> <ts files...>
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PROGRAM = sys.argv[1]
LOCALES = {"de": "de_DE", "pl": "pl_PL", "fr": "fr_FR", "es": "es_ES", "he": "he_IL",
           "ar": "ar_EG"}
# The locale's own digits, which %Ln and %L1 give; the others use 0-9.
DIGITS = {"ar": "٠١٢٣٤٥٦٧٨٩"}


# The plural form Qt picks for n in each language (the order of numerusform entries).
def plural_form(language, n):
    if language == "pl":
        if n == 1:
            return 0
        return 1 if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 2
    if language == "fr":
        return 0 if n < 2 else 1
    if language == "ar":
        if n <= 2:
            return n
        return 3 if 3 <= n % 100 <= 10 else 4 if n % 100 >= 11 else 5
    return 0 if n == 1 else 1


class Catalogue:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.language = root.get("language")
        self.messages = {}
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text for form in translation.findall("numerusform")]
                self.messages[(name, message.findtext("source"))] = forms or translation.text

    def sources(self, context):
        return [source for (name, source) in self.messages if name == context]

    # A number as the locale writes it (%Ln, %L1).
    def local_number(self, number):
        digits = DIGITS.get(self.language)
        return str(number).translate(str.maketrans("0123456789", digits)) if digits else str(number)

    # The translation with %n and then %1, %2, ... filled in, as QString::arg does.
    def text(self, context, source, *args, n=None):
        translation = self.messages[(context, source)]
        if n is not None:
            translation = translation[plural_form(self.language, n)]
            translation = translation.replace("%Ln", self.local_number(n)).replace("%n", str(n))

        def argument(m):
            value = args[int(m.group(2)) - 1]
            return self.local_number(value) if m.group(1) and isinstance(value, int) else str(value)

        return re.sub(r"%(L?)(\d)", argument, translation)


def run(catalogue, home, *arguments):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("LANGUAGE", None)
    env.update(LANG=LOCALES[catalogue.language] + ".UTF-8", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    done = subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, text=True,
                          timeout=60)
    return done.returncode, done.stdout, done.stderr


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def one_line(text):
    return " ".join(text.split())


def notes_file(home, days):
    folder = os.path.join(home, ".config", "Zorvell")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "ZorvellEvents.xml")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0"?>\n<Events>\n  <Year value="2026">\n'
                '    <Month value="3">\n')
        for day in range(1, days + 1):
            f.write(f'      <Day value="{day}">Note {day}</Day>\n')
        f.write("    </Month>\n  </Year>\n</Events>\n")
    return path


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# The texts of a refused command line; every other text of TCommandLine is in the usage.
REFUSALS = {"Unexpected argument “%1”.", "--%1 needs a file name.",
            "Give at most one of --preferences, --about, --quit, --focus, --export and --import."}


def check_help(c, home):
    code, out, _ = run(c, home, "--help")
    check(code == 0, f"{c.language}: --help exit code {code}")
    flat = one_line(out)
    value = c.text("TCommandLine", "FILE")
    for source in set(c.sources("TCommandLine")) - REFUSALS - {"FILE"}:
        wanted = one_line(c.text("TCommandLine", source, value))
        check(wanted in flat, f"{c.language}: --help lacks {wanted!r}:\n{out}")
        english = one_line(source.replace("%1", "FILE"))
        check(english == wanted or english not in flat,
              f"{c.language}: --help still says {english!r}")


def check_refused(c, home):
    cases = [
        (["stray"], c.text("TCommandLine", "Unexpected argument “%1”.", "stray")),
        (["--about", "--quit"], c.text(
            "TCommandLine",
            "Give at most one of --preferences, --about, --quit, --focus, --export and --import.")),
        (["--export="], c.text("TCommandLine", "--%1 needs a file name.", "export")),
    ]
    for arguments, wanted in cases:
        code, _, err = run(c, home, *arguments)
        check(code == 2, f"{c.language}: {arguments} exit code {code}")
        check(err.startswith(f"zorvell: {wanted}\n"), f"{c.language}: {arguments} said {err!r}")
        check(c.text("TCommandLine", "Usage: zorvell [option]") in err,
              f"{c.language}: {arguments}: no translated usage after the error")
    # Qt's own refusal comes from Qt's catalogue.
    _, _, err = run(c, home, "--no-such-option")
    check("Unknown option" not in err, f"{c.language}: Qt's refusal is English: {err!r}")


def check_export(c, home):
    target = os.path.join(home, "out.ics")
    for days in (0, 1, 2, 5, 22):
        notes_file(home, days)
        code, out, err = run(c, home, "--export", target)
        if days == 1:
            wanted = c.text("TICalendarCommands", "1 note exported to “%1”.", target)
        else:
            wanted = c.text("TICalendarCommands", "%n notes exported to “%1”.", target, n=days)
        check(code == 0 and out == wanted + "\n",
              f"{c.language}: --export of {days} notes said {out!r} {err!r}, wanted {wanted!r}")
    # A folder that is not there: the system's reason, in the language too.
    missing = os.path.join(home, "no such folder", "out.ics")
    code, _, err = run(c, home, "--export", missing)
    pattern = re.escape(c.text("TICalendarTransfer", "Cannot export the notes to “%1”: %2.",
                               missing, "REASON")).replace("REASON", "(.+)")
    found = re.fullmatch("zorvell: " + pattern + "\n", err)
    check(code == 1 and found, f"{c.language}: a failed export said {err!r}")
    # The C library's catalogue translates it; it has none for some languages (he, ar).
    if found and os.path.exists(f"/usr/share/locale/{c.language}/LC_MESSAGES/libc.mo"):
        check("No such file" not in found.group(1), f"{c.language}: the system's reason is "
                                                     f"English: {err!r}")
    # A broken notes file: our own reason, with the line and the column.
    notes = notes_file(home, 1)
    write(notes, "<Events>\n  <Year></Yea>\n</Events>\n")
    code, _, err = run(c, home, "--export", target)
    reason = c.text("XMLFiles", "line %1, column %2 is not well-formed XML", 2, 11)
    wanted = c.text("TSimpleCalendarEvents", "Cannot read the notes file “%1”: %2.", notes, reason)
    check(code == 1 and err.startswith(f"zorvell: {wanted}\n"),
          f"{c.language}: a broken notes file said {err!r}, wanted {wanted!r}")


def check_import(c, home):
    notes_file(home, 0)
    ics = os.path.join(home, "in.ics")
    write(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
          "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20260302\r\nSUMMARY:A\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20260303\r\nSUMMARY:B\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:3\r\nSUMMARY:no date\r\nEND:VEVENT\r\n"
          "END:VCALENDAR\r\n")
    code, out, err = run(c, home, "--import", ics)
    wanted = " ".join([
        c.text("TICalendarTransfer", "%n notes added from “%1”.", ics, n=2),
        c.text("TICalendarTransfer", "1 event without a date was skipped."),
    ])
    check(code == 0 and out == wanted + "\n", f"{c.language}: --import said {out!r} {err!r}")
    # Imported again, both are there already.
    code, out, _ = run(c, home, "--import", ics)
    wanted = " ".join([
        c.text("TICalendarTransfer", "%n notes added from “%1”.", ics, n=0),
        c.text("TICalendarTransfer", "%n were already in their notes.", n=2),
        c.text("TICalendarTransfer", "1 event without a date was skipped."),
    ])
    check(code == 0 and out == wanted + "\n", f"{c.language}: --import again said {out!r}")
    for content, source in (
            ("hello", "Cannot import “%1”: it is not an iCalendar file."),
            ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
             "Cannot import “%1”: it holds no events.")):
        write(ics, content)
        code, _, err = run(c, home, "--import", ics)
        wanted = c.text("TICalendarTransfer", source, ics)
        check(code == 1 and err == f"zorvell: {wanted}\n", f"{c.language}: said {err!r}")


# What the start says when there is no display to show the calendar on.
def check_display(c, home):
    code, _, err = run(c, home)
    wanted = c.text("DisplayCheck",
                    "There is no display to show the calendar on: DISPLAY is not set.")
    check(code == 1 and err == f"zorvell: {wanted}\n", f"{c.language}: no display said {err!r}")
    # No X server listens on a display of this number.
    code, _, err = run(c, home, "-display", ":8765")
    wanted = c.text("DisplayCheck", "Cannot open the display “%1”.", ":8765")
    check(code == 1 and err == f"zorvell: {wanted}\n",
          f"{c.language}: a display that is not there said {err!r}")


catalogues = [Catalogue(path) for path in sys.argv[2:]]
for catalogue in catalogues:
    for step in (check_help, check_refused, check_export, check_import, check_display):
        with tempfile.TemporaryDirectory(prefix="zorvell-lang.") as home:
            step(catalogue, home)
    print(f"{'FAIL' if failures else 'ok'}: {catalogue.language}")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
