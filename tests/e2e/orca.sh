#!/usr/bin/env bash
# Orca itself reading the real program: a private D-Bus session with its own accessibility
# bus, Xvfb, openbox, a private PulseAudio on a null sink for speech-dispatcher and espeak-ng
# to speak into, and Orca writing its debug log, whose "SPEECH OUTPUT" lines are what it says.
# Plays a roll and a double by the keyboard and checks that Orca says the roll, the win and
# the money, and the double's card and outcome in full once the card window has closed.
# Usage: orca.sh PROGRAM DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${E2E_OWN_BUS:-}" ]; then
    E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/lib.sh"
source "$here/atspi.sh"
program=$1 data=$2

start_xvfb
start_openbox
start_pulse
ORCA_PID=""
log="$E2E_TMP/orca.log"
orca_ended() { ! kill -0 "$ORCA_PID" 2>/dev/null; }
stop_orca() {
    # Orca writes its log as it goes; an interrupt lets it say goodbye and close the file.
    [ -n "$ORCA_PID" ] || return 0
    kill -INT "$ORCA_PID" 2>/dev/null
    wait_until 5 orca_ended || kill "$ORCA_PID" 2>/dev/null
    ORCA_PID=""
}
trap 'stop_orca; cleanup' EXIT
start_atspi

# spoken: what Orca has said so far, one utterance a line (the keys it echoes included).
spoken() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{.*$//"; }
# has_said REGEX: whether Orca has said a whole utterance matching REGEX.
has_said() { spoken | grep -qE -- "^$1\$"; }
# said REGEX SECONDS: waits until it has.
said() { wait_until "$2" has_said "$1"; }

# Orca, its settings in this test's own home, with braille off (there is no braille display).
# Its debug log is written through a buffer that only fills every few kilobytes; opened line
# by line instead, each thing said is in the file as soon as Orca says it.
ORCA_LOG="$log" /usr/bin/python3 - -d braille --debug-file "$log" >"$E2E_TMP/orca.out" 2>&1 <<'PY' &
import builtins, os, runpy, sys
log = os.environ["ORCA_LOG"]
plain_open = builtins.open
def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_log
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
ORCA_PID=$!
if ! said "Screen reader on\\." 30; then
    # Orca will not run beside another Orca of the same user (a developer's own reader).
    if ! kill -0 "$ORCA_PID" 2>/dev/null && [ -n "$(pgrep -u "$(id -u)" -x orca)" ]; then
        echo "skipped: another Orca runs for this user, and Orca runs only once a user"; exit 77
    fi
    fail "Orca never started"; tail -20 "$E2E_TMP/orca.out"; finish
fi

# Strips that pay on every roll: a pineapple and a pair of grapes, so there is a win to double.
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/*.wav "$play"/
printf '%s\n' 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2 1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1 >"$play/Rullat.txt"
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
xdotool windowactivate --sync "$id" 2>/dev/null
said "Roll push button\\." 20 && pass "Orca says the focus: Roll push button" || fail "Orca never said the focused Roll"

xdotool key --clearmodifiers r
said "Pineapple, Grapes, Grapes\\. Won 13\\. Money 19\\." 20 \
    && pass "Orca says the roll, the win and the money" || fail "the roll was not heard"

xdotool key --clearmodifiers d
said "Big > 7 push button.*" 20 && pass "the card window opens on Big" || fail "the card window was not heard"
card="(Ace|[0-9]+|Jack|Queen|King) of (hearts|spades|diamonds|clubs)\\. (Won 26|Lost 13)\\. Money 19\\."
xdotool key --clearmodifiers b
if said "$card" 30; then
    pass "Orca says the card and its outcome in full: $(spoken | grep -E "^$card\$" | tail -n 1)"
    # Let a cut show: whatever Orca says after the outcome within a few seconds would cut it.
    said_after() { ! spoken | tail -n 1 | grep -qE "^$card\$"; }
    wait_until 4 said_after
    last=$(spoken | tail -n 1)
    echo "$last" | grep -qE "^$card\$" && pass "nothing cuts the outcome off" || fail "said after the outcome: $last"
else
    fail "the double's outcome was never heard: $(spoken | tail -n 3 | tr '\n' '|')"
fi
if spoken | grep -qi "notification"; then fail "an announcement says \"notification\""; else
    pass "no announcement starts with \"notification\""; fi

echo "Orca said:"; spoken | sed 's/^/    /'
stop_orca
finish
