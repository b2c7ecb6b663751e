# Harness for end-to-end tests: a private X server (Xvfb) with a window manager
# (openbox), a throw-away home, the program under test, xdotool to drive it and
# ImageMagick to look at the screen. Source it from a test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$1"                 # $1: the build directory
#   e2e_start_display
#   e2e_start_app "$E2E_BUILD/tests/e2e/demo/kv-e2e-demo"
#   win=$(e2e_wait_window "$E2E_APP_PID" "Kelvora Demo")
#   ...
#   e2e_pass
#
# Addresses the program asks the desktop to open are recorded, never shown in
# a browser (e2e_wait_opened). Everything started here is stopped by process
# id when the script exits.
# Waits poll for a condition with a deadline; nothing sleeps and hopes.
# On failure the screen and the program's output are kept in
# $E2E_BUILD/e2e-artifacts/<test name>/.

set -euo pipefail

# Seconds any single wait may take: what the sanitizer build needs with every
# core of the machine kept busy (tests/e2e/stress), with room to spare. A
# wait ends as soon as its condition holds, so only a failure waits this long.
E2E_TIMEOUT=${E2E_TIMEOUT:-60}
E2E_PIDS=()                      # started processes, stopped in reverse order

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*" >&2; }

# e2e_init BUILD_DIR: the temporary home and the artifacts folder.
e2e_init() {
    E2E_BUILD=$(cd "${1:?build directory}" && pwd)
    E2E_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
    E2E_ARTIFACTS="$E2E_BUILD/e2e-artifacts/$E2E_NAME"
    rm -rf "$E2E_ARTIFACTS"
    mkdir -p "$E2E_ARTIFACTS"
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kv-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'e2e_fail "interrupted"' INT TERM

    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_CACHE_HOME="$HOME/.cache"
    export XDG_DATA_HOME="$HOME/.local/share"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    E2E_DESKTOP="$HOME/桌面"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$E2E_DESKTOP"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    echo 'XDG_DESKTOP_DIR="$HOME/桌面"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
    e2e_install_url_recorder
    # No session or accessibility bus: nothing outside the test may answer.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    export NO_AT_BRIDGE=1
    export GDK_BACKEND=x11
    export WEBKIT_DISABLE_DMABUF_RENDERER=1
    unset XDG_DESKTOP_DIR WAYLAND_DISPLAY DISPLAY
}

# Addresses the program opens go to a recorder instead of a real browser:
# the desktop's handler for web addresses and pages, in the temporary home,
# writes each address it gets as one line of $E2E_OPENED_URLS.
e2e_install_url_recorder() {
    E2E_OPENED_URLS="$E2E_TMP/opened-urls"
    local handler="$E2E_TMP/url-recorder.sh"
    cat >"$handler" <<EOF
#!/bin/sh
for address; do printf '%s\n' "\$address" >>'$E2E_OPENED_URLS'; done
EOF
    chmod 0755 "$handler"
    mkdir -p "$XDG_DATA_HOME/applications"
    cat >"$XDG_DATA_HOME/applications/kv-e2e-url-recorder.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=URL recorder
Exec=$handler %U
MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;
NoDisplay=true
EOF
    cat >"$XDG_CONFIG_HOME/mimeapps.list" <<'EOF'
[Default Applications]
x-scheme-handler/http=kv-e2e-url-recorder.desktop
x-scheme-handler/https=kv-e2e-url-recorder.desktop
text/html=kv-e2e-url-recorder.desktop
EOF
}

# e2e_wait_opened ADDRESS [N]: waits until the program has asked the desktop
# to open ADDRESS (at least N times).
e2e_opened_count() {
    grep -cxF -- "$1" "$E2E_OPENED_URLS" 2>/dev/null || true
}
e2e_opened_at_least() { [ "$(e2e_opened_count "$1")" -ge "$2" ]; }
e2e_wait_opened() {
    e2e_wait_until "the program to open $1" e2e_opened_at_least "$1" "${2:-1}"
}

e2e_cleanup() {
    local rc=$?
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop_pid "${E2E_PIDS[i]}"
    done
    E2E_PIDS=()
    if [ -n "${E2E_TMP:-}" ] && [ -d "$E2E_TMP" ]; then
        rm -rf "$E2E_TMP"
    fi
    exit "$rc"
}

