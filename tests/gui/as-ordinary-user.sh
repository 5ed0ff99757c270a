#!/usr/bin/env bash
# Runs a GUI test as an ordinary user when started as root (CI and scripts/test run as root): the
# station map's QtWebEngine keeps Chromium's sandbox on for such a user, and the map must work there
# too. Run from the build folder; the test, its translations, resources and the map's plugin are
# copied where the user can read them, and it gets an X server of its own. As anyone but root it just runs the test.
#   as-ordinary-user.sh TEST [ARGUMENTS...]
set -euo pipefail
test=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$test" "$@"
fi
user=orvalis-test
id "$user" > /dev/null 2>&1 || useradd --create-home --shell /usr/sbin/nologin "$user"
work=$(mktemp -d /tmp/orvalis-user-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$test" "$work/"
cp -r lang resource "$work/"
[ -d plugins ] && cp -r plugins "$work/"
# The sanitizers' settings go along, with a copy of the leak suppressions the user can read.
lsan=${LSAN_OPTIONS:-}
if [[ $lsan =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/leaks.supp"
    lsan=${lsan/${BASH_REMATCH[1]}/$work/leaks.supp}
fi
chown -R "$user:" "$work"
chmod 755 "$work"
cd "$work"
home=$(getent passwd "$user" | cut -d: -f6)
runuser -u "$user" -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION="${QT_XCB_GL_INTEGRATION:-}" ORVALIS_SERVICE_URL= ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="$lsan" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "./$(basename "$test")" "$@"
