#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a window manager (tray
# icons and full-screen windows need one); both stop when the command ends,
# on failure too, and the command's exit status is this script's.
#   scripts/x-display.sh <command> [args...]
# scripts/test-env.sh runs the whole suite on one such display; a test that
# grabs the keyboard or sends input with XTest gets one of its own through
# this script (tavrin_add_test's OWN_DISPLAY), so it meets no other test's
# windows and runs beside them.
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 <command> [args...]" >&2; exit 2; }

xdir="$(mktemp -d "${TMPDIR:-/tmp}/tavrin-x.XXXXXX")"
xpids=()
stop_display() {
  local pid
  for pid in "${xpids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${xpids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$xdir"
}
trap stop_display EXIT INT TERM

exec 3>"$xdir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$xdir/xvfb.log" 2>&1 &
xpids+=($!)
for _ in $(seq 300); do
  [[ -s "$xdir/display" ]] && break
  sleep 0.1
done
exec 3>&-
[[ -s "$xdir/display" ]] || { echo "Xvfb did not start:"; cat "$xdir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$xdir/display")"
for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
icewm >"$xdir/icewm.log" 2>&1 &
xpids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# Not exec: the trap above must still stop what was started.
"$@"