# e2e_stop_pid PID: TERM, then KILL if it has not gone within two seconds.
e2e_stop_pid() {
    local pid=$1 n
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for ((n = 0; n < 200; n++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# e2e_fail MESSAGE: keep the evidence and end the test with status 1.
e2e_fail() {
    trap - INT TERM
    e2e_log "FAIL: $*"
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$E2E_ARTIFACTS/failure.png" 2>/dev/null || true
        e2e_log "screen kept in $E2E_ARTIFACTS/failure.png"
    fi
    if [ -f "${E2E_APP_LOG:-}" ]; then
        e2e_log "program output:"
        sed 's/^/    /' "$E2E_APP_LOG" >&2 || true
    fi
    exit 1
}

e2e_pass() {
    e2e_log "passed"
    exit 0
}

# e2e_wait_until DESCRIPTION COMMAND...: polls COMMAND until it succeeds.
e2e_wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for $what"
        sleep 0.02
    done
}

# e2e_drag X Y DX DY STEPS CHECK...: presses the left button at (X, Y) in a
# window's caption, waits for the window manager to take the pointer (its
# move cursor shows), moves the pointer by (DX, DY) in STEPS steps, waits
# until CHECK holds and releases the button. Where no window manager takes
# it, E2E_DRAG_HELD names the command that tells the drag has begun instead.
e2e_drag() {
    local x=$1 y=$2 dx=$3 dy=$4 steps=$5 step before
    shift 5
    xdotool mousemove --sync "$x" "$y"
    if [ -n "${E2E_DRAG_HELD:-}" ]; then
        xdotool mousedown 1
        e2e_wait_until "the drag to begin" "$E2E_DRAG_HELD"
    else
        before=$(e2e_x_cursor)
        xdotool mousedown 1
        e2e_wait_until "the window manager to take the pointer" _e2e_x_cursor_is_not "$before"
    fi
    for ((step = 1; step <= steps; step++)); do
        xdotool mousemove --sync $((x + dx * step / steps)) $((y + dy * step / steps))
    done
    e2e_wait_until "the window to follow the drag" "$@"
    xdotool mouseup 1
}

# e2e_x_cursor: the cursor the X server shows, as "WxH HOTX,HOTY FIRSTPIXEL".
e2e_x_cursor() { "$E2E_BUILD/tests/e2e/x_cursor/kv-e2e-x-cursor"; }
_e2e_x_cursor_is_not() { [ "$(e2e_x_cursor)" != "$1" ]; }

e2e_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# e2e_start_display [WIDTHxHEIGHT] [--no-wm]: Xvfb on a display number it
# picks itself, then openbox with a configuration that binds no keys (so that
# Alt+Space reaches the program) and only focuses and raises on a click.
e2e_start_display() {
    local size=${1:-1280x1024} wm=yes
    [ "${2:-}" = "--no-wm" ] && wm=no
    local fifo="$E2E_TMP/displayfd"
    : >"$fifo"
    # -r: no key repeat. xdotool presses and releases a key 12 ms apart, but
    # on a busy machine it can be held up past the repeat delay, and the
    # server would then send the key again (one Down choosing two items).
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -r \
        3>"$fifo" >"$E2E_ARTIFACTS/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_until "Xvfb to choose a display" grep -q '[0-9]' "$fifo"
    export DISPLAY=":$(tr -dc '0-9' <"$fifo")"
    e2e_wait_until "the X server on $DISPLAY" xprop -root _NET_NOTHING
    e2e_log "X server on $DISPLAY"
    [ $wm = yes ] || return 0

    cat >"$E2E_TMP/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
EOF
    openbox --config-file "$E2E_TMP/openbox.xml" >"$E2E_ARTIFACTS/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_until "openbox to manage the screen" e2e_wm_running
}

# e2e_start_app PROGRAM [ARGS...]: starts the program under test in the
# temporary home; its output goes to $E2E_APP_LOG. Sets E2E_APP_PID.
e2e_start_app() {
    E2E_APP_LOG="$E2E_ARTIFACTS/app.log"
    (cd "$HOME" && exec "$@") >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
}

# e2e_app_windows PID [NAME]: the program's visible top-level windows, found by
# the process id GTK records on them (and by title when NAME is given).
e2e_app_windows() {
    local pid=$1 name=${2:-}
    if [ -n "$name" ]; then
        xdotool search --all --onlyvisible --pid "$pid" --name "^${name}\$" 2>/dev/null
    else
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null
    fi
}

# e2e_wait_window PID [NAME]: waits until the program shows a window and
# prints its id. Fails at once if the program has ended.
e2e_wait_window() {
    local pid=$1 name=${2:-} ids
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while :; do
        kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended before showing ${name:-a window}"
        ids=$(e2e_app_windows "$pid" "$name" || true)
        if [ -n "$ids" ]; then
            echo "$ids" | head -n 1
            return 0
        fi
        [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for window ${name:-of $pid}"
        sleep 0.02
    done
}

# e2e_geometry WINDOW: sets WX WY WW WH, the window's place on the screen.
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1") || e2e_fail "window $1 is gone"
    WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WW=$(awk '/Width:/ {print $2}' <<<"$info")
    WH=$(awk '/Height:/ {print $2}' <<<"$info")
}

# e2e_map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
e2e_map_state() {
    xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}'
}

e2e_window_is() { [ "$(e2e_map_state "$1")" = "$2" ]; }

# e2e_net_wm_state WINDOW: the window manager's state atoms of the window.
e2e_net_wm_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= //p'
}

