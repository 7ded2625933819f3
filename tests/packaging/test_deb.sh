#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from a Release build,
# installed with dpkg -i, the installed program runs on a throw-away desktop, and
# dpkg -r leaves none of its files behind (test_release_package.sh lints it).
# Usage: test_deb.sh <source folder> <Release build folder>
# Needs root for dpkg (CI runs as root); skipped otherwise.
set -euo pipefail
source_dir=$1
build=$2
package=zorvell

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package with dpkg needs root (CI runs as root)"
    exit 77
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: $package is installed already; this test installs and removes it"
    exit 77
fi

source "$source_dir/tests/desktop/session.sh"
installed=0
remove_package()
{
    if [ "$installed" = 1 ]; then
        dpkg -r "$package" >/dev/null || true
    fi
    desktop_cleanup
}
trap remove_package EXIT

# The same Release folder as scripts/run, so a second run rebuilds little.
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORVELL_TESTS=OFF -DZORVELL_BENCH=OFF >/dev/null
cmake --build "$build" -j2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not make the package"
deb=$(ls "$build"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libqt6widgets6' || fail "the dependencies do not come from dpkg-shlibdeps: $depends"
echo "$depends" | grep -q 'libqt6network6' || fail "the sync module's libraries are not depended on: $depends"
pass "$(basename "$deb") built, depends on: $depends"

# Anything the package or the program leaves in the program's folder shows as newer than this.
stamp="$build/install-stamp"
touch "$stamp"
dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
installed=1
files=$(dpkg -L "$package")
for f in /usr/bin/zorvell /usr/share/applications/io.github.zorvell.Zorvell.desktop \
    /usr/share/metainfo/io.github.zorvell.Zorvell.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/zorvell.svg \
    /usr/share/icons/hicolor/16x16/apps/zorvell.png /usr/share/icons/hicolor/256x256/apps/zorvell.png \
    /usr/share/doc/zorvell/copyright; do
    [ -f "$f" ] || fail "$f is not installed"
done
desktop-file-validate /usr/share/applications/io.github.zorvell.Zorvell.desktop || fail "installed desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/io.github.zorvell.Zorvell.metainfo.xml >/dev/null ||
    fail "installed AppStream metadata"
pass "dpkg -i installed the program, its menu entry, metadata and icons"

# --version needs no display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/zorvell --version 2>&1) ||
    fail "/usr/bin/zorvell --version failed: $version"
[ "$version" = "Zorvell 2.1" ] || fail "--version printed: $version"
pass "/usr/bin/zorvell --version: $version"
[ -f /usr/share/man/man1/zorvell.1.gz ] || fail "the man page is not installed"

desktop_start
# A sync account, so that the program loads its sync module; nothing listens there.
mkdir -p "$XDG_CONFIG_HOME/Zorvell"
printf '<?xml version="1.0"?>\r\n<Settings>\r\n  <Zorvell><SyncUrl>http://127.0.0.1:9/notes/</SyncUrl></Zorvell>\r\n</Settings>\r\n' \
    >"$XDG_CONFIG_HOME/Zorvell/Zorvell.xml"
start_process /usr/bin/zorvell
app_pid=$LAST_PID
win=$(wait_for_window --class '^TTolvaneZorvellMainForm$') || fail "the installed program opened no calendar window"
wait_until grep -q ' /usr/lib/.*zorvell/zorvell-sync.so$' "/proc/$app_pid/maps" ||
    fail "the installed program did not load its sync module"
props=$(xprop -id "$win" _NET_WM_WINDOW_TYPE _NET_WM_ICON)
grep -q _NET_WM_WINDOW_TYPE_DESKTOP <<<"$props" || fail "not on the desktop layer"
grep -q 'Icon (128 x 128)' <<<"$props" || fail "the window has no icon"
kill "$app_pid"
wait_for_exit "$app_pid"
pass "the installed program shows its calendar on the desktop, with its icon, and loads its sync module"

dpkg -r "$package" >/dev/null || fail "dpkg -r failed"
installed=0
left=$(for f in $files; do [ -f "$f" ] || [ -L "$f" ] && echo "$f"; done || true)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"
[ ! -e /usr/share/doc/zorvell ] || fail "dpkg -r left /usr/share/doc/zorvell"
new=$(find /usr/bin -newer "$stamp" \( -type f -o -type l \) -print)
[ -z "$new" ] || fail "files left in /usr/bin (notes or settings beside the installed program?): $new"
status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
case "$status" in
"" | *not-installed) ;;
*) fail "after dpkg -r the package is still known: $status" ;;
esac
pass "dpkg -r removed every file"
