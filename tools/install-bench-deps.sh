#!/usr/bin/env bash
# Installs the Debian packages that only `make bench` needs: large programs the benchmarks compare
# against (MuseScore 3 for the MIDI conversion and the start-up), and the display server and window search
# the start-up benchmark runs them under. Not part of the build or test set-up.
set -euo pipefail

PACKAGES=(
    musescore3
    poppler-utils
    xvfb
    xdotool
)

exec bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