e2e_has_wm_state() { e2e_net_wm_state "$1" | grep -q "$2"; }

# e2e_screenshot FILE: the whole screen, kept with the artifacts.
e2e_screenshot() {
    local file="$E2E_ARTIFACTS/$1"
    import -window root "$file" 2>/dev/null || e2e_fail "cannot take a screenshot"
    echo "$file"
}

# e2e_pixel IMAGE X Y: the pixel's colour as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: 2>/dev/null | cut -c1-6 | tr 'a-f' 'A-F'
}

# e2e_pixels IMAGE X1 Y1 [X2 Y2 ...]: the colours of several pixels, one
# RRGGBB word each, in the order asked.
e2e_pixels() {
    local image=$1 format=""
    shift
    while [ $# -ge 2 ]; do
        format+="%[hex:u.p{$1,$2}] "
        shift 2
    done
    convert "$image" -format "$format" info: 2>/dev/null |
        tr ' ' '\n' | grep . | cut -c1-6 | tr 'a-f\n' 'A-F '
}

# e2e_crop IMAGE WIDTHxHEIGHT+X+Y OUT: cuts a part of a screenshot out.
e2e_crop() {
    convert "$1" -crop "$2" +repage "$3" || e2e_fail "cannot crop $1"
}

# e2e_same_image A B: true when the two pictures are equal pixel for pixel.
e2e_same_image() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$differing" = "0" ]
}

# e2e_settled DESCRIPTION COMMAND...: runs COMMAND, which takes a fresh picture
# and prints its file, until two pictures half a second apart are equal, and
# prints that file. A picture kept to compare with later must be taken after
# the program has finished drawing: a list that has just closed, or a choice
# just made, may still be repainting on a busy machine.
e2e_settled() {
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT)) shot previous="$E2E_TMP/settling.png"
    shift
    shot=$("$@") || e2e_fail "cannot take a picture of $what"
    while :; do
        cp "$shot" "$previous"
        sleep 0.5
        shot=$("$@") || e2e_fail "cannot take a picture of $what"
        e2e_same_image "$shot" "$previous" && break
        [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for $what to stop changing"
    done
    echo "$shot"
}

# e2e_wait_reference NAME COMMAND...: runs COMMAND, which takes a fresh picture
# and prints its file, until the picture equals reference/NAME.png; at the
# timeout it keeps a picture of the difference and fails. With
# E2E_UPDATE_REFERENCES=1 it writes the settled picture as the reference.
e2e_wait_reference() {
    local name=$1 reference="$E2E_REFERENCES/$1.png" deadline=$((SECONDS + E2E_TIMEOUT)) shot
    shift
    if [ "${E2E_UPDATE_REFERENCES:-0}" = 1 ]; then
        e2e_reference "$name" "$(e2e_settled "$name" "$@")"
        return 0
    fi
    [ -f "$reference" ] || e2e_fail "no reference picture $reference"
    until shot=$("$@") && e2e_same_image "$shot" "$reference"; do
        if [ $SECONDS -ge $deadline ]; then
            e2e_reference "$name" "$shot"
            e2e_fail "timed out waiting for $name"
        fi
        sleep 0.02
    done
}

