# Kelvora by keyboard alone, on the real window under a window manager: Tab
# leaves a page for the tabs, Enter on a tab switches pages, and Escape with
# the focus on a page's list ends the program.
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
