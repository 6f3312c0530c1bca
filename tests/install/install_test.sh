#!/usr/bin/env bash
# The installed copy: cmake --install into a temporary prefix, then, for a fresh user account, the editor
# started from bin/ with a score on its command line (its own program folder filled, the file types
# registered, the score drawn), the converter from bin/, and an account the installed entries serve.
# install_test.sh <build folder> <score.bsl>
set -euo pipefail
build=$1
score=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log"
for f in bin/brisalto bin/brisforge bin/brisalto-convert lib/brisalto/Brisalto lib/brisalto/Param.rtf \
         lib/brisalto/.installation share/mime/packages/brisalto.xml share/applications/brisalto.desktop \
         share/applications/brisforge.desktop share/icons/hicolor/48x48/apps/brisalto.png; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
# What a packaged copy needs at run time: nothing of the build tree.
if ldd "$prefix/lib/brisalto/Brisalto" | grep -q "$build"; then fail "Brisalto links into the build tree"; fi

# The converter on the PATH reads the installed settings.
cp "$score" "$work/Ma partition.bsl"
"$prefix/bin/brisalto-convert" "$work/Ma partition.bsl" "$work/picture.png" || fail "the converter failed"
[ -s "$work/picture.png" ] || fail "the converter wrote no picture"

# The editor runs until it is stopped; `timeout` answers 124 for a program still running.
run_editor() {
    local code=0
    timeout 8 "$prefix/bin/brisalto" "$@" > "$work/editor.log" 2>&1 || code=$?
    [ "$code" = 124 ] || { cat "$work/editor.log" >&2; fail "Brisalto ended with $code instead of running"; }
}
QT_QPA_PLATFORM=offscreen run_editor "$work/Ma partition.bsl"

user=$XDG_DATA_HOME/brisalto
[ -f "$user/Param.rtf" ] || fail "no user program folder with Param.rtf"
[ -f "$user/Aide/General.htm" ] || fail "the help pages were not copied"
[ -f "$user/Modèles/Richter.md" ] || fail "the models were not copied"
[ ! -e "$prefix/lib/brisalto/backup.bsl" ] || fail "the installed folder was written"
grep -q 'OK' "$user/Param.rtf" || fail "Param.rtf does not mark the registration"
grep -qx "Exec=$prefix/lib/brisalto/Brisalto %f" "$XDG_DATA_HOME/applications/brisalto.desktop" \
    || fail "the user's desktop entry does not start the installed editor"
[ -f "$XDG_DATA_HOME/mime/packages/brisalto.xml" ] || fail "no MIME package for the user"
[ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/brismod.png" ] || fail "no icons for the user"
# A second start keeps the user's settings, whose setting 35 says the types are registered: nothing is
# registered again (the delivered settings would register them).
rm "$XDG_DATA_HOME/mime/packages/brisalto.xml"
QT_QPA_PLATFORM=offscreen run_editor
[ ! -e "$XDG_DATA_HOME/mime/packages/brisalto.xml" ] || fail "the user's Param.rtf was replaced"
# On a real X display the opened score is drawn: the screen differs from that of an empty start.
if command -v xvfb-run > /dev/null && command -v import > /dev/null && command -v compare > /dev/null; then
    shot() {
        # The runs above were stopped, not closed: without this the start would offer the backup.
        sed -i 's/OPEN/OK/' "$user/Param.rtf"
        env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
            "$0" "${@:2}" > /dev/null 2>&1 & pid=$!
            sleep 6; import -window root "$1"; kill $pid' "$prefix/bin/brisalto" "$@"
    }
    shot "$work/empty.png"
    shot "$work/score.png" "$work/Ma partition.bsl"
    differing=$(compare -metric AE "$work/empty.png" "$work/score.png" null: 2>&1 || true)
    [ "${differing%% *}" -gt 2000 ] 2>/dev/null || fail "the score is not drawn ($differing pixels differ)"
    [ -z "${BRIS_SHOT_DIR:-}" ] || cp "$work/score.png" "$BRIS_SHOT_DIR/installed-score.png"
fi
# An account whose desktop reads the installation's share/ as it reads /usr/share: the installed entries
# serve it, and nothing is registered in its own data folder.
export HOME=$work/home2 XDG_DATA_HOME=$work/home2/.local/share XDG_CONFIG_HOME=$work/home2/.config
mkdir -p "$HOME"
XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share" QT_QPA_PLATFORM=offscreen run_editor
[ -f "$XDG_DATA_HOME/brisalto/Param.rtf" ] || fail "no program folder for the second account"
grep -q 'OK' "$XDG_DATA_HOME/brisalto/Param.rtf" || fail "the second account's registration is not marked done"
for d in mime applications icons; do
    [ ! -e "$XDG_DATA_HOME/$d" ] || fail "$d was written for an account the installation serves"
done
echo "1 passed, 0 failed"
