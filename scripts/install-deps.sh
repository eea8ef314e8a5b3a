#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Installing needs root: as another user it uses sudo when that works without
# a password, and otherwise prints the command to run as root and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n
  libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libosmesa6-dev libegl-dev libgl-dev
  fonts-ipafont-gothic
  xvfb xauth x11-utils xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

[ ${#missing[@]} -eq 1 ] && noun=package || noun=packages
echo "installing ${#missing[@]} $noun: ${missing[*]}"
install=(apt-get install -y --no-install-recommends "${missing[@]}")

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    why="sudo is not installed"
  elif ! sudo -n true 2>/dev/null; then
    why="sudo asks for a password or is not allowed for $(id -un)"
  fi
  if [ -n "${why:-}" ]; then
    {
      echo "Installing Debian packages needs root, and $why."
      echo "Run this line as root (with sudo, or in a shell from 'su -'), then run this command again:"
      echo
      echo "    apt-get update && ${install[*]}"
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi

"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
