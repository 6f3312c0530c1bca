#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Brisalto; does nothing when all are there.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config clang-format
    qt6-base-dev libxkbcommon-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    fonts-liberation2 lilypond-fonts
    libfluidsynth-dev timgm6mb-soundfont
    xvfb xauth imagemagick
    xdg-utils libfile-mimeinfo-perl libglib2.0-bin shared-mime-info desktop-file-utils dpkg-dev lintian
    python3-mido musescore3
    poppler-utils
    libzip-dev
    libcups2-dev cups cups-client cups-filters printer-driver-cups-pdf
)

exec bash "$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
