# The system menu opens on Alt+Space and on a right click in the caption band,
# closes on Escape, and its items reach the window as WM_SYSCOMMAND; the plain
# dialog it opens wears the desktop's own frame and stays with its owner.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/demo/demo.sh"
demo_start

xdotool key alt+space
e2e_wait_until "the menu on Alt+Space" demo_window_count_is 2
xdotool key Escape
e2e_wait_until "the menu to close on Escape" demo_window_count_is 1

x0=$WX
xdotool mousemove $((WX + 200)) $((WY + 12)) click 3
e2e_wait_until "the menu on a right click in the caption" demo_window_count_is 2
menu=$(e2e_app_windows "$E2E_APP_PID" | grep -vx "$DEMO_FRAME" | head -n 1)
e2e_geometry "$menu"
near() { [ $(($1 - $2)) -le 20 ] && [ $(($2 - $1)) -le 20 ]; }
e2e_expect "the menu opens at the pointer (at $WX, $WY)" near "$WX" "$((x0 + 200))"

# The program's own item, by its letter.
xdotool key a
e2e_wait_output "syscommand 0x0010"
e2e_wait_output "dialog opened"
dialog=$(e2e_wait_window "$E2E_APP_PID" "普通对话框")
framed() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    [ -n "$extents" ] && [ "$extents" != "0, 0, 0, 0" ]
}
e2e_wait_until "the dialog to get the desktop's frame" framed "$dialog"
e2e_expect "the dialog belongs to the main window" \
    xprop -id "$dialog" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$DEMO_FRAME")"
xdotool key Return
e2e_wait_output "dialog closed 1"
e2e_wait_until "the dialog to go" demo_window_count_is 1

# The close button of the desktop's frame reaches the dialog as WM_CLOSE,
# which cancels it.
demo_client 190 34
xdotool mousemove $PX $PY click 1
dialog=$(e2e_wait_window "$E2E_APP_PID" "普通对话框")
e2e_wait_until "the dialog's frame" framed "$dialog"
IFS=', ' read -r left right top _ <<<"$(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')"
e2e_geometry "$dialog"
xdotool mousemove $((WX + WW + right - 10)) $((WY - top / 2)) click 1
e2e_wait_output "dialog closed 2"
e2e_wait_until "the dialog to go" demo_window_count_is 1

e2e_pass
