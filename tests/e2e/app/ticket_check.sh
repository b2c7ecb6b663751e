# 号码对奖 end to end; source after lib.sh and e2e_init with TICKET_WM set to
# "--no-wm" or empty. The system menu opens the ticket window by its access
# key, the ticket and the draw are typed, Enter checks them, and Ctrl+C copies
# exactly what kelvora-calc prints; bad input copies nothing new; Escape
# closes the window and not the program.
source "$(dirname "${BASH_SOURCE[0]}")/app.sh"
app_start $TICKET_WM
CALC="$E2E_BUILD/cli/kelvora-calc"

ticket_window() {
    e2e_app_windows "$E2E_APP_PID" "号码对奖" | head -n 1
}
no_ticket_window() {
    [ -z "$(ticket_window)" ]
}

app_open_ticket_window
# Without a window manager the keys go where the pointer is.
xdotool mousemove $((WX + WW / 2)) $((WY + 10))
e2e_expect "the program still runs" kill -0 "$E2E_APP_PID"

# The ticket field has the focus, and the ticket comes from another program
# by Ctrl+V; Tab goes to the draw field; Enter is 对奖.
app_put_clipboard "01 05 09 12 20 33 07 + 03 04"
xdotool key ctrl+v Tab
xdotool type --delay 20 "1,5,9,12,20,30+4"
xdotool key Return ctrl+c
expected=$("$CALC" ssq-fushi --red-numbers "01 05 09 12 20 33 07" --blue-numbers "03 04" \
    --draw "01 05 09 12 20 30 + 04")
e2e_wait_until "Ctrl+C to copy what kelvora-calc prints" app_clipboard_is "$expected"

# A bigger ticket, then the options: 税后 by a click on its check box and a
# multiple of 2, typed in its field, where Enter is 对奖 too.
app_put_clipboard marker
xdotool key shift+Tab ctrl+a
xdotool type --delay 20 "01 05 09 12 20 33 07 08 + 03 04"
xdotool key Return ctrl+c
expected=$("$CALC" ssq-fushi --red-numbers "01 05 09 12 20 33 07 08" --blue-numbers "03 04" \
    --draw "01 05 09 12 20 30 + 04")
e2e_wait_until "the new ticket's answer" app_clipboard_is "$expected"
e2e_geometry "$TICKET"
xdotool mousemove $((WX + 20)) $((WY + 348)) click 1
xdotool mousemove $((WX + 66)) $((WY + 265)) click 1
xdotool key ctrl+a
xdotool type --delay 20 "2"
xdotool key Return ctrl+c
expected=$("$CALC" ssq-fushi --red-numbers "01 05 09 12 20 33 07 08" --blue-numbers "03 04" \
    --draw "01 05 09 12 20 30 + 04" --multiple 2 --after-tax)
e2e_wait_until "the answer with the tax and the multiple" app_clipboard_is "$expected"

# Back to the ticket field, to mend it.
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1

# A number out of range: nothing is computed, so Ctrl+C copies nothing new,
# and the typed text stays for mending.
app_put_clipboard marker
xdotool key ctrl+a
xdotool type --delay 20 "01 05 09 12 20 34 + 03"
xdotool key Return ctrl+c ctrl+a ctrl+c
e2e_wait_until "the field to keep what was typed" app_clipboard_is "01 05 09 12 20 34 + 03"

# Escape closes the ticket window, not the program.
xdotool key Escape
e2e_wait_until "the ticket window to close" no_ticket_window
e2e_expect "the program still runs" kill -0 "$E2E_APP_PID"

app_close_expecting_success
e2e_pass
