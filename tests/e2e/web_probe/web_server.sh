# A local web server for the web view tests: python's http.server serving
# site/ (or a folder given) on 127.0.0.1 only, its request log in
# $E2E_ARTIFACTS/server.log.
# Source after lib.sh and e2e_init.

WEB_SITE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../site" && pwd)"

# web_start_server [PORT [DIR]]: serves DIR (site/ unless given); port 0 (the
# default) lets the system pick one. Sets WEB_PORT, WEB_BASE and WEB_SERVER_PID.
web_start_server() {
    local port=${1:-0} dir=${2:-$WEB_SITE_DIR}
    WEB_SERVER_LOG="$E2E_ARTIFACTS/server.log"
    python3 -u -m http.server --bind 127.0.0.1 --directory "$dir" "$port" \
        >"$E2E_ARTIFACTS/server.out" 2>"$WEB_SERVER_LOG" &
    WEB_SERVER_PID=$!
    E2E_PIDS+=("$WEB_SERVER_PID")
    e2e_wait_until "the web server to listen or fail" web_server_settled
    grep -q 'port [0-9]' "$E2E_ARTIFACTS/server.out" ||
        e2e_fail "the web server cannot listen on 127.0.0.1:$port: $(tail -n 1 "$WEB_SERVER_LOG")"
    WEB_PORT=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$E2E_ARTIFACTS/server.out" | head -n 1)
    WEB_BASE="http://127.0.0.1:$WEB_PORT"
    e2e_log "web server on $WEB_BASE"
}

web_server_settled() {
    grep -q 'port [0-9]' "$E2E_ARTIFACTS/server.out" || ! kill -0 "$WEB_SERVER_PID" 2>/dev/null
}

# web_requests: the paths asked for, in order, one a line.
web_requests() {
    sed -n 's/.*"GET \([^ ]*\) HTTP.*/\1/p' "$WEB_SERVER_LOG"
}

web_request_count() { web_requests | wc -l; }

# web_child_processes PID: WebKit's helper processes started by PID.
web_child_processes() {
    local pid
    for pid in $(pgrep -P "$1" 2>/dev/null); do
        case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
            *WebKitWebProcess | *WebKitNetworkProcess) echo "$pid" ;;
        esac
    done
}

web_all_gone() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 1
    done
    return 0
}

# web_has_requests N: the server has logged at least N requests.
web_has_requests() { [ "$(web_request_count)" -ge "$1" ]; }

# web_has_helpers PID: WebKit's helpers of PID are running.
web_has_helpers() { [ -n "$(web_child_processes "$1")" ]; }
