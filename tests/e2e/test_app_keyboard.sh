# Kelvora by keyboard alone, on the real window under a window manager: Tab
# leaves a page for the tabs, Enter on a tab switches pages, 移动 in the
# system menu moves the window with the arrow keys, and Escape with the focus
# on a page's list ends the program.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

# The focus on the first list of page 1: open it with a click, close it
# with Escape (which closes only the list).
app_click_page 200 44
e2e_wait_until "the drop-down list to open" app_window_count_is 2
xdotool key Escape
e2e_wait_until "the drop-down list to close" app_window_count_is 1
app_move_away

# Page 1's other lists and its button, then tab 1001 (1000 is the page's
# own, disabled), 1002 and 1003; Enter takes tab 1003 to page 4, whose
# special-number list stands at (150, 68): its arrow part shows there.
xdotool key Tab Tab Tab Tab Tab Tab Tab Return
app_page 190 70
e2e_wait_pixel $PX $PY F5F5F7
shot=$(app_shot_page page-by-keyboard)

# 移动 (access key M) from the menu that Alt+Space opens: each arrow moves
# the window 8 pixels; Enter keeps the place, Escape goes back to it.
e2e_geometry "$APP_WINDOW"
x0=$WX y0=$WY
keyboard_move() {
    xdotool key alt+space
    e2e_wait_until "the system menu" app_window_count_is 2
    xdotool key m
    e2e_wait_until "the system menu to close" app_window_count_is 1
    xdotool key "$@"
}
keyboard_move Right Right Right Down Return
e2e_wait_until "the window to move by 24, 8" app_geometry_is $((x0 + 24)) $((y0 + 8)) $WW $WH
keyboard_move Left Up Up
e2e_wait_until "the window to follow the arrows" app_geometry_is $((x0 + 16)) $((y0 - 8)) $WW $WH
xdotool key Escape
e2e_wait_until "Escape to put the window back" app_geometry_is $((x0 + 24)) $((y0 + 8)) $WW $WH
e2e_expect "the program still runs after the moves" kill -0 "$E2E_APP_PID"

# Escape on a closed list of the page ends the program.
app_click_page 172 44
e2e_wait_until "the drop-down list to open" app_window_count_is 2
xdotool key Escape
e2e_wait_until "the drop-down list to close" app_window_count_is 1
e2e_expect "the program still runs with the list closed" kill -0 "$E2E_APP_PID"
xdotool key Escape
# Ended: gone, or a zombie waiting for this shell to collect its status.
app_ended() { ! ps -o stat= -p "$E2E_APP_PID" | grep -qv '^Z'; }
e2e_wait_until "Escape to end the program" app_ended
status=0
wait "$E2E_APP_PID" || status=$?
e2e_expect "the program ended with status 0 (got $status)" [ "$status" = 0 ]

e2e_pass