# e2e_reference NAME IMAGE: compares IMAGE with reference/NAME.png, pixel
# for pixel, keeping a picture of the difference on failure; with
# E2E_UPDATE_REFERENCES=1 it writes the reference instead.
E2E_REFERENCES="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/reference"
e2e_reference() {
    local reference="$E2E_REFERENCES/$1.png"
    if [ "${E2E_UPDATE_REFERENCES:-0}" = 1 ]; then
        mkdir -p "$E2E_REFERENCES"
        cp "$2" "$reference"
        e2e_log "reference $1 written"
        return 0
    fi
    [ -f "$reference" ] || e2e_fail "no reference picture $reference"
    if ! e2e_same_image "$2" "$reference"; then
        compare "$2" "$reference" "$E2E_ARTIFACTS/$1-difference.png" 2>/dev/null || true
        e2e_fail "$1 differs from its reference (see $E2E_ARTIFACTS/$1-difference.png)"
    fi
}

# e2e_require_program FILE: the test's program must have been built.
e2e_require_program() {
    [ -x "$1" ] || e2e_fail "$1 was not built"
}

# e2e_skip REASON: the test cannot run here; ctest counts it as skipped. Under
# scripts/test (KELVORA_E2E_NO_SKIP=1) a skip is a failure, with its reason.
e2e_skip() {
    if [ "${KELVORA_E2E_NO_SKIP:-0}" = 1 ]; then
        e2e_fail "skipped, which scripts/test does not allow: $*"
    fi
    e2e_log "SKIP: $*"
    exit 77
}

# e2e_read_only_runner FILE [-R]: writes FILE, a program that runs
# "FILE DIR COMMAND..." as COMMAND with DIR read-only (with -R, everything
# under DIR too). Root writes through permissions, so as root it gets a
# read-only bind mount of DIR in a mount namespace of its own.
e2e_read_only_runner() {
    local file=$1 recursive=${2:-}
    cat >"$file" <<EOF
#!/bin/sh
dir=\$1
shift
if [ "\$(id -u)" = 0 ]; then
    exec unshare --mount sh -c 'mount --bind "\$1" "\$1" && mount -o remount,bind,ro "\$1" &&
        shift && exec "\$@"' sh "\$dir" "\$@"
fi
chmod $recursive a-w "\$dir" && exec "\$@"
EOF
    chmod +x "$file"
}

# e2e_screen_pixel X Y: the colour on the screen now, as RRGGBB.
e2e_screen_pixel() {
    import -window root -crop "1x1+$1+$2" +repage "$E2E_TMP/pixel.png" 2>/dev/null || return 1
    e2e_pixel "$E2E_TMP/pixel.png" 0 0
}

e2e_screen_pixel_is() { [ "$(e2e_screen_pixel "$1" "$2")" = "$3" ]; }

e2e_screen_pixel_is_not() {
    local p
    p=$(e2e_screen_pixel "$1" "$2") || return 1
    [ "$p" != "$3" ]
}

# e2e_wait_pixel X Y RRGGBB: waits until the screen shows that colour there.
e2e_wait_pixel() {
    e2e_wait_until "colour $3 at ($1, $2)" e2e_screen_pixel_is "$1" "$2" "$3"
}

# e2e_program_output: what the program printed, without the warnings of
# WebKit's sandboxed page processes and their bus proxies about the session
# and accessibility buses that a test's home deliberately lacks.
e2e_program_output() {
    grep -v -e '^$' \
        -e "^\*\* (WebKitWebProcess:[0-9]*): WARNING \*\*: .*: Can't connect to a11y bus: " \
        -e '^\*\* (process:[0-9]*): WARNING \*\*: .*: Failed to connect to bus: Unknown or unsupported transport .disabled. for address .disabled:.$' \
        "$E2E_APP_LOG" || true
}

# e2e_wait_output TEXT: waits until the program's output holds TEXT.
e2e_wait_output() {
    e2e_wait_until "\"$1\" in the program's output" grep -qF -- "$1" "$E2E_APP_LOG"
}

# e2e_expect DESCRIPTION COMMAND...: fails the test unless COMMAND succeeds.
e2e_expect() {
    local what=$1
    shift
    "$@" || e2e_fail "$what"
}
