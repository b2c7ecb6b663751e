# The main window's two web strips against a local server serving site/:
# both appear at their places (468 x 60 at client (295, 8); 760 x 20 at
# client x 22, 24 pixels above the client bottom) with their pages cut off
# and no scroll bar; each view asked for tool_pc.html first, and then the
# upper one for it again and the lower one for qqqun.html; WebKit's helper
# processes end with the program. With the server stopped neither strip
# appears and the calculator works the same; so it does when the program
# has no WebKit browser module beside it, which then starts no WebKit at all.
#
# The site address is a build setting, so the test builds the program once
# more in $1/e2e-web-site pointing at http://127.0.0.1:$E2E_WEB_PORT (18080
# unless set), unless $1 itself was configured that way.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/web_probe/web_server.sh"
source "$(dirname "$0")/app/app.sh"

port=${E2E_WEB_PORT:-18080}
site="http://127.0.0.1:$port"

e2e_require_program "$APP_PROGRAM"
web_site_program "$port"
APP_PROGRAM=$WEB_SITE_PROGRAM

APP_BOTTOM_EDGE=4

# strip_at NAME CLIENT_X CLIENT_Y WIDTH HEIGHT COLOUR SHOT: the strip fills
# exactly that rectangle and shows its page's colour along its right and
# bottom edges (where the page is plain): it is there, cut off, with no bar.
strip_at() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 shot=$7 inside outside p
    app_client "$x" "$y"
    read -r -a inside <<<"$(e2e_pixels "$shot" \
        $((PX + w - 1)) $((PY + 1)) $((PX + w - 1)) $((PY + h / 2)) \
        $((PX + w - 1)) $((PY + h - 1)) $((PX + w / 2)) $((PY + h - 1)) \
        $((PX + w - 2)) $((PY + h - 2)) $((PX + w - 9)) $((PY + h - 1)))"
    read -r -a outside <<<"$(e2e_pixels "$shot" \
        $((PX + w)) $((PY + h / 2)) $((PX + w - 1)) $((PY + h)) \
        $((PX + w - 1)) $((PY - 1)) $((PX - 1)) $((PY + h - 1)))"
    e2e_expect "the $name strip's right and bottom edges show its page: ${inside[*]}" \
        [ "${inside[*]}" = "$colour $colour $colour $colour $colour $colour" ]
    for p in "${outside[@]}"; do
        e2e_expect "the $name strip ends at its edges: ${outside[*]}" [ "$p" != "$colour" ]
    done
}

# strip_absent NAME CLIENT_X CLIENT_Y WIDTH HEIGHT COLOUR SHOT: no pixel of
# the strip's place has its page's colour.
strip_absent() {
    app_client "$2" "$3"
    e2e_crop "$7" "${4}x${5}+$PX+$PY" "$E2E_ARTIFACTS/$1-place.png"
    e2e_expect "no $1 strip shows" lacks_colour "$E2E_ARTIFACTS/$1-place.png" "$6"
}
lacks_colour() { ! convert "$1" -format %c histogram:info: | grep -qi "#$2"; }

# The same calculation as a user's first one.
calculate() {
    app_choose 200 44 1
    app_choose 355 44 6
    app_choose 700 42 1
    app_click_page 383 78
    app_move_away
}

# same_part NAME A B GEOMETRY: the two pictures agree in that part.
same_part() {
    e2e_crop "$2" "$4" "$E2E_ARTIFACTS/$1-a.png"
    e2e_crop "$3" "$4" "$E2E_ARTIFACTS/$1-b.png"
    e2e_expect "the $1 is the same with and without the strips" \
        e2e_same_image "$E2E_ARTIFACTS/$1-a.png" "$E2E_ARTIFACTS/$1-b.png"
}

web_start_server "$port"
app_start
client_height=$((WH - APP_CAPTION - APP_BOTTOM_EDGE))
bottom_top=$((client_height - 24))

