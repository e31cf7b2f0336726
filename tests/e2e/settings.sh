#!/usr/bin/env bash
# The settings window and the skin creator in the real program under Xvfb: a right click on the
# title opens the menu, "s" and Enter open Settings, Alt+R the creator. A skin is assembled there
# from pictures made here (a background, the "up" button face and eight fruits, each one solid
# colour, in PNG, GIF and BMP), saved, and chosen in the settings window's file list: the main
# window, visible beside the settings window, takes the skin at once. "X" ends the program with
# the skin stored, and the next start shows it again, fruits on the reels included.
# Usage: settings.sh PROGRAM SEND-WM-CLOSE DATA-DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
program=$1 closer=$2 data=$3

# Keys 30 ms apart, as a quick typist presses them: each press a key event of its own.
key() { xdotool key --clearmodifiers --delay 30 "$@"; }
# times N KEY: presses KEY N times (none for 0).
times() {
    local keys=() i
    for ((i = 0; i < $1; i++)); do keys+=("$2"); done
    [ ${#keys[@]} -eq 0 ] || key "${keys[@]}"
}
# grab: a picture of the screen; colour X Y: "rrggbb" at a place on it.
grab() { import -window root -depth 8 rgb:"$E2E_TMP/screen.rgb" 2>/dev/null; }
colour() { od -An -tx1 -j $((($2 * 1024 + $1) * 3)) -N3 "$E2E_TMP/screen.rgb" 2>/dev/null | tr -d ' \n'; }
# shows X Y RRGGBB: succeeds when the screen shows that colour at X,Y.
shows() { grab && [ "$(colour "$1" "$2")" = "$3" ]; }
# wait_colour X Y RRGGBB [SECONDS]: waits until the screen shows that colour at X,Y.
wait_colour() { wait_until "${4:-10}" shows "$1" "$2" "$3"; }
# settings_at X Y: succeeds when the settings window stands at X,Y, and keeps its place in SX SY.
settings_at() { read -r SX SY _ _ < <(geometry "$settings") && [ "$SX,$SY" = "$1,$2" ]; }
# The main window's places, relative to its top-left corner: the background between the first
# two reels, the face of Roll beside its caption, the centres of the three middle-row cells.
main_colour() { colour $((MX + $1)) $((MY + $2)); }
BACK_X=66 BACK_Y=121 ROLL_X=252 ROLL_Y=228
fruit_on_reels() {
    local x c
    for x in 33 99 165; do
        c=$(main_colour "$x" 121)
        case " ${fruit_colours[*]} " in *" $c "*) ;; *) echo "cell at $x shows $c"; return 1 ;; esac
    done
}

