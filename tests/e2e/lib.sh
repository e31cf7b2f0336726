# Shared helpers of the end-to-end tests, sourced by each script. In four groups:
#   the test's own world: a private home, config folder and runtime folder, removed at exit;
#   starting things: Xvfb on a free display, the game;
#   waiting: every wait is for a condition, with a deadline (seconds, fractions allowed), so a
#     fast machine never sleeps longer than it must and a busy one gets the time it needs;
#   the screen: window geometry, pictures of parts of it, screenshots.
# Anything a helper starts is ended by cleanup at exit; a helper that starts something more
# adds it to CLEANUP_PIDS.

set -u
E2E_TMP=$(mktemp -d)
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/config" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

XVFB_PID=""
APP_PID=""
OPENBOX_PID=""
PULSE_PID=""
CLEANUP_PIDS=()
failures=0

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    local pid
    for pid in "${CLEANUP_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

finish() {
    if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
    echo "0 passed, 1 failed"; exit 1
}

# ---- Starting things ------------------------------------------------------------------------

start_xvfb() {
    # Xvfb picks a free display itself and tells which, so tests running side by side never
    # share one. -noreset: by default the server resets when its last client leaves (xdpyinfo
    # below, or a first run of the game), and a client that connects during the reset is
    # dropped with "could not connect to display", which a loaded machine makes likely.
    local fifo="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! wait_until 20 xvfb_up || ! kill -0 "$XVFB_PID" 2>/dev/null; then
        echo "could not start Xvfb"; cat "$E2E_TMP/xvfb.log"; exit 1
    fi
    # A Finnish keyboard, the one the game's keys were chosen on: "§" and "½", the Top 10's
    # key, sit left of 1. The server's default US layout has no key for them, and xdotool then
    # maps one onto a spare key for the moment of the press only: a busy program reads the
    # press after the mapping is gone and gets no character at all.
    setxkbmap -layout fi || { echo "could not set the keyboard layout"; exit 1; }
}

# xvfb_up: succeeds once the display started by start_xvfb answers, or once Xvfb has ended (the
# caller tells which).
xvfb_up() {
    kill -0 "$XVFB_PID" 2>/dev/null || return 0
    [ -s "$E2E_TMP/display" ] || return 1
    export DISPLAY=":$(head -n 1 "$E2E_TMP/display" | tr -d '[:space:]')"
    xdpyinfo >/dev/null 2>&1
}

# start_openbox: the openbox window manager on the test's display (start_xvfb first). Returns
# once openbox has taken the display over: it then names itself on the root window through
# _NET_SUPPORTING_WM_CHECK, after which every new window is framed and managed.
start_openbox() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    CLEANUP_PIDS+=("$OPENBOX_PID")
    if ! wait_until 15 openbox_up || ! kill -0 "$OPENBOX_PID" 2>/dev/null; then
        echo "could not start openbox"; cat "$E2E_TMP/openbox.log"; exit 1
    fi
}

