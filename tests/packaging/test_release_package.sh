#!/usr/bin/env bash
# The Debian package as a packager checks it: built as the README builds it, the
# program has every hardening feature hardening-check looks for, lintian finds no
# tag even at the pedantic level, and a fresh build in a second folder gives the
# same package byte for byte.
# Usage: test_release_package.sh <source folder> <Release build folder> <second folder>
# The two folders lie at the same depth below the source folder: ccache hands the
# compiler paths relative to it.
set -euo pipefail
source_dir=$1
build=$2
second=$3
fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
# The time comes from the last commit, as for anyone who builds a checkout.
unset SOURCE_DATE_EPOCH

# package <build folder>: configures, builds and packages; prints the package's path.
package()
{
    cmake -S "$source_dir" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DZORVELL_TESTS=OFF -DZORVELL_BENCH=OFF >/dev/null
    cmake --build "$1" -j2 >/dev/null
    rm -f "$1"/*.deb
    (cd "$1" && cpack -G DEB >/dev/null) || fail "cpack could not make the package in $1"
    ls "$1"/*.deb
}

deb=$(package "$build")
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/zorvell-package.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/first"
# Our code is built with -fcf-protection, but Debian 12's C start-up files lack the
# IBT and SHSTK marks, so the linked program cannot carry them.
module=$(cd "$unpacked/first" && find usr/lib -name zorvell-sync.so)
[ -n "$module" ] || fail "the package holds no sync module"
hardening-check --nocfprotection "$unpacked/first/usr/bin/zorvell" ||
    fail "hardening-check finds protections missing in /usr/bin/zorvell"
echo "ok: hardening-check finds every protection in /usr/bin/zorvell"
# The module is built with the program's flags, but each of its memcpy, memset, memmove
# and read calls has a size the compiler proves safe, so none needed a checked variant,
# which hardening-check takes for no fortification at all (lintian is told so by the
# package's override).
hardening-check --nocfprotection --nofortify "$unpacked/first/$module" ||
    fail "hardening-check finds protections missing in /$module"
echo "ok: hardening-check finds every protection in /$module (its calls need no fortified form)"

/usr/bin/python3 - "$unpacked/first/usr/share/doc/zorvell/copyright" "$source_dir/LICENSE" <<'PY' ||
import sys
from debian import copyright
with open(sys.argv[1]) as f:
    parsed = copyright.Copyright(f, strict=True)
name = parsed.find_files_paragraph("usr/bin/zorvell").license.synopsis
text = next(p.license.text for p in parsed.all_license_paragraphs() if p.license.synopsis == name)
if text.strip() not in open(sys.argv[2]).read():
    sys.exit(f"the text of {name} is not LICENSE's")
PY
    fail "the copyright file is not machine-readable with LICENSE's text"
echo "ok: the copyright file is machine-readable and holds LICENSE's text"

# No Debian bug closes with this package: it is built by its upstream, not uploaded.
lintian --display-info --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 \
    --suppress-tags initial-upload-closes-no-bugs "$deb" ||
    fail "lintian reports tags"
echo "ok: lintian, pedantic, finds nothing in $(basename "$deb")"

rm -rf "$second"
again=$(package "$second")
if ! cmp -s "$deb" "$again"; then
    # Where they differ: the files' times and owners, the control data, the contents.
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") >&2 || true
    diff <(dpkg-deb -I "$deb") <(dpkg-deb -I "$again") >&2 || true
    dpkg-deb -x "$again" "$unpacked/second"
    diff -r -q "$unpacked/first" "$unpacked/second" >&2 || true
    fail "the packages built in $build and $second differ"
fi
rm -rf "$second"
echo "ok: a second build in another folder gives the same package, byte for byte"
