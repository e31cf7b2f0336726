#!/usr/bin/env bash
# The real program on a real disk that is full: the settings folder is a small tmpfs, filled
# to its last byte, then with one block left. Closing the game must leave the settings file
# (and the Top 10 in it) either as it was, the player told why it could not be saved, or
# whole with what the game saved; never empty or cut short. Mounting takes root, as CI runs;
# otherwise the test is skipped (status 77) with the reason.
#   full_disk.sh PROGRAM CLOSER DATADIR
source "$(dirname "$0")/lib.sh"
program=$1 closer=$2 data=$3

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting a small tmpfs for the full disk takes root (CI runs the tests as root)"
    exit 77
fi
mount -t tmpfs -o size=64k,mode=0755 luckwell-full-disk "$XDG_CONFIG_HOME" || {
    echo "skipped: mounting a tmpfs failed"; exit 77; }
trap 'umount -l "$XDG_CONFIG_HOME" 2>/dev/null; cleanup' EXIT

play="$E2E_TMP/play"
mkdir -p "$play"
cp "$data/Rullat.txt" "$data"/*.wav "$play/"
start_xvfb

# close_on_full_disk FREE_BYTES: one run of the game with that much room left on the disk.
close_on_full_disk() {
    local free=$1 box told=
    rm -f "$XDG_CONFIG_HOME"/* "$XDG_CONFIG_HOME"/.[!.]* 2>/dev/null
    # Written by hand, as the game itself never writes it: a rewrite would show.
    printf '[Luckwell]\nSound=0\nHeader=3\nName1=Kaisa\nResult1=1234\n' >"$XDG_CONFIG_HOME/Orvanta.ini"
    cp "$XDG_CONFIG_HOME/Orvanta.ini" "$E2E_TMP/before.ini"
    dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=4k 2>/dev/null
    while printf x >>"$XDG_CONFIG_HOME/filler" 2>/dev/null; do :; done
    [ "$free" -gt 0 ] && truncate -s -"$free" "$XDG_CONFIG_HOME/filler"

    start_app "$play" "$program"
    local id
    id=$(wait_window "Orvanta Luckwell") || { fail "the main window did not show"; cat "$E2E_TMP/app.log"; return; }
    "$closer" "$id"
    # The message box has the game's title too: a second window of that name.
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name "^Orvanta Luckwell\$" 2>/dev/null | grep -vx "$id" | head -n 1)
        [ -n "$box" ] && { told=yes; break; }
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$told" ] && xdotool key Return
    wait_exit 10
    [ "$EXIT_CODE" = 0 ] && pass "$free bytes free: the program ends" || fail "$free bytes free: after close: $EXIT_CODE"
    local ini="$XDG_CONFIG_HOME/Orvanta.ini"
    if [ -n "$told" ]; then
        cmp -s "$ini" "$E2E_TMP/before.ini" && pass "$free bytes free: told, and the settings file is as it was" ||
            fail "$free bytes free: told, but the settings file is now $(stat -c %s "$ini") bytes"
    elif grep -qx 'Name1=Kaisa' "$ini" && grep -qx 'Sound=0' "$ini" && grep -q '^TextColor=' "$ini" &&
        [ "$(tail -c 1 "$ini" | od -An -c | tr -d ' ')" = '\n' ]; then
        pass "$free bytes free: saved whole"
    else
        fail "$free bytes free: not told, and the settings file is now $(stat -c %s "$ini") bytes: $(head -c 120 "$ini")"
    fi
    local leftover
    leftover=$(find "$XDG_CONFIG_HOME" -mindepth 1 ! -name Orvanta.ini ! -name filler | head -n 1)
    [ -z "$leftover" ] && pass "$free bytes free: nothing else is left in the folder" || fail "left behind: $leftover"
}

close_on_full_disk 0
close_on_full_disk 4096
finish
