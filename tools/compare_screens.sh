#!/usr/bin/env bash
# Compares what two builds of the game draw, pixel for pixel: the main window, each side
# window, a frame in the middle of a spin and the end of it (tools/screens.cpp), drawn under
# Xvfb on the tests' scripted machine.
#
#   tools/compare_screens.sh [BEFORE_REVISION [WORK_FOLDER]]
#
# BEFORE_REVISION (default main) is built from a clean export in WORK_FOLDER (default a
# temporary folder); the other side is this working tree, built in build-screens/. Prints one
# line a picture and exits non-zero when any picture differs or is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
before=${1:-main}
work=${2:-$(mktemp -d)}
jobs=${LUCKWELL_JOBS:-4}

build_screens() { # SOURCE BUILD
    # Older trees do not build the drawing tool: give them this one.
    cp "$top/tools/screens.cpp" "$1/tools/screens.cpp"
    grep -q luckwell_screens "$1/CMakeLists.txt" || cat >>"$1/CMakeLists.txt" <<'CMAKE'
if(LUCKWELL_TESTS)
  add_executable(luckwell_screens tools/screens.cpp)
  target_link_libraries(luckwell_screens PRIVATE luckwell_test_support)
endif()
CMAKE
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$2" -j "$jobs" --target luckwell_screens >/dev/null
}

rm -rf "$work/before-src" "$work/after-src"
mkdir -p "$work/before-src"
git -C "$top" archive "$before" | tar -x -C "$work/before-src"
build_screens "$work/before-src" "$work/before-build"
# This tree is built in a copy too, so the tool's CMake lines never touch the working tree.
mkdir -p "$work/after-src"
(cd "$top" && git ls-files -co --exclude-standard | tar -c -T - | tar -x -C "$work/after-src")
build_screens "$work/after-src" "$top/build-screens"

fifo="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$fifo" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fifo" | tr -d '[:space:]')"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 SDL_AUDIODRIVER=dummy
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"

rm -rf "$work/shots-before" "$work/shots-after"
timeout 120 "$work/before-build/luckwell_screens" "$work/shots-before"
timeout 120 "$top/build-screens/luckwell_screens" "$work/shots-after"

status=0
for shot in "$work"/shots-before/*.png; do
    name=$(basename "$shot")
    if [ ! -f "$work/shots-after/$name" ]; then
        echo "missing after: $name"; status=1; continue
    fi
    diff=$(compare -metric AE "$shot" "$work/shots-after/$name" null: 2>&1 || true)
    size=$(identify -format '%wx%h' "$shot")
    if [ "$diff" = "0" ]; then
        echo "same: $name ($size)"
    else
        echo "DIFFERENT: $name ($diff pixels)"; status=1
    fi
done
[ "$(ls "$work/shots-before" | wc -l)" -gt 0 ] || { echo "no pictures drawn"; status=1; }
echo "pictures in $work/shots-before and $work/shots-after"
exit $status
