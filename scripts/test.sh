#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, starts what the tests need
# (a virtual X server with a window manager, a PulseAudio null sink) and runs
# the whole suite, then the benchmarks. Everything started here is stopped on
# exit, on failure too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"

builddir="$top/build-test"
configure_and_build "$builddir" all -- -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_BUILD_TESTS=ON -DTAVRIN_BUILD_BENCH=OFF

rundir="$(mktemp -d "${TMPDIR:-/tmp}/tavrin-test.XXXXXX")"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n "${PULSE_RUNTIME_PATH:-}" ]]; then
    pulseaudio --kill 2>/dev/null || true
    for _ in $(seq 50); do pulseaudio --check 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$rundir"
}
trap cleanup EXIT INT TERM

# Virtual X server on a free display, and a window manager on it (tray icons
# and full-screen windows need one).
exec 3>"$rundir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$rundir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$rundir/display" ]] && break
  sleep 0.1
done
exec 3>&-
[[ -s "$rundir/display" ]] || { echo "Xvfb did not start:"; cat "$rundir/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$rundir/display")"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
icewm >"$rundir/icewm.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# A sound server with a null sink: the music-rhythm capture reads its monitor.
export PULSE_RUNTIME_PATH="$rundir/pulse"
mkdir -p "$PULSE_RUNTIME_PATH"
if pulseaudio --daemonize=yes --exit-idle-time=-1 \
     --load="module-null-sink sink_name=tavrin_null" >"$rundir/pulse.log" 2>&1; then
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
else
  echo "PulseAudio did not start; tests that need it will skip." >&2
  unset PULSE_RUNTIME_PATH
fi

cd "$builddir"
ctest --output-on-failure -j "$jobs" --timeout 300 "$@"

if [[ "${TAVRIN_SKIP_BENCH:-0}" != "1" ]]; then
  "$top/scripts/bench.sh"
fi
