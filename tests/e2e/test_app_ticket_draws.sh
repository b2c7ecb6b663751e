# 号码对奖 under a window manager: 打开开奖数据… shows the desktop's own file
# chooser over the ticket window; Escape closes it, and the ticket window and
# what was typed in it stay as they were.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
app_start

clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}
chooser_shown() {
    [ -n "$(e2e_app_windows "$E2E_APP_PID" "打开开奖数据" | head -n 1)" ]
}
no_chooser() {
    ! chooser_shown
}

app_client 400 300
xdotool mousemove $PX $PY
xdotool key alt+space
e2e_wait_until "the system menu" app_window_count_is 2
xdotool key c c Return
TICKET=$(e2e_wait_window "$E2E_APP_PID" "号码对奖")
e2e_geometry "$TICKET"
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1
xdotool type --delay 20 "01 02 03 04 05 06 07 + 08"

xdotool mousemove $((WX + 270)) $((WY + 399)) click 1
e2e_wait_until "the desktop's file chooser" chooser_shown
xdotool key Escape
e2e_wait_until "the chooser to close" no_chooser
e2e_expect "the program still runs" kill -0 "$E2E_APP_PID"

# The ticket typed before is still there.
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1
xdotool key ctrl+a ctrl+c
e2e_wait_until "the ticket kept" clipboard_is "01 02 03 04 05 06 07 + 08"

app_close_expecting_success
e2e_pass
