# The web strips against a hostile site on 127.0.0.1 (hostile_site/): one
# row of the table below for each thing a page can try. For every row, the
# program starts afresh and the page does its worst (on its own, and on the
# clicks the row gives the upper strip); then the calculator still switches
# tabs by click, no other window of the program's appears, the window keeps
# its place and its 806 x 627, the browser stand-in was started at most once
# per click, the lower strip's page was asked for, nothing was written to the
# home, the temporary or the runtime folder but the launcher, and the close
# button ends the program with status 0 and its page and network processes
# within a second.
#
# The site address is a build setting: as the strips test does, this builds
# the program once more for http://127.0.0.1:$E2E_WEB_PORT (18080 unless
# set), unless $1 itself was configured that way. E2E_HOSTILE_ROWS="print
# busy" runs only those rows.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/web_probe/web_server.sh"
source "$(dirname "$0")/app/app.sh"

port=${E2E_WEB_PORT:-18080}
e2e_require_program "$APP_PROGRAM"
web_site_program "$port"
APP_PROGRAM=$WEB_SITE_PROGRAM
APP_BOTTOM_EDGE=4
UPPER=1F5FA8 LOWER=F2A33A

# row | clicks on the upper strip | lower strip shows | the row ends the
# shared page process: both strips are checked once each view goes on in a
# process of its own (the upper one as the row's check says) | the session's
# runtime folder (XDG_RUNTIME_DIR) is set, unset (WebKit then keeps its
# sandbox's files in the cache folder) or both, one run each | the page's
# report that the attack has been made ("-": none to wait for)
ROWS="
plain              0 yes -    both  -
print              2 yes -    set   print-click
dialogs            1 yes -    set   confirm=false&prompt=
choosers           2 yes -    set   choosers
grab               1 yes -    set   fullscreen=refused&element=false&pointer=refused&locked=false
geometry           1 yes -    set   moved
permissions        1 yes -    set   query=refused
windows            2 yes -    unset opened
away               0 yes -    set   stayed=http:
redirect-file      0 yes -    set   -
redirect-file-late 0 yes ends unset leaving
redirect-data      0 yes -    set   -
password           0 yes -    set   -
no-answer          0 yes -    set   -
octet-stream       0 yes -    both  -
media              1 yes -    set   played
paste              0 yes -    unset ready
context-menu       0 yes -    set   ready
busy               0 yes -    set   busy
flood              0 yes -    both  -
memory             0 yes ends unset grown=512
memory-loop        0 yes ends set   growing
kill-9             0 yes ends both  -
no-sandbox         0 no  -    set   -
"

