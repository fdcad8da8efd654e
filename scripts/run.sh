#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it. With no supported
# keyboard attached, the program shows the simulated keyboard (set
# TAVRIN_SIMULATED_KEYBOARD to a model key to choose it, to several separated
# by commas for one keyboard of each, or to "off").
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$top/scripts/install-deps.sh"
configure_and_build "$top/build" tavrin -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF
export TAVRIN_SIMULATED_KEYBOARD="${TAVRIN_SIMULATED_KEYBOARD:-auto}"
exec "$top/build/bin/tavrin" "$@"