# Both strips appear, at their places and sizes.
app_client $((295 + 467)) $((8 + 59))
e2e_wait_pixel $PX $PY 1F5FA8
app_client $((22 + 759)) $((bottom_top + 19))
e2e_wait_pixel $PX $PY F2A33A
e2e_wait_until "four requests" web_has_requests 4
shot=$(e2e_screenshot strips.png)
strip_at upper 295 8 468 60 1F5FA8 "$shot"
strip_at lower 22 $bottom_top 760 20 F2A33A "$shot"

# Each view first asked for the tool page; then the upper one for it again
# and the lower one for its own page, each only once its first page had come
# in, so the lower page cannot have been asked for first. (Which view asked
# for which copy of the tool page the server cannot tell apart.)
requests=$(web_requests | tr '\n' ' ')
e2e_expect "tool_pc.html asked for three times: $requests" \
    [ "$(web_requests | grep -cx /tool_pc.html)" = 3 ]
e2e_expect "qqqun.html asked for once: $requests" [ "$(web_requests | grep -cx /qqqun.html)" = 1 ]
e2e_expect "tool_pc.html asked for first: $requests" \
    [ "$(web_requests | head -n 1)" = /tool_pc.html ]

# The calculator beside the strips; its page is compared with the same
# calculation without them below.
calculate
page_with_strips=$(app_shot_page with-strips)

# Both strips in one page process; WebKit's helpers end with the program.
helpers=$(web_child_processes "$E2E_APP_PID")
e2e_expect "WebKit runs helper processes" [ -n "$helpers" ]
pages=$(web_page_processes "$E2E_APP_PID")
e2e_expect "both strips share one page process: $(echo $pages)" [ "$(echo "$pages" | wc -l)" = 1 ]
app_close_expecting_success
e2e_wait_until "WebKit's helpers to end ($helpers)" web_all_gone $helpers

# A copy of the program with no browser module in its installation: no view
# is made, nothing is asked of the server, and the calculator is the same.
mkdir -p "$E2E_TMP/no-browser/bin"
cp "$APP_PROGRAM" "$E2E_TMP/no-browser/bin/kelvora"
e2e_start_app "$E2E_TMP/no-browser/bin/kelvora"
APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
app_client 400 585
e2e_wait_pixel $PX $PY D7DEE5
calculate
shot=$(e2e_screenshot no-browser.png)
strip_absent upper 295 8 468 60 1F5FA8 "$shot"
strip_absent lower 22 $bottom_top 760 20 F2A33A "$shot"
page=$(app_shot_page no-browser)
same_part page "$page_with_strips" "$page" \
    "$((WW - APP_EDGE - 4))x$((bottom_top - APP_PAGE_TOP))+0+0"
e2e_expect "no WebKit helper runs without the module" \
    [ -z "$(web_child_processes "$E2E_APP_PID")" ]
# (Sanitizer builds link the module at start.)
if ! grep -q '^KELVORA_SANITIZE:BOOL=ON$' "$E2E_BUILD/CMakeCache.txt"; then
    e2e_expect "WebKit is not loaded without the module" \
        [ "$(grep -c webkit2gtk "/proc/$E2E_APP_PID/maps")" = 0 ]
fi
app_close_expecting_success
e2e_expect "nothing was asked of the server" [ "$(web_request_count)" = 4 ]

# Without the server: WebKit starts and its loads are refused; the strips
# never show, and the calculator shows what it showed beside them.
e2e_stop_pid "$WEB_SERVER_PID"
e2e_start_app "$APP_PROGRAM"
APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
app_client 400 585
e2e_wait_pixel $PX $PY D7DEE5
e2e_wait_until "WebKit to start" web_has_helpers "$E2E_APP_PID"
calculate
shot=$(e2e_screenshot no-server.png)
strip_absent upper 295 8 468 60 1F5FA8 "$shot"
strip_absent lower 22 $bottom_top 760 20 F2A33A "$shot"
page=$(app_shot_page no-server)
# The rows of the page the lower strip covers are left out.
same_part page "$page_with_strips" "$page" \
    "$((WW - APP_EDGE - 4))x$((bottom_top - APP_PAGE_TOP))+0+0"
e2e_expect "nothing more was served" [ "$(web_request_count)" = 4 ]

e2e_pass
