#!/usr/bin/env bash
# Installs the Debian packages of a list (scripts/debian-packages.txt unless
# another is given) that are not installed yet. Uses sudo when not run as
# root. With --optional, each package is tried on its own and one that
# cannot be installed (no network, no such package) is named, not fatal.
#   scripts/install-deps.sh [--optional] [list]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

optional=0
if [[ "${1:-}" == "--optional" ]]; then
  optional=1
  shift
fi
list="${1:-$here/debian-packages.txt}"

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list" | grep -v '^$')
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi
# sudo resets the environment: the front end is passed on its command line.
apt_get() {
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}
if [[ $optional -eq 0 ]]; then
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
  exit 0
fi
apt_get update -qq || echo "apt-get update failed; trying the package lists there are." >&2
for pkg in "${missing[@]}"; do
  apt_get install -y -qq --no-install-recommends "$pkg" || echo "Not installed: $pkg" >&2
done
exit 0
