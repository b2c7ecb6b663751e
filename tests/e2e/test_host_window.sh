# The GTK host on its own, through host.h: a shaped window that presents only
# what it is told to, the wheel, a caption move drag, a pointer grab that
# reports moves outside the window, window states from both sides, and an
# owned popup.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
probe="$E2E_BUILD/tests/e2e/host_probe/kv-e2e-host-probe"
e2e_require_program "$probe"
e2e_start_display
e2e_start_app "$probe"
win=$(e2e_wait_window "$E2E_APP_PID" "Host Probe")
e2e_wait_output "focus 1"
e2e_geometry "$win"
e2e_expect "placed where asked ($WX $WY $WW $WH)" [ "$WX $WY $WW $WH" = "100 100 400 300" ]
e2e_expect "reported where it is" grep -qx "configure 100 100 400 300" "$E2E_APP_LOG"
e2e_wait_pixel 300 270 FF0000
e2e_expect "no native decorations" \
    [ "$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')" = "0, 0, 0, 0" ]

shot=$(e2e_screenshot probe.png)
read -r -a px <<<"$(e2e_pixels "$shot" 100 100 499 100 100 399 499 399 104 100 100 104)"
e2e_expect "the shape cuts the corners (${px[*]})" \
    [ "${px[*]}" = "000000 000000 000000 000000 000080 000080" ]

# Presenting one rectangle changes the screen there only.
xdotool key c
e2e_wait_pixel 300 270 0000FF
e2e_expect "nothing presented outside the rectangle" e2e_screen_pixel_is 120 250 C8C8C8

# The wheel, a notch at a time each way, where the pointer is.
xdotool mousemove 250 200 click 4
e2e_wait_output "wheel window 120 150 100"
xdotool click 5
e2e_wait_output "wheel window -120 150 100"
e2e_expect "one event for each notch: $(grep wheel "$E2E_APP_LOG")" \
    [ "$(grep -c wheel "$E2E_APP_LOG")" = 2 ]

# A press on the box grabs the pointer: moves arrive from outside the window.
xdotool mousemove 300 270 mousedown 1
e2e_wait_output "grab 1"
xdotool mousemove 700 600
e2e_wait_output "move window 600 500"
xdotool mouseup 1
e2e_wait_output "up window 600 500"
# And a grab with no button held.
xdotool mousemove 300 270 key g
e2e_wait_output "grab 1"
xdotool mousemove 900 50
e2e_wait_output "move window 800 -50"
# Events come in order: once the key after the move is seen, the move would
# have been too.
xdotool key u mousemove 910 60 key z
e2e_wait_output "key 90 1"
e2e_expect "no moves after the grab ends" [ -z "$(grep 'move window 810 -40' "$E2E_APP_LOG")" ]

# Caption drag: the window manager moves the window, the host reports it.
# While it moves the window manager tells the program nothing, so the window's
# place on the screen shows it followed.
probe_at() { e2e_geometry "$win"; [ "$WX $WY $WW $WH" = "$*" ]; }
e2e_drag 300 110 100 40 4 probe_at 200 140 400 300
e2e_wait_output "down window 1 200 10"
e2e_wait_output "configure 200 140 400 300"

# States asked by the program and by the window manager.
xdotool key n
e2e_wait_output "state minimized"
e2e_wait_until "the window to be iconic" e2e_window_is "$win" IsUnMapped
xdotool windowactivate "$win"
e2e_wait_output "state normal"
xdotool key x
e2e_wait_output "state maximized"
e2e_wait_output "configure 0 0 1280 1024"
xdotool key n
e2e_wait_until "minimised from maximised" bash -c "[ \$(grep -c 'state minimized' '$E2E_APP_LOG') -ge 2 ]"
xdotool windowactivate "$win"
e2e_wait_until "back to maximised" bash -c "[ \$(grep -c 'state maximized' '$E2E_APP_LOG') -ge 2 ]"
xdotool key r
e2e_wait_until "restored to its old place" bash -c "tail -n 5 '$E2E_APP_LOG' | grep -qx 'configure 200 140 400 300'"
e2e_expect "normal again" [ "$(grep '^state' "$E2E_APP_LOG" | tail -n 1)" = "state normal" ]

# Cursors: an image of the program's own, then a standard shape.
cursor_tool="$E2E_BUILD/tests/e2e/x_cursor/kv-e2e-x-cursor"
if [ -x "$cursor_tool" ]; then
    e2e_geometry "$win"
    xdotool mousemove $((WX + 50)) $((WY + 200))
    cursor_is() { [ "$("$cursor_tool" | cut -d' ' -f"$1")" = "$2" ]; }
    xdotool key k
    e2e_wait_output "cursor image"
    e2e_wait_until "the program's cursor" cursor_is 1-3 "9x9 4,4 FFFF00FF"
    xdotool key j
    e2e_wait_output "cursor hand"
    e2e_wait_until "the hand cursor" bash -c "! '$cursor_tool' | grep -q '^9x9 4,4'"
fi

# A popup: no frame, no focus taken, above its owner, owned by it.
xdotool key p
e2e_geometry "$win"
e2e_wait_pixel $((WX + 80)) $((WY + 90)) 00FF00
popup=$(e2e_app_windows "$E2E_APP_PID" | grep -vx "$win" | head -n 1)
e2e_expect "the popup belongs to its window" \
    xprop -id "$popup" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$win")"
e2e_expect "the window kept the focus" [ "$(grep '^focus' "$E2E_APP_LOG" | tail -n 1)" = "focus 1" ]
xdotool mousemove $((WX + 80)) $((WY + 90)) click 1
e2e_wait_output "down popup 1"
xdotool key h
e2e_wait_until "the popup to go" bash -c "[ \$(xdotool search --onlyvisible --pid $E2E_APP_PID | wc -l) = 1 ]"

xdotool key q
e2e_wait_until "the probe to end" bash -c "! kill -0 $E2E_APP_PID"
e2e_pass