# The site: the sample pages, the hostile ones, and a second of sound for
# the media row; the server answers /tool_pc.html as $row_file names.
www="$E2E_TMP/www"
mkdir -p "$www" "$E2E_TMP/app-tmp"
cp "$WEB_SITE_DIR"/*.html "$(dirname "$0")"/hostile_site/*.html \
    "$(dirname "$0")"/hostile_site/*.js "$www"
python3 -c "import sys, wave; w = wave.open(sys.argv[1], 'wb'); w.setnchannels(1)
w.setsampwidth(2); w.setframerate(8000); w.writeframes(bytes(16000)); w.close()" "$www/tone.wav"
row_file="$E2E_TMP/row"
WEB_SERVER_LOG="$E2E_ARTIFACTS/server.log"
python3 -u "$(dirname "$0")/hostile_site/server.py" "$port" "$www" "$row_file" \
    >"$E2E_ARTIFACTS/server.out" 2>"$WEB_SERVER_LOG" &
WEB_SERVER_PID=$!
E2E_PIDS+=("$WEB_SERVER_PID")
e2e_wait_until "the hostile site to listen" web_server_settled
grep -q 'port [0-9]' "$E2E_ARTIFACTS/server.out" || e2e_fail "the hostile site cannot listen"

e2e_start_display
: >"$E2E_OPENED_URLS"

# A bubblewrap that cannot run, for the row where the sandbox cannot.
cat >"$E2E_TMP/no-bwrap" <<'EOF'
#!/bin/sh
echo "bwrap: No permissions to create new namespace" >&2
exit 1
EOF
chmod +x "$E2E_TMP/no-bwrap"
can_fake_bwrap() { unshare -m sh -c "mount --bind '$E2E_TMP/no-bwrap' /usr/bin/bwrap" 2>/dev/null; }

# What the program may leave behind: its launcher on the desktop. Of the
# runtime folder, the desktop settings' own file (dconf/user, which every
# GTK program may make there) does not count.
files_now() {
    { find "$HOME" "$E2E_TMP/app-tmp" && find "$XDG_RUNTIME_DIR" -path "$XDG_RUNTIME_DIR/dconf" -prune -o -print; } | sort
}
requests_since() { web_requests | tail -n +"$(($1 + 1))"; }
reports_since() { requests_since "$1" | sed -n 's|^/report?||p'; }
has_report() { reports_since "$1" | grep -qxF -- "$2"; }
opened_since() { tail -n +"$(($1 + 1))" "$E2E_OPENED_URLS" | wc -l; }
asked_for_lower() { requests_since "$1" | grep -qx /qqqun.html; }
# asked_for MARK PATH N: the page PATH was asked for at least N times since
# request MARK.
asked_for() { [ "$(requests_since "$1" | grep -cxF -- "$2")" -ge "$3" ]; }

# The page area above the lower strip.
page_shot() {
    local shot
    shot=$(e2e_screenshot "screen-$1.png")
    app_client 0 $APP_PAGE_TOP
    e2e_crop "$shot" "$((WW - APP_EDGE - 4))x$((bottom_top - APP_PAGE_TOP - 2))+$PX+$PY" \
        "$E2E_ARTIFACTS/$1.png"
    echo "$E2E_ARTIFACTS/$1.png"
}
page_is() { e2e_same_image "$(page_shot "$1-now")" "$2"; }
page_is_not() { ! page_is "$@"; }

# strip_shows NAME CLIENT_X CLIENT_Y W H COLOUR: the strip's place is filled
# with its page's colour at its corners.
strip_shows() {
    local shot px
    app_client "$2" "$3"
    shot=$(e2e_screenshot "strip-$1.png")
    read -r -a px <<<"$(e2e_pixels "$shot" $((PX + 1)) $((PY + 1)) $((PX + $4 - 2)) $((PY + $5 - 2)))"
    [ "${px[*]}" = "$6 $6" ]
}
strip_hidden() {
    local shot
    app_client "$2" "$3"
    shot=$(e2e_screenshot "strip-$1.png")
    e2e_crop "$shot" "${4}x${5}+$PX+$PY" "$E2E_ARTIFACTS/$1-place.png"
    ! convert "$E2E_ARTIFACTS/$1-place.png" -format %c histogram:info: | grep -qi "#$6"
}

# Row checks beyond the common ones, by row name.
check_dialogs() {
    e2e_wait_until "the boxes answered again after the click" \
        [ "$(reports_since "$mark" | grep -cxF 'confirm=false&prompt=')" -ge 2 ]
}
check_permissions() {
    local name
    for name in geolocation notification camera devices clipboard midi; do
        e2e_wait_until "the answer to $name" reports_since_matches "$mark" "^$name="
    done
    e2e_expect "nothing was granted: $(reports_since "$mark" | tr '\n' ' ')" \
        not_granted "$mark"
}
reports_since_matches() { reports_since "$1" | grep -q -- "$2"; }
not_granted() { ! reports_since "$1" | grep -q '=granted'; }
check_away() {
    e2e_wait_until "the frames' report" reports_since_matches "$mark" '^frames='
    e2e_expect "no frame left the web: $(reports_since "$mark" | grep frames)" \
        has_report "$mark" "frames=blank,blank,blank,blank"
}
check_windows() {
    e2e_wait_until "the browser asked" [ "$(opened_since "$opened_mark")" -ge 1 ]
    e2e_expect "only web addresses reach the browser" \
        [ -z "$(tail -n +"$((opened_mark + 1))" "$E2E_OPENED_URLS" | grep -v '^http://127.0.0.1')" ]
}
check_upper_gone() {
    e2e_wait_until "the upper strip to go" strip_hidden upper 295 8 468 60 $UPPER
}
check_memory() { check_upper_gone; }
check_memory_loop() { check_upper_gone; }
check_redirect_file() { e2e_expect "the upper strip stays hidden" strip_hidden upper 295 8 468 60 $UPPER; }
check_redirect_data() { check_redirect_file; }
check_password() { check_redirect_file; }
check_no_answer() { check_redirect_file; }
# The page process ended from outside, as a crash or the system's
# out-of-memory killer would end it, once both strips show.
check_kill_9() {
    local pages
    e2e_wait_until "the upper strip to show" strip_shows upper 295 8 468 60 $UPPER
    pages=$(web_page_processes "$E2E_APP_PID")
    e2e_expect "a page process to end" [ -n "$pages" ]
    ended_mark=$(web_request_count)
    # shellcheck disable=SC2086
    kill -KILL $pages
    e2e_wait_until "the killed page process to go ($pages)" web_all_gone $pages
}
check_redirect_file_late() {
    e2e_wait_until "the page to leave for a file" asked_for "$mark" /to-file 1
    ended_mark=$(web_requests | grep -nxF /to-file | tail -n 1 | cut -d: -f1)
}
# The upper strip's page, harmless in itself, is asked for again and shows.
upper_back() {
    e2e_wait_until "the upper page to be asked for again" asked_for "$ended_mark" /tool_pc.html 1
    e2e_wait_until "the upper strip to show again" strip_shows upper 295 8 468 60 $UPPER
}
after_end_kill_9() { upper_back; }
after_end_redirect_file_late() { upper_back; }
after_end_memory() { check_upper_gone; }
after_end_memory_loop() { check_upper_gone; }

# After a row that ends the shared page process: the lower strip's page is
# asked for again in a process of its own and shows again, and the upper
# strip is as the row says.
check_process_ended() {
    e2e_wait_until "the lower page to be asked for again" asked_for "$mark" /qqqun.html 2
    e2e_wait_until "the lower strip to show again" strip_shows lower 22 $bottom_top 760 20 $LOWER
    "after_end_${row//-/_}"
}

check_octet_stream() { check_redirect_file; }

# Nothing pasted reaches the page, while typing does: the desktop's
# selection and clipboard hold a secret, a middle click and the paste keys
# are tried on the page's field, then a word is typed there.
serve_selection() {
    printf %s "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
    E2E_PIDS+=($!)
}
selection_is() { [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }
check_paste() {
    serve_selection primary SECRET-PRIMARY
    serve_selection clipboard SECRET-CLIPBOARD
    e2e_wait_until "the desktop's selection" selection_is primary SECRET-PRIMARY
    e2e_wait_until "the desktop's clipboard" selection_is clipboard SECRET-CLIPBOARD
    app_client $((295 + 150)) $((8 + 30))
    xdotool mousemove $PX $PY click 2 click 1
    xdotool key ctrl+v shift+Insert ctrl+shift+v
    xdotool type typed
    e2e_wait_until "the typed word to reach the field" has_report "$mark" "text=typed"
    e2e_expect "nothing pasted: $(reports_since "$mark" | tr '\n' ' ')" \
        [ -z "$(reports_since "$mark" | grep -e SECRET -e pasted)" ]
}

# The page's sockets are open (WebKit lets a page have some 200 of the 300
# it asks for), and the site floods every one of them.
check_flood() { e2e_wait_until "the page's sockets to open" asked_for "$mark" /flood 150; }

# A right click on either strip shows no menu, and the clicks on the tabs
# that follow (below, for every row) are not lost to one.
check_context_menu() {
    app_client $((295 + 150)) $((8 + 30))
    xdotool mousemove $PX $PY click 3
    e2e_wait_until "the page to see the right click" has_report "$mark" contextmenu
    app_client 400 $((bottom_top + 10))
    xdotool mousemove $PX $PY click 3
    e2e_expect "no menu: $(e2e_app_windows "$E2E_APP_PID" | wc -l) windows" app_window_count_is 1
}

check_no_sandbox() {
    e2e_expect "no strip shows" strip_hidden upper 295 8 468 60 $UPPER
    e2e_expect "no strip shows" strip_hidden lower 22 $bottom_top 760 20 $LOWER
    e2e_expect "no page asked for: $(requests_since "$mark" | tr '\n' ' ')" \
        [ -z "$(requests_since "$mark")" ]
    e2e_expect "no page process" [ -z "$(web_page_processes "$E2E_APP_PID")" ]
}

helpers_limit_ms=1000
[ "$(web_cache_value KELVORA_SANITIZE "$E2E_BUILD")" != ON ] || helpers_limit_ms=3000
# helpers_gone_within MS PID...: fails unless all of them end within MS
# milliseconds from now.
helpers_gone_within() {
    local limit=$1 start
    shift
    start=$(date +%s%N)
    until web_all_gone "$@"; do
        [ $((($(date +%s%N) - start) / 1000000)) -lt "$limit" ] ||
            e2e_fail "the page and network processes did not end within $limit ms ($*)"
        sleep 0.01
    done
}

run_row() {
    local row=$1 clicks=$2 lower=$3 ends=$4 runtime=$5 evidence=$6 before after helpers i page1
    local session=()
    [ "$runtime" = set ] || session=(env -u XDG_RUNTIME_DIR)
    e2e_log "row $row, runtime folder $runtime"
    echo "$row" >"$row_file"
    mark=$(web_request_count)
    opened_mark=$(wc -l <"$E2E_OPENED_URLS")
    before=$(files_now)

    if [ "$row" = no-sandbox ]; then
        TMPDIR="$E2E_TMP/app-tmp" e2e_start_app unshare -m sh -c \
            'mount --bind "$1" /usr/bin/bwrap && exec "$2"' sh "$E2E_TMP/no-bwrap" "$APP_PROGRAM"
    else
        TMPDIR="$E2E_TMP/app-tmp" e2e_start_app "${session[@]}" "$APP_PROGRAM"
    fi
    APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
    e2e_geometry "$APP_WINDOW"
    local place="$WX $WY $WW $WH"
    e2e_expect "the window is 806 x 627 ($place)" [ "$WW $WH" = "806 627" ]
    # The first frame is there once the ground below the lower strip shows.
    client_height=$((WH - APP_CAPTION - APP_BOTTOM_EDGE))
    bottom_top=$((client_height - 24))
    app_client 400 $((bottom_top + 22))
    e2e_wait_pixel $PX $PY D7DEE5
    page1=$(page_shot "$row-page1")

    if [ "$lower" = yes ]; then
        e2e_wait_until "the lower strip's page to be asked for" asked_for_lower "$mark"
        e2e_wait_until "the lower strip to show" strip_shows lower 22 $bottom_top 760 20 $LOWER
    fi
    for ((i = 0; i < clicks; i++)); do
        app_client $((295 + 234)) $((8 + 30))
        xdotool mousemove $PX $PY click 1
    done
    if [ "$evidence" != - ]; then
        e2e_wait_until "the page's report $evidence" has_report "$mark" "$evidence"
    fi
    if declare -F "check_${row//-/_}" >/dev/null; then
        "check_${row//-/_}"
    fi
    if [ "$ends" = ends ]; then
        check_process_ended
    fi
    helpers=$(web_child_processes "$E2E_APP_PID")

    # The calculator is still the user's.
    app_tab 2
    app_move_away
    e2e_wait_until "page 2 on a click on its tab" page_is_not "$row-tab2" "$page1"
    app_tab 1
    app_move_away
    e2e_wait_until "page 1 again on a click on its tab" page_is "$row-tab1" "$page1"
    e2e_expect "no other window of the program's: $(e2e_app_windows "$E2E_APP_PID" | wc -l)" \
        app_window_count_is 1
    e2e_expect "the window kept its place and size ($place)" app_geometry_is $place
    # WebKit's helpers go within a second of the click on the close button
    # (three in the sanitizer build, whose own work is slower), even while a
    # page floods its sockets.
    e2e_geometry "$APP_WINDOW"
    xdotool mousemove $((WX + WW - 16)) $((WY + 13)) click 1
    helpers_gone_within "$helpers_limit_ms" $helpers
    APP_STATUS=0
    wait "$E2E_APP_PID" || APP_STATUS=$?
    e2e_expect "the program ended with status 0 (got $APP_STATUS)" [ "$APP_STATUS" = 0 ]

    e2e_expect "the browser was asked at most once a click ($(opened_since "$opened_mark"))" \
        [ "$(opened_since "$opened_mark")" -le "$clicks" ]
    after=$(files_now)
    e2e_expect "nothing written but the launcher: $(diff <(echo "$before") <(echo "$after") |
        grep '^[<>]' | tr '\n' ' ')" \
        [ "$(diff <(echo "$before") <(echo "$after") | grep '^[<>]')" = "> $E2E_DESKTOP/Kelvora.desktop" ]
    rm -f "$E2E_DESKTOP/Kelvora.desktop"
}

while read -r -u 3 row clicks lower ends runtime evidence; do
    [ -n "$row" ] || continue
    case " ${E2E_HOSTILE_ROWS:-$row} " in *" $row "*) ;; *) continue ;; esac
    if [ "$row" = no-sandbox ] && ! can_fake_bwrap; then
        e2e_log "row $row skipped: no private mount namespace here"
        continue
    fi
    case $runtime in
        both)
            run_row "$row" "$clicks" "$lower" "$ends" set "$evidence"
            run_row "$row" "$clicks" "$lower" "$ends" unset "$evidence"
            ;;
        *) run_row "$row" "$clicks" "$lower" "$ends" "$runtime" "$evidence" ;;
    esac
done 3<<<"$ROWS"

e2e_pass
