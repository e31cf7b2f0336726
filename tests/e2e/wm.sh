#!/usr/bin/env bash
# The game under a real window manager (openbox): "_" minimises the window and it restores,
# the title drags it by the pointer's travel, and the side windows (the paytable, Keys, About,
# Top 10, Settings and the double-up) open centred by their frames, the window manager's
# decoration included, where they stay: the first sight of each is already its place.
# Usage: wm.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

start_xvfb
start_openbox
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/*.wav "$play"/
# Every roll wins (strips of fruit 0 alone), so the double-up can be opened.
for n in 15 12 10; do printf '0,%.0s' $(seq $((n - 1))); echo 0; done >"$play/Rullat.txt"
start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
place() { read -r WX WY _ _ < <(geometry "$id"); }
state() { xprop -id "$id" _NET_WM_STATE 2>/dev/null; }
minimised() { state | grep -q _NET_WM_STATE_HIDDEN; }
shown() { ! minimised && xwininfo -id "$id" | grep -q IsViewable; }
wait_until 5 shown
place

xdotool mousemove $((WX + 264)) $((WY + 8)) click 1
wait_until 5 minimised && pass "_ minimises the window" || fail "the window did not minimise: $(state)"
xdotool windowactivate "$id" 2>/dev/null
wait_until 5 shown && pass "the window restores" || fail "the window did not restore: $(state)"

place; x0=$WX y0=$WY
xdotool mousemove $((WX + 100)) $((WY + 8)) mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative -- 6 4; sleep 0.03; done
xdotool mouseup 1
moved() { place; [ "$WX $WY" = "$((x0 + 60)) $((y0 + 40))" ]; }
wait_until 3 moved && pass "the title drags the window by the pointer's travel" \
    || fail "dragged by 60,40 from $x0,$y0 to $WX,$WY"

# framed NAME: "X Y W H" of the window's frame: the client and the decoration around it.
framed() {
    local w ext
    w=$(wait_window "$1" 5) || return 1
    # xwininfo tells where the client is on the screen, inside the window manager's frame.
    read -r x y cw ch < <(xwininfo -id "$w" | awk -F: '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
        /Width/ {w = $2} /Height/ {h = $2} END {print x + 0, y + 0, w + 0, h + 0}')
    ext=$(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    read -r l r t b <<<"${ext:-0 0 0 0}"
    echo $((x - l)) $((y - t)) $((cw + l + r)) $((ch + t + b))
}
centred() {
    read -r fx fy fw fh < <(framed "$1") || return 1
    local dx=$((fx - (1024 - fw) / 2)) dy=$((fy - (768 - fh) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && [ "$fh" -gt 0 ]
}
# watch: records the root window's children (the window manager's frames) being made, mapped
# and moved, from now until jumps.
watch() {
    xev -root -event substructure >"$E2E_TMP/xev" 2>/dev/null &
    XEV=$!
    CLEANUP_PIDS+=("$XEV")
    sleep 0.2
}
# jumps: how often the frame mapped last moved after it had mapped (a window centred again
# once it is on the screen is seen to jump).
jumps() {
    sleep 0.3
    kill "$XEV" 2>/dev/null; wait "$XEV" 2>/dev/null
    awk '/^[A-Za-z]+Notify event/ {ev = $1; next}
        ev != "" && match($0, /window 0x[0-9a-f]+/) {
            w = substr($0, RSTART + 7, RLENGTH - 7)
            if (match($0, /\(-?[0-9]+,-?[0-9]+\)/)) at = substr($0, RSTART, RLENGTH); else at = ""
            if (ev == "CreateNotify" || ev == "ConfigureNotify") {
                if (ev == "ConfigureNotify" && (w in mapped) && at != mapped[w]) moved[w]++
                pos[w] = at
            } else if (ev == "MapNotify" && / override NO/) { mapped[w] = pos[w]; last = w }
            ev = ""
        }
        END {print moved[last] + 0}' "$E2E_TMP/xev"
}
# opened NAME SLUG: checks where the window that is opening has its frame, and that the frame
# has not moved since it mapped.
opened() {
    if wait_until 5 centred "$1"; then pass "\"$1\" opens centred by its frame"
    else fail "\"$1\" frame at $(framed "$1"), not centred on 1024 x 768"; fi
    local moves; moves=$(jumps)
    [ "$moves" = 0 ] && pass "\"$1\" maps in its place and stays there" \
        || fail "\"$1\" moved $moves times after it mapped"
    screenshot "wm-$2"
    # The modal windows end by their own Close (Escape), and the double-up by a guess and its
    # card; the modeless ones by the window manager's close.
    local w; w=$(wait_window "$1" 1) || return 0
    case $1 in
        TOP*|Settings|About) xdotool windowactivate --sync "$w" key Escape 2>/dev/null ;;
        Double) xdotool windowactivate --sync "$w" key b 2>/dev/null ;;
        *) xdotool windowclose "$w" 2>/dev/null ;;
    esac
    wait_gone "$1" 10 || fail "\"$1\" did not close"
}
windows() { xdotool search --onlyvisible --classname . 2>/dev/null | wc -l; }
more_windows() { [ "$(windows)" -gt "$1" ]; }
# side NAME KEY...: opens a side window from the title's menu with those keys.
side() {
    local name=$1; shift
    # A window the game keeps after a side window has closed counts as one more on the screen:
    # the menu is up when there is one more window than before the click.
    local before; before=$(windows)
    watch
    xdotool mousemove $((WX + 150)) $((WY + 8)) click 3
    wait_until 5 more_windows "$before"
    xdotool key "$@"
    opened "$name" "${1,,}"
}
side "TOP 10 of Orvanta Luckwell" t
side "Winning combinations" w
side "Keys" k
side "About" a
# "&Settings" and "&Shrink window" share their key: Settings is the menu's first entry.
side "Settings" Down Return

# The double-up, after a roll that wins.
xdotool windowactivate --sync "$id" 2>/dev/null
xdotool mousemove 0 0 key r
watch
for _ in $(seq 20); do
    sleep 0.5
    xdotool key d
    xdotool search --onlyvisible --name '^Double$' >/dev/null 2>&1 && break
done
opened "Double" double

"$closer" "$id"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "a close request ends the program" || fail "after close: $EXIT_CODE"
finish