# openbox_up: succeeds once openbox manages the display, or once it has ended (the caller
# tells which).
openbox_up() {
    kill -0 "$OPENBOX_PID" 2>/dev/null || return 0
    local wm
    wm=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$wm" ] && xprop -id "$wm" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

# start_pulse: a private PulseAudio server with one null sink, run as a plain child process
# (no daemon, no autospawn, no system-wide instance) with its runtime and state folders under
# $E2E_TMP. Exports PULSE_SERVER so the game and pactl/parec talk to it; the sink's monitor
# source is "luckwell_null.monitor". Works as root: PulseAudio only warns then.
start_pulse() {
    local dir="$E2E_TMP/pulse"
    mkdir -p "$dir/runtime" "$dir/state"
    chmod 700 "$dir/runtime"
    printf 'autospawn = no\n' >"$dir/client.conf"
    export PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state"
    export PULSE_CLIENTCONFIG="$dir/client.conf" PULSE_SERVER="unix:$dir/runtime/native"
    # -n: none of the system's default.pa (no hardware, X11 or D-Bus modules); no DISPLAY, so
    # it does not start a D-Bus session bus of its own through X11 autolaunch either.
    env -u DISPLAY pulseaudio --system=false --daemonize=no --disallow-exit --exit-idle-time=-1 \
        --use-pid-file=no --realtime=no --high-priority=no --no-cpu-limit -n \
        --log-target="file:$E2E_TMP/pulse.log" \
        -L "module-native-protocol-unix socket=$dir/runtime/native auth-anonymous=1" \
        -L "module-null-sink sink_name=luckwell_null rate=48000" \
        >/dev/null 2>&1 &
    PULSE_PID=$!
    CLEANUP_PIDS+=("$PULSE_PID")
    if ! wait_until 15 pulse_sink_up || ! kill -0 "$PULSE_PID" 2>/dev/null; then
        echo "could not start PulseAudio"; cat "$E2E_TMP/pulse.log" 2>/dev/null; exit 1
    fi
    # A null sink that wakes from idle renders its largest latency (2 s) ahead at once, and
    # every stream then lags, and drains, by what is left of it. A silent low-latency stream
    # keeps it running in step, as a sound card would be. It ends with the server.
    pacat --latency-msec=10 --raw /dev/zero >/dev/null 2>&1 &
    if ! wait_until 15 pulse_in_step || ! kill -0 "$PULSE_PID" 2>/dev/null; then
        echo "PulseAudio's null sink never came in step"; pactl list sinks; exit 1
    fi
}

# pulse_sink_up: succeeds once the server started by start_pulse has its null sink, or once
# it has ended (the caller tells which).
pulse_sink_up() {
    kill -0 "$PULSE_PID" 2>/dev/null || return 0
    pactl list short sinks 2>/dev/null | grep -q luckwell_null
}
# pulse_in_step: the null sink's latency is down to a few buffers (or the server has ended).
pulse_in_step() {
    kill -0 "$PULSE_PID" 2>/dev/null || return 0
    pactl list sinks 2>/dev/null | awk '/^[[:space:]]*Latency:/ {exit !($2 < 50000)}'
}

# start_app DIR PROGRAM: runs the game with DIR as its current folder.
start_app() {
    (cd "$1" && exec "$2") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
}

# ---- Waiting --------------------------------------------------------------------------------
# wait_until takes any command as its condition; the predicates below it are conditions the
# tests share, and the wait_ helpers the waits they make most.

# now_us: the time of day in microseconds.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
# deadline_us SECONDS: the time of day, in microseconds, that many seconds from now.
deadline_us() { awk -v now="$(now_us)" -v s="$1" 'BEGIN { printf "%.0f\n", now + s * 1000000 }'; }

# wait_until SECONDS COMMAND [ARGS...]: runs COMMAND (in this shell, so it may be a function)
# every 0.1 s until it succeeds; fails when SECONDS pass first. COMMAND runs at least once, and
# once more after the deadline has passed, so a slow machine does not lose its last go.
wait_until() {
    local end
    end=$(deadline_us "$1")
    shift
    while :; do
        "$@" && return 0
        [ "$(now_us)" -ge "$end" ] && return 1
        sleep 0.1
    done
}

# differs BEFORE COMMAND [ARGS...]: succeeds when COMMAND prints something other than BEFORE.
differs() {
    local before=$1
    shift
    [ "$("$@")" != "$before" ]
}

# wait_changed SECONDS BEFORE COMMAND [ARGS...]: waits until COMMAND prints something other
# than BEFORE (the hash of a part of the screen taken before a key press, say).
wait_changed() {
    local seconds=$1
    shift
    wait_until "$seconds" differs "$@"
}

# wait_steady SECONDS HOLD COMMAND [ARGS...]: waits until COMMAND has printed the same for HOLD
# seconds running (the reels have stopped, say) and prints that; fails when SECONDS pass first.
wait_steady() {
    local end hold_us last out since
    end=$(deadline_us "$1")
    hold_us=$(awk -v s="$2" 'BEGIN { printf "%.0f\n", s * 1000000 }')
    shift 2
    last=$("$@")
    since=$(now_us)
    while :; do
        sleep 0.05
        out=$("$@")
        if [ "$out" != "$last" ]; then
            last=$out since=$(now_us)
        elif [ $(($(now_us) - since)) -ge "$hold_us" ]; then
            echo "$out"
            return 0
        fi
        [ "$(now_us)" -ge "$end" ] && return 1
    done
}

# visible NAME: prints the id of the first visible window with exactly that name; fails when
# there is none.
visible() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && echo "$id"
}
# hidden NAME: succeeds when no visible window has that name.
hidden() { ! visible "$1" >/dev/null; }
# menu_open: succeeds while a popup menu is up: a second visible window on the display (the
# game's windows have names, its menus none, and nothing else runs on the display).
menu_open() { [ "$(xdotool search --onlyvisible --classname . 2>/dev/null | wc -l)" -ge 2 ]; }
# app_ended: succeeds once the game started by start_app has ended.
app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
# drawn ID: succeeds when a window shows anything but black on the screen. A window is black
# until the game has painted it, and a game window that has been painted takes input.
drawn() {
    local x y w h
    read -r x y w h < <(geometry "$1") && [ -n "$h" ] || return 1
    [ "$(import -window root -crop "${w}x$h+$x+$y" -format '%[max]' info: 2>/dev/null)" != 0 ]
}

# wait_window NAME [SECONDS]: prints the id of the first visible window with that name, once
# there is one (15 s by default).
wait_window() { wait_until "${2:-15}" visible "$1"; }
# wait_gone NAME [SECONDS]: waits until no visible window has that name (10 s by default).
wait_gone() { wait_until "${2:-10}" hidden "$1"; }
# wait_menu [SECONDS]: waits until a popup menu is up (10 s by default).
wait_menu() { wait_until "${1:-10}" menu_open; }
# wait_drawn ID [SECONDS]: waits until a window has been painted (15 s by default).
wait_drawn() { wait_until "${2:-15}" drawn "$1"; }
# wait_file PATH [SECONDS]: waits until a file exists (10 s by default).
wait_file() { wait_until "${2:-10}" test -e "$1"; }

# focus ID [SECONDS]: gives a window the keyboard and waits until it has it (10 s by default).
# There is no window manager to do it, and a window the game has just opened may not have it.
focus() { timeout "${2:-10}" xdotool windowfocus --sync "$1" 2>/dev/null; }

# wait_exit [SECONDS]: waits for the game to end (10 s by default); sets EXIT_CODE to its exit
# code, or to "running" when it is still running after that time.
wait_exit() {
    EXIT_CODE=running
    wait_until "${1:-10}" app_ended || return 0
    wait "$APP_PID"
    EXIT_CODE=$?
    APP_PID=""
}

# ---- The screen -----------------------------------------------------------------------------

# geometry ID: prints "X Y W H" of a window.
geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '{v[$1]=$2} END {print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}

# area_hash W H X Y: md5 of a part of the screen, placed relative to the point WX,WY (a window's
# corner, set by the caller).
area_hash() {
    import -window root -crop "$1x$2+$((WX + $3))+$((WY + $4))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

screenshot() {
    [ -n "${E2E_SCREENSHOTS:-}" ] || return 0
    mkdir -p "$E2E_SCREENSHOTS"
    import -window root "$E2E_SCREENSHOTS/$1.png" 2>/dev/null || true
}
