#!/usr/bin/env bash
# The real program read over AT-SPI under Xvfb and openbox, as a screen reader reads it: a
# private D-Bus session with its own accessibility bus, the reader's switch turned on, and the
# tree checked and played by tests/e2e/atspi_play.py. Ends with the program leaving through its title bar.
# Usage: accessibility.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${E2E_OWN_BUS:-}" ]; then
    # A bus of our own, ended with this script: nothing of the desktop's is read or touched.
    E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/lib.sh"
source "$here/atspi.sh"
program=$1 data=$3

start_xvfb
start_atspi
start_openbox
# Strips that pay on every roll: a pineapple and a pair of grapes, so there is a win to double.
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/*.wav "$play"/
printf '%s\n' 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2 1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1 >"$play/Rullat.txt"
start_app "$play" "$program"
wait_window "Orvanta Luckwell" >/dev/null || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }

timeout 90 /usr/bin/python3 "$here/atspi_play.py" || fail "the tree read over AT-SPI"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "Exit the game ends the program" || fail "after Exit the game: $EXIT_CODE"
finish
