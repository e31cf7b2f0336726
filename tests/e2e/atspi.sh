# The accessibility bus of a screen-reader test, sourced after lib.sh by a script that runs on
# a D-Bus session of its own (see accessibility.sh): start_atspi starts the bus launcher and
# turns the reader's switch on, as a screen reader does when it starts; stop_atspi ends it.

BUS_PID=""

start_atspi() {
    export XDG_RUNTIME_DIR="$E2E_TMP/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
    BUS_PID=$!
    local deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "could not start the accessibility bus"; cat "$E2E_TMP/bus.log"; exit 1
}

stop_atspi() {
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    BUS_PID=""
}
