# Without a window manager the GTK host still shows the window where asked,
# a caption drag still moves it, and asking for a minimise changes nothing
# and breaks nothing.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
probe="$E2E_BUILD/tests/e2e/host_probe/kv-e2e-host-probe"
e2e_require_program "$probe"
e2e_start_display 1280x1024 --no-wm
e2e_start_app "$probe"
win=$(e2e_wait_window "$E2E_APP_PID" "Host Probe")
e2e_wait_output "configure 100 100 400 300"
e2e_wait_pixel 300 270 FF0000

# The host moves the window itself once it holds the pointer.
drag_begun() { grep -qx "move drag begun" "$E2E_APP_LOG"; }
probe_at() { e2e_geometry "$win"; [ "$WX $WY $WW $WH" = "$*" ]; }
E2E_DRAG_HELD=drag_begun e2e_drag 300 110 100 40 4 probe_at 200 140 400 300
e2e_wait_output "down window 1 200 10"
e2e_wait_output "configure 200 140 400 300"

# Keys reach the window only with the focus, which no window manager gives.
xdotool windowfocus "$win"
xdotool key n
e2e_wait_output "key 78 1"
xdotool key g
e2e_wait_output "grab 1"
xdotool key u q
e2e_wait_until "the probe to end" bash -c "! kill -0 $E2E_APP_PID"
e2e_expect "still viewable until the end" [ -z "$(grep 'state minimized' "$E2E_APP_LOG")" ]
e2e_pass
