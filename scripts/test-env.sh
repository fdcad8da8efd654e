#!/usr/bin/env bash
# Runs a command inside what the tests need: a virtual X server on a free
# display with a window manager (scripts/x-display.sh) and a PulseAudio null
# sink (the music-rhythm capture reads its monitor).
# Everything started here is stopped when the command ends, on failure too.
#   scripts/test-env.sh ctest --test-dir build-test -R tst_customkeys_x11
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 <command> [args...]" >&2; exit 2; }

rundir="$(mktemp -d "${TMPDIR:-/tmp}/tavrin-test.XXXXXX")"
cleanup() {
  if [[ -n "${PULSE_RUNTIME_PATH:-}" ]]; then
    pulseaudio --kill 2>/dev/null || true
    for _ in $(seq 50); do pulseaudio --check 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$rundir"
}
trap cleanup EXIT INT TERM

export PULSE_RUNTIME_PATH="$rundir/pulse"
mkdir -p "$PULSE_RUNTIME_PATH"
if pulseaudio --daemonize=yes --exit-idle-time=-1 \
     --load="module-null-sink sink_name=tavrin_null" >"$rundir/pulse.log" 2>&1; then
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
else
  echo "PulseAudio did not start; tests that need it will skip." >&2
  unset PULSE_RUNTIME_PATH
fi

# Not exec: the trap above must still stop what was started.
"$(dirname "${BASH_SOURCE[0]}")/x-display.sh" "$@"
