# Kelvora where its site cannot be had: once with no network at all (a
# network namespace of its own, loopback down), once with a site that
# accepts connections and never answers. Both times WebKit starts and tries,
# the strips stay hidden (the window looks as it does without them), the
# calculator works, and the close button ends the program at once, with
# status 0, the loads still pending or failed.
#
# The silent site is a listener on 127.0.0.1:$E2E_WEB_PORT (18080 unless
# set); the program is built for it in $1/e2e-web-site, as the strips test
# does, unless $1 itself was configured with that address.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/web_probe/web_server.sh"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

port=${E2E_WEB_PORT:-18080}
site="http://127.0.0.1:$port"

# No network: a namespace of its own; unshare needs root or user namespaces.
if [ "$(id -u)" = 0 ]; then
    no_network=(unshare --net)
else
    no_network=(unshare --map-root-user --net)
fi
have_no_network=yes
"${no_network[@]}" true 2>/dev/null || have_no_network=no

default_program=$APP_PROGRAM
web_site_program "$port"
site_program=$WEB_SITE_PROGRAM

# silent_site_start: accepts every connection on the port, holds it open and
# never reads or writes; each accepted connection is a line of its log.
silent_site_start() {
    SILENT_LOG="$E2E_ARTIFACTS/silent-site.log"
    python3 -u - "$port" >"$SILENT_LOG" 2>&1 <<'EOF' &
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen(64)
print("listening", flush=True)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
    print("accepted", flush=True)
EOF
    E2E_PIDS+=($!)
    e2e_wait_until "the silent site to listen" grep -q 'listening\|Error' "$SILENT_LOG"
    grep -q listening "$SILENT_LOG" || e2e_fail "the silent site cannot listen: $(cat "$SILENT_LOG")"
}
silent_site_connections() { grep -c accepted "$SILENT_LOG" || true; }
silent_site_was_asked() { [ "$(silent_site_connections)" -ge 1 ]; }

# run_without_site NAME COMMAND...: the program started by COMMAND as a user
# meets it; WAIT_FOR_TRY names the check that WebKit has tried the site.
run_without_site() {
    local name=$1 shot
    shift
    e2e_start_app "$@"
    APP_WINDOW=$(e2e_wait_window "$E2E_APP_PID" "Kelvora")
    app_client 400 585
    e2e_wait_pixel $PX $PY D7DEE5
    e2e_wait_until "WebKit to try the site" "$WAIT_FOR_TRY" "$E2E_APP_PID"
    cp "$E2E_APP_LOG" "$E2E_ARTIFACTS/$name-app.log"

    # The whole window as without strips: their places show the window.
    app_move_away
    e2e_wait_reference app-window-at-start app_shot_window "$name-window"

    # A first calculation, as in the user's session.
    app_choose 200 44 1
    app_choose 355 44 6
    app_choose 700 42 1
    app_click_page 383 78
    app_move_away
    e2e_wait_reference app-ssq-fushi-result app_shot_page "$name-ssq-fushi"

    # The close button ends the program at once, whatever WebKit is doing.
    local started ended
    started=$EPOCHREALTIME
    app_close_with_button
    ended=$EPOCHREALTIME
    local ms=$(((${ended/[.,]/} - ${started/[.,]/}) / 1000))
    e2e_log "$name: the program ended ${ms} ms after the close click"
    e2e_expect "$name: the program ended with status 0 (got $APP_STATUS)" [ "$APP_STATUS" = 0 ]
    e2e_expect "$name: the program ended at once (took $ms ms)" [ "$ms" -lt 5000 ]
}

app_has_helpers() { web_has_helpers "$1"; }

e2e_start_display

# A site that never answers: the loads stay pending to the end.
silent_site_start
WAIT_FOR_TRY=silent_site_was_asked
run_without_site silent-site "$site_program"
e2e_expect "the silent site was asked and held $(silent_site_connections) connections" \
    silent_site_was_asked

# No network: the loads fail at once; WebKit's helpers show it tried.
if [ $have_no_network = no ]; then
    e2e_skip "the silent site passed, but a program cannot be started without network here (${no_network[*]})"
fi
WAIT_FOR_TRY=app_has_helpers
run_without_site no-network "${no_network[@]}" "$default_program"

e2e_pass
