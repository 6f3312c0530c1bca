#!/usr/bin/env bash
# which_harmonica_screenshot.sh BUILD_DIR OUT.png [TRANSPOSE.png]: Brisalto under Xvfb and openbox with a
# version-1 score imported from its command line; Assistants > "Quel harmonica ?" opened from the menu bar
# and shot; with a second picture, Partition > "Transposer..." too. Needs xvfb, xauth, openbox, xdotool and
# imagemagick.
set -euo pipefail
out=$(realpath -m "$2")
transpose=$(realpath -m "${3:-}")
source "$(dirname "$0")/screenshot_program_copy.sh"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    openbox >/dev/null 2>&1 &
    sleep 1
    ./Brisalto "'"$root"'/tests/files/fixtures/clair_de_lune.hrm" &
    pid=$!
    sleep 4
    # "Assistants" on the menu bar of the maximised window; its last entry is "Quel harmonica ?".
    xdotool mousemove 299 27 click 1
    sleep 1
    xdotool key Up Return
    sleep 2
    import -window root "'"$out"'"
    if [ -n "'"${3:-}"'" ]; then
        # The ranking closed by its "Fermer" button: the window stands centred on the maximised main window.
        xdotool mousemove 908 636 click 1
        sleep 1
        # "Partition", then its second entry.
        xdotool mousemove 144 27 click 1
        sleep 1
        xdotool key Down Down Return
        sleep 2
        import -window root "'"$transpose"'"
    fi
    kill $pid
'
echo "wrote $out${3:+ and $transpose}"
