#!/usr/bin/env bash
# make_lo_fixtures.sh BUILD_DIR: remakes tests/files/fixtures with LibreOffice (needed only here, not by
# the tests): our score file read back as plain text, and a score text saved as RTF by LibreOffice.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/tests/files/fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
BRIS_FIXTURE_OUT="$work" "$build/tests/tests_files" --gtest_also_run_disabled_tests \
    --gtest_filter='LibreOfficeInterop.DISABLED_WriteFixtureInputs'
lo="soffice --headless -env:UserInstallation=file://$work/lo"
cp "$work/brisalto_score.bsl" "$out/brisalto_score.bsl"
cp "$work/brisalto_score.bsl" "$work/brisalto_score.rtf"
$lo --convert-to 'txt:Text (encoded):UTF8,LF,,,false' --outdir "$work" "$work/brisalto_score.rtf"
cp "$work/brisalto_score.txt" "$out/brisalto_score.lo.txt"
$lo --infilter='Text (encoded):UTF8,LF,,,' --convert-to rtf --outdir "$work" "$work/score_text.txt"
cp "$work/score_text.rtf" "$out/libreoffice_score.rtf"