start_xvfb
play="$E2E_TMP/play"; mkdir -p "$play"; cp "$data"/Rullat.txt "$data"/*.wav "$play"/

# The pictures, named so that the creator's file list sorts them in slot order.
back=c81e96 face=2040ff
fruit_colours=(1ec832 ffd200 00c8c8 ff6010 8020ff 804010 80ff80 ff80c0)
convert -size 305x273 "xc:#$back" "$play/p00.png"
convert -size 50x30 "xc:#$face" "$play/p01.bmp"
for i in $(seq 0 7); do
    ext=png; [ "$i" = 0 ] && ext=gif
    convert -size 50x50 "xc:#${fruit_colours[$i]}" "$play/p$(printf %02d $((i + 5))).$ext"
done
slots=(0 1 5 6 7 8 9 10 11 12)

start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "main window never appeared"; cat "$E2E_TMP/app.log"; finish; }
read -r MX MY _ _ < <(geometry "$id")
wait_drawn "$id" || { fail "the main window was never drawn"; finish; }
grab
[ "$(main_colour $BACK_X $BACK_Y)" != "$back" ] || fail "the built-in look already has the skin's colour"

# Settings, from the menu of the title bar.
xdotool mousemove $((MX + 150)) $((MY + 8)) click 3
wait_menu 10 || { fail "a right click on the title opened no menu"; finish; }
screenshot settings-menu
key s Return # "s" also marks "&Shrink window": the first press goes to "&Settings..."
settings=$(wait_window "Settings" 10) || { fail "the menu did not open the settings window"; finish; }
pass "the menu opens the settings window from the keyboard"
# The settings window is as big as the main window and centred over it: moved aside, as a
# player would, so that the main window can be watched.
xdotool windowmove "$settings" 0 0
wait_until 10 settings_at 0 0 || fail "the settings window did not move aside"
focus "$settings"
key alt+r
creator=$(wait_window "New skin" 10) || { fail "C&reate a skin did not open the creator"; finish; }
pass "Create a skin opens the creator"
read -r CX CY _ _ < <(geometry "$creator")
focus "$creator"

# The creator opens with the skin's name selected. Then, for each slot: the element in the list,
# four steps on to the picture files, the picture, Enter, and back to the list. A list entered
# from the keyboard has its first row selected, so Home and arrows are all it takes.
title='Orchard "E2E", test'
key ctrl+a; xdotool type --delay 20 "$title"
key Tab
PX=$((CX + 192)) PY=$CY # the preview's corner
missed=0
for n in "${!slots[@]}"; do
    slot=${slots[$n]}
    key Home; times "$slot" Down
    key Tab Tab Tab Tab Home; times "$n" Down; key Return
    case $slot in
        0) at="250 60" want=$back ;;
        1) at="217 191" want=$face ;;
        *) places=("8 32" "8 96" "8 160" "72 40" "72 104" "72 168" "136 32" "136 96")
           read -r x y <<<"${places[$((slot - 5))]}"; at="$((x + 25)) $((y + 25))"
           want=${fruit_colours[$((slot - 5))]} ;;
    esac
    read -r x y <<<"$at"
    wait_colour $((PX + x)) $((PY + y)) "$want" 10 || { fail "the preview did not show slot $slot's picture"; missed=1; }
    key shift+Tab shift+Tab shift+Tab shift+Tab
done
[ "$missed" = 0 ] && pass "the preview shows each picture in its place"
screenshot creator
key Tab ctrl+a; xdotool type --delay 20 e2eskin
key Tab Tab Tab Tab Tab space # past the lists and Select, onto Save
# Save writes the description first and the last slot's picture last; Escape, which closes the
# creator, comes after it.
wait_file "$play/e2eskin12.bmp" || fail "Save wrote no picture of the last slot"
key Escape
wait_gone "New skin" 10 && pass "Escape closes the creator" || fail "the creator stayed open after Escape"
saved=$(cd "$play" && ls e2eskin*.bmp 2>/dev/null | sort | tr '\n' ' ')
[ "$saved" = "e2eskin0.bmp e2eskin1.bmp e2eskin10.bmp e2eskin11.bmp e2eskin12.bmp e2eskin5.bmp e2eskin6.bmp e2eskin7.bmp e2eskin8.bmp e2eskin9.bmp " ] \
    && pass "Save writes a picture for each filled slot" || fail "pictures saved: ${saved:-none}"
printf '%s\r\n' "$title" | cmp -s - "$play/e2eskin.rlk" \
    && pass "the description holds the title, ended by CR LF" || fail "description: $(od -c "$play/e2eskin.rlk" 2>&1)"

# The new skin is in the settings window's list at once: a click on it, then Enter.
focus "$settings"
xdotool mousemove $((SX + 222)) $((SY + 87)) click 1
key Return
if wait_colour $((MX + BACK_X)) $((MY + BACK_Y)) "$back" 10; then
    pass "choosing the skin changes the main window at once"
    [ "$(main_colour $ROLL_X $ROLL_Y)" = "$face" ] && pass "the buttons take the skin's face" \
        || fail "Roll's face is $(main_colour $ROLL_X $ROLL_Y), not $face"
else
    fail "the main window kept its look: $(main_colour $BACK_X $BACK_Y) at the background"
fi
screenshot settings-skin
key alt+c
wait_gone "Settings" 10 && pass "Close closes the settings window" || fail "the settings window stayed open"

xdotool mousemove $((MX + 296)) $((MY + 8)) click 1
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "X ends the program" || fail "after X: $EXIT_CODE"
ini="$XDG_CONFIG_HOME/Orvanta.ini"
grep -qxF "SkinFile=$play/e2eskin" "$ini" 2>/dev/null && pass "the skin is stored" \
    || fail "stored: $(grep '^Skin' "$ini" 2>&1)"

start_app "$play" "$program"
id=$(wait_window "Orvanta Luckwell") || { fail "the main window did not come back"; cat "$E2E_TMP/app.log"; finish; }
read -r MX MY _ _ < <(geometry "$id")
if wait_colour $((MX + BACK_X)) $((MY + BACK_Y)) "$back" 10; then
    pass "the next start shows the skin"
    [ "$(main_colour $ROLL_X $ROLL_Y)" = "$face" ] && pass "with its button face" \
        || fail "Roll's face is $(main_colour $ROLL_X $ROLL_Y) after the start"
    why=$(fruit_on_reels) && pass "and its fruits on the reels" || fail "not the skin's fruits: $why"
else
    fail "the next start shows $(main_colour $BACK_X $BACK_Y), not the skin"
fi
screenshot restart
"$closer" "$id"
wait_exit 10
[ "$EXIT_CODE" = 0 ] && pass "close request ends the program" || fail "after close: $EXIT_CODE"
finish
