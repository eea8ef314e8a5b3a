#!/usr/bin/env bash
# Installs the Debian packages of the named sets (all of them when none is named):
#   program  what building and running the program needs
#   display  xvfb-run, to run the program on a machine without a display
#   tests    the program's, the display's, and what the tests and benchmarks need
# Installing needs root: as another user it uses sudo when that works without
# a password, and otherwise prints the line to run as root and stops.
set -euo pipefail

program=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-translations-l10n libegl-dev libgl-dev
  libstb-dev fonts-ipafont-gothic
)
display=(xvfb xauth)
tests=(
  "${program[@]}" "${display[@]}"
  pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libosmesa6-dev
  x11-utils xdotool
)

[ $# -eq 0 ] && set -- tests
packages=()
for set in "$@"; do
  case "$set" in
    program) packages+=("${program[@]}") ;;
    display) packages+=("${display[@]}") ;;
    tests) packages+=("${tests[@]}") ;;
    *) echo "install-deps.sh: unknown set '$set' (program, display or tests)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"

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
      if command -v sudo >/dev/null; then
        echo "Run this line (sudo may ask for your password), then run this command again:"
        echo
        echo "    sudo sh -c '$install'"
        echo
        echo "or, where sudo is not allowed for you, this one as root (in a shell from 'su -'):"
      else
        echo "Run this line as root (in a shell from 'su -'), then run this command again:"
      fi
      echo
      echo "    $install"
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi

[ ${#missing[@]} -eq 1 ] && noun=package || noun=packages
echo "installing ${#missing[@]} $noun: ${missing[*]}"
"${as_root[@]}" sh -c "$install"
