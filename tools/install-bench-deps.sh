#!/usr/bin/env bash
# Installs the Debian packages that only `make bench` needs: large programs the benchmarks compare
# against (MuseScore 3 for the MIDI conversion). Not part of the build or test set-up.
set -euo pipefail

PACKAGES=(
    musescore3
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing for the benchmarks: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
