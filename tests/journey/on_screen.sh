#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a real X screen of the given size with a window manager, as a
# person's desktop would be: on_screen.sh WIDTHxHEIGHT command args...
# The window manager keeps a task bar's height free at the bottom of the screen. Without
# Xvfb the test runs on the offscreen platform at the same size.
set -u
size="$1"
shift
here="$(cd "$(dirname "$0")" && pwd)"
width="${size%x*}"
height="${size#*x}"

if ! command -v Xvfb >/dev/null 2>&1; then
  config="$(mktemp)"
  printf '{"screens":[{"name":"screen","x":0,"y":0,"width":%s,"height":%s,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}' \
    "$width" "$height" >"$config"
  QT_QPA_PLATFORM="offscreen:configfile=$config" "$@"
  rc=$?
  rm -f "$config"
  exit $rc
fi

displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
display=":$(head -n1 "$displayfile")"
rm -f "$displayfile"
export DISPLAY="$display"

wm=""
if command -v openbox >/dev/null 2>&1; then
  openbox --config-file "$here/openbox-rc.xml" >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi

QT_QPA_PLATFORM=xcb "$@"
rc=$?

[ -n "$wm" ] && kill "$wm" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait 2>/dev/null
exit $rc
