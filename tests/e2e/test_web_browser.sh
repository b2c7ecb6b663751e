# The browser's native views in a GTK host window, below the layer:
# each strip shows once its own page (the last address asked for) has been
# committed, at its place and size, with its page cut off and no scroll bar;
# every address asked for reaches the server; the page processes run in
# WebKit's sandbox; a failed load shows nothing; keys go to a view the user clicked
# into, and back to the layer after a click on its own surface; the views
# follow moves and hides; and WebKit's processes end with the program.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/web_probe/web_server.sh"
probe="$E2E_BUILD/tests/e2e/web_probe/kv-e2e-web-probe"
e2e_require_program "$probe"
e2e_start_display
# The site's pages and the probe's own page to type into.
www="$E2E_TMP/www"
mkdir -p "$www"
cp "$WEB_SITE_DIR"/*.html "$(dirname "$0")"/web_probe/pages/*.html "$www"
web_start_server 0 "$www"

# The desktop's browser is a stand-in that writes down what it was given.
browser_log="$E2E_TMP/browser.log"
mkdir -p "$XDG_DATA_HOME/applications"
cat >"$E2E_TMP/browser.sh" <<EOS
#!/bin/sh
printf '%s\n' "\$@" >>"$browser_log"
EOS
chmod +x "$E2E_TMP/browser.sh"
cat >"$XDG_DATA_HOME/applications/kv-test-browser.desktop" <<EOS
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$E2E_TMP/browser.sh %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOS
printf '[Default Applications]\nx-scheme-handler/http=kv-test-browser.desktop\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"

# The addresses a view committed, in order, on one line.
commits_of() { grep "^commit $1 " "$E2E_APP_LOG" | cut -d' ' -f3 | tr '\n' ' '; }
has_commits() { [ "$(grep -c "^commit $1 " "$E2E_APP_LOG")" -ge "$2" ]; }

e2e_start_app "$probe" "$WEB_BASE"
win=$(e2e_wait_window "$E2E_APP_PID" "Web Probe")
e2e_geometry "$win"
e2e_wait_output "commit bottom $WEB_BASE/qqqun.html"
e2e_wait_output "commit top $WEB_BASE/tool_pc.html"
e2e_wait_until "four requests" web_has_requests 4

# Each view fetched both of its addresses, and showed only the last one it
# asked for: the lower one its own page.
e2e_expect "tool_pc.html asked for three times: $(web_requests | tr '\n' ' ')" \
    [ "$(web_requests | grep -cx /tool_pc.html)" = 3 ]
e2e_expect "qqqun.html asked for once" [ "$(web_requests | grep -cx /qqqun.html)" = 1 ]
e2e_expect "a tool_pc.html before qqqun.html" [ "$(web_requests | head -n 1)" = /tool_pc.html ]
e2e_expect "the upper view reported tool_pc.html once: $(commits_of top)" \
    [ "$(commits_of top)" = "$WEB_BASE/tool_pc.html " ]
e2e_expect "the lower view reported only qqqun.html: $(commits_of bottom)" \
    [ "$(commits_of bottom)" = "$WEB_BASE/qqqun.html " ]
e2e_expect "the page processes run in the sandbox" web_sandboxed "$E2E_APP_PID"

# The pages' colours fill the strips to their edges: cut off, no scroll bar.
top_x=$((WX + 295)) top_y=$((WY + 8))
bottom_x=$((WX + 22)) bottom_y=$((WY + WH - 24))
e2e_wait_pixel $((top_x + 467)) $((top_y + 59)) 1F5FA8
e2e_wait_pixel $((bottom_x + 759)) $((bottom_y + 19)) F2A33A
shot=$(e2e_screenshot strips.png)
read -r -a px <<<"$(e2e_pixels "$shot" \
    $((top_x - 1)) $top_y $((top_x + 468)) $top_y $top_x $((top_y + 60)) \
    $((top_x + 466)) $((top_y + 30)) $((top_x + 460)) $((top_y + 58)) \
    $((bottom_x - 1)) $bottom_y $((bottom_x + 760)) $bottom_y $bottom_x $((bottom_y + 20)) \
    $((bottom_x + 758)) $((bottom_y + 10)) $((bottom_x + 700)) $((bottom_y + 18)))"
e2e_expect "the strips are exactly where they were put (${px[*]})" \
    [ "${px[*]:0:3} ${px[*]:5:3}" = "D7DEE5 D7DEE5 D7DEE5 D7DEE5 D7DEE5 D7DEE5" ]
e2e_expect "no scroll bar along the right or bottom edges (${px[*]})" \
    [ "${px[*]:3:2} ${px[*]:8:2}" = "1F5FA8 1F5FA8 F2A33A F2A33A" ]

# A link that stays in the strip loads there and the strip stays; a link
# that asks for a new window goes to the desktop's browser instead.
xdotool mousemove $((top_x + 40)) $((top_y + 40)) click 1
e2e_wait_until "the upper view's link" has_commits top 2
e2e_expect "the link's page came in" [ "$(commits_of top | cut -d' ' -f2)" = "$WEB_BASE/qqqun.html" ]
e2e_wait_pixel $((top_x + 467)) $((top_y + 59)) F2A33A
xdotool mousemove $((bottom_x + 390)) $((bottom_y + 10)) click 1
e2e_wait_until "the desktop's browser to be asked" [ -s "$browser_log" ]
e2e_wait_until "the browser's address" grep -qx "$WEB_BASE/qqqun.html" "$browser_log"
e2e_expect "no other window opened" [ "$(e2e_app_windows "$E2E_APP_PID" | wc -l)" = 1 ]
e2e_expect "the lower strip kept its page" [ "$(grep -c '^commit bottom' "$E2E_APP_LOG")" = 1 ]

# The keys the layer got, on one line.
layer_keys() { sed -n 's/^key //p' "$E2E_APP_LOG" | tr '\n' ' '; }
typed_request() { web_requests | grep -qx '/typed?q=hm42'; }

# The last click went into the lower view, so it has the keys; a click on
# the layer's own surface takes them back.
layer_x=$((WX + 600)) layer_y=$((WY + 300))
xdotool mousemove $layer_x $layer_y click 1
xdotool key f
e2e_wait_output "commit form $WEB_BASE/typing.html"
form_x=$((WX + 40)) form_y=$((WY + 200))
e2e_wait_pixel $((form_x + 310)) $((form_y + 34)) FFF4C2

# Typed into the field, the keys (even the layer's own h and m) reach the page
# alone: Enter sends the form with what was typed.
xdotool mousemove $((form_x + 100)) $((form_y + 20)) click 1
xdotool type --delay 30 hm42
xdotool key Return
e2e_wait_until "the typed text at the server" typed_request
e2e_wait_output "commit form $WEB_BASE/typed?q=hm42"

# A click on the layer's surface again, and its keys work once more, even
# after the window is shown anew (where GTK would focus the first view); keys
# reach the layer in order, so none typed into the page came before these.
xdotool mousemove $layer_x $layer_y click 1
xdotool key r
e2e_wait_output "reshown"
e2e_wait_until "the window shown again" e2e_window_is "$win" IsViewable
# The window manager places a window it maps anew.
e2e_geometry "$win"
top_x=$((WX + 295)) top_y=$((WY + 8))
bottom_x=$((WX + 22)) bottom_y=$((WY + WH - 24))

# The views follow their windows.
xdotool key m
e2e_wait_output "moved"
e2e_expect "the layer got only its own keys: $(layer_keys)" [ "$(layer_keys)" = "f r m " ]
e2e_wait_pixel $((bottom_x + 100 + 759)) $((bottom_y + 10)) F2A33A
e2e_wait_pixel $((bottom_x + 50)) $((bottom_y + 10)) D7DEE5
xdotool key h
e2e_wait_output "hidden"
e2e_wait_pixel $((top_x + 200)) $((top_y + 30)) D7DEE5

# WebKit's helpers go when the program goes.
helpers=$(web_child_processes "$E2E_APP_PID")
e2e_expect "WebKit runs helper processes" [ -n "$helpers" ]
xdotool key q
e2e_wait_output "closed"
e2e_wait_until "the program to end" web_all_gone "$E2E_APP_PID"
e2e_wait_until "WebKit's helpers to end ($helpers)" web_all_gone $helpers

# With nothing listening, no view ever shows and no error page appears.
e2e_stop_pid "$WEB_SERVER_PID"
e2e_start_app "$probe" "$WEB_BASE"
win=$(e2e_wait_window "$E2E_APP_PID" "Web Probe")
e2e_wait_until "WebKit to start" web_has_helpers "$E2E_APP_PID"
e2e_geometry "$win"
e2e_wait_output "failed top $WEB_BASE/tool_pc.html"
e2e_wait_output "failed bottom $WEB_BASE/qqqun.html"
e2e_expect "each view tried both addresses" [ "$(grep -c '^failed' "$E2E_APP_LOG")" = 4 ]
shot=$(e2e_screenshot refused.png)
read -r -a px <<<"$(e2e_pixels "$shot" $((WX + 400)) $((WY + 30)) $((WX + 400)) $((WY + WH - 14)))"
e2e_expect "no strip shows without a server (${px[*]})" [ "${px[*]}" = "D7DEE5 D7DEE5" ]
e2e_expect "no navigation completed" [ "$(grep -c '^commit' "$E2E_APP_LOG" || true)" = 0 ]

e2e_pass
