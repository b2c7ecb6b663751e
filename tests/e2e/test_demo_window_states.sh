# Minimise, maximise and restore go through the window manager and come back
# to the window as WM_SIZE, whichever side starts them. The frame has a
# maximise box but no sizing frame: the window manager may maximise it, and
# a resize it makes anyway is undone.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/demo/demo.sh"
demo_start
x0=$WX
y0=$WY

# Asked by the program, from its system menu.
xdotool key alt+space
e2e_wait_until "the system menu" demo_window_count_is 2
xdotool key n
e2e_wait_output "size minimized"
e2e_wait_until "the window to be iconic" e2e_window_is "$DEMO_FRAME" IsUnMapped
e2e_expect "the window manager shows it hidden" e2e_has_wm_state "$DEMO_FRAME" _NET_WM_STATE_HIDDEN

# Asked by the desktop.
xdotool windowactivate "$DEMO_FRAME"
e2e_wait_output "size restored $((DEMO_WIDTH - 2 * DEMO_EDGE)) $((DEMO_HEIGHT - DEMO_CAPTION - DEMO_EDGE))"
e2e_wait_until "the window to show again" e2e_window_is "$DEMO_FRAME" IsViewable
e2e_wait_until "its old place" demo_geometry_is $x0 $y0 $DEMO_WIDTH $DEMO_HEIGHT

xdotool windowminimize "$DEMO_FRAME"
e2e_wait_until "a second minimise" bash -c "[ \$(grep -c 'size minimized' '$E2E_APP_LOG') -ge 2 ]"
xdotool windowactivate "$DEMO_FRAME"
e2e_wait_until "a second restore" bash -c "[ \$(grep -c 'size restored' '$E2E_APP_LOG') -ge 3 ]"

# Maximise fills the work area; restore brings the old rectangle back.
xdotool key alt+space
e2e_wait_until "the system menu" demo_window_count_is 2
xdotool key x
e2e_wait_output "size maximized"
e2e_wait_until "the window to fill the screen" demo_geometry_is 0 0 1280 1024
xdotool key alt+space
e2e_wait_until "the system menu" demo_window_count_is 2
xdotool key r
e2e_wait_until "the window back at its place" demo_geometry_is $x0 $y0 $DEMO_WIDTH $DEMO_HEIGHT
e2e_expect "restored reported last" [ "$(grep '^size' "$E2E_APP_LOG" | tail -n 1 | cut -d' ' -f2)" = restored ]

# The same from a taskbar or pager.
wm_request="$E2E_BUILD/tests/e2e/wm_request/kv-e2e-wm-request"
"$wm_request" "$DEMO_FRAME" add MAXIMIZED_VERT MAXIMIZED_HORZ
e2e_wait_until "a maximise from outside" bash -c "[ \$(grep -c 'size maximized' '$E2E_APP_LOG') -ge 2 ]"
e2e_wait_until "the window to fill the screen" demo_geometry_is 0 0 1280 1024
"$wm_request" "$DEMO_FRAME" remove MAXIMIZED_VERT MAXIMIZED_HORZ
e2e_wait_until "the window back at its place" demo_geometry_is $x0 $y0 $DEMO_WIDTH $DEMO_HEIGHT

# A resize from outside: the window manager allows it, the window keeps its
# size and hears of no new one.
sizes=$(grep -c '^size' "$E2E_APP_LOG")
xdotool windowsize "$DEMO_FRAME" $((DEMO_WIDTH + 200)) $((DEMO_HEIGHT + 100))
e2e_wait_until "the window to keep its size" demo_geometry_is $x0 $y0 $DEMO_WIDTH $DEMO_HEIGHT
e2e_wait_pixel $((x0 + DEMO_WIDTH / 2)) $((y0 + 10)) "$DEMO_CAPTION_COLOUR"
e2e_expect "no size change reported" [ "$(grep -c '^size' "$E2E_APP_LOG")" = "$sizes" ]

e2e_pass
