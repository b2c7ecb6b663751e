# 号码对奖 with a draw file, under a window manager: 打开开奖数据… shows the
# desktop's own file chooser over the ticket window. Escape closes it and
# leaves what was typed; a path typed there (Ctrl+L) opens the file, whose
# game takes over the window, the newest draw picked from 开奖期 fills the
# draw, and the copied answer is what kelvora-calc prints for that ticket and
# draw.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
# Against the sanitizer build: GTK's own file chooser leaves one 16 KB block
# of GLib's behind at exit. GLib is built without frame pointers, so the leak
# checker's stack stops at g_malloc and no pattern narrower than GLib itself
# can name it; the wider rule holds for this test's program alone.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
    { cat "${BASH_REMATCH[1]}"; printf 'leak:libglib-2.0.so\n'; } >"$E2E_TMP/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/${BASH_REMATCH[1]}/$E2E_TMP/lsan.supp}
fi
app_start
CALC="$E2E_BUILD/cli/kelvora-calc"
DRAWS="$E2E_TMP/qlc-draws.csv"
printf '期号,开奖日期,基本号,特别号\n2024001,2024-01-01,"01,02,03,04,05,06,07",08\n2024002,2024-01-03,"01,02,03,04,05,06,09",10\n' >"$DRAWS"

chooser_shown() {
    [ -n "$(e2e_app_windows "$E2E_APP_PID" "打开开奖数据" | head -n 1)" ]
}
no_chooser() {
    ! chooser_shown
}

app_open_ticket_window
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1
xdotool type --delay 20 "01 02 03 04 05 06 07 + 08"

# Escape closes the chooser; the ticket typed before is still there.
xdotool mousemove $((WX + 270)) $((WY + 399)) click 1
e2e_wait_until "the desktop's file chooser" chooser_shown
xdotool key Escape
e2e_wait_until "the chooser to close" no_chooser
e2e_expect "the program still runs" kill -0 "$E2E_APP_PID"
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1
xdotool key ctrl+a ctrl+c
e2e_wait_until "the ticket kept" app_clipboard_is "01 02 03 04 05 06 07 + 08"

# A path typed in the chooser opens the file.
xdotool mousemove $((WX + 270)) $((WY + 399)) click 1
e2e_wait_until "the desktop's file chooser" chooser_shown
xdotool key ctrl+l
xdotool type --delay 20 "$DRAWS"
xdotool key Return
e2e_wait_until "the chooser to close" no_chooser

# The newest draw comes first in 开奖期; the ticket then takes the QLC form.
xdotool mousemove $((WX + 440)) $((WY + 21)) click 1
xdotool key Down Return
xdotool mousemove $((WX + 300)) $((WY + 51)) click 1
xdotool key ctrl+a
xdotool type --delay 20 "01 02 03 04 05 06 09"
xdotool key Return ctrl+c
expected=$("$CALC" qlc-fushi --numbers "01 02 03 04 05 06 09" --draw "01 02 03 04 05 06 09 + 10")
e2e_wait_until "the answer for the newest draw of the file" app_clipboard_is "$expected"

app_close_expecting_success
e2e_pass
