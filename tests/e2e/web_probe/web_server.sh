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

# web_child_processes PID: WebKit's helper processes started by PID, and the
# sandbox (bubblewrap and the bus proxy) it starts them in.
web_child_processes() {
    local pid
    for pid in $(pgrep -P "$1" 2>/dev/null); do
        case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
            *WebKitWebProcess | *WebKitNetworkProcess | */bwrap | */xdg-dbus-proxy)
                echo "$pid"
                web_child_processes "$pid"
                ;;
        esac
    done
}

# web_page_processes PID: the page processes among them.
web_page_processes() {
    local pid
    for pid in $(web_child_processes "$1"); do
        case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
            *WebKitWebProcess) echo "$pid" ;;
        esac
    done
}

# web_sandboxed PID: every page process of PID runs inside bubblewrap.
web_sandboxed() {
    local pid parent
    for pid in $(web_page_processes "$1"); do
        parent=$(ps -o ppid= -p "$pid" | tr -d ' ')
        case "$(readlink "/proc/$parent/exe" 2>/dev/null)" in
            */bwrap) ;;
            *) return 1 ;;
        esac
    done
    [ -n "$(web_page_processes "$1")" ]
}

# web_all_gone PID...: none of them runs any more. A process that has ended
# but whose parent went first stays a zombie until the system reaps it.
web_all_gone() {
    local pid state
    for pid in "$@"; do
        state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$pid/status" 2>/dev/null)
        [ -z "$state" ] || [ "$state" = Z ] || return 1
    done
    return 0
}

# web_has_requests N: the server has logged at least N requests.
web_has_requests() { [ "$(web_request_count)" -ge "$1" ]; }

# web_has_helpers PID: WebKit's helpers of PID are running.
web_has_helpers() { [ -n "$(web_child_processes "$1")" ]; }

# web_site_program PORT: sets WEB_SITE_PROGRAM to a Kelvora that points at
# http://127.0.0.1:PORT. The site address is a build setting, so unless
# $E2E_BUILD was configured with that address the program is built once more
# in $E2E_BUILD/e2e-web-site, with the same generator, type and checks.
web_site_program() {
    local site="http://127.0.0.1:$1" source_dir site_build
    source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
    WEB_SITE_PROGRAM="$E2E_BUILD/app/kelvora"
    [ "$(web_cache_value SITE_BASE_URL "$E2E_BUILD")" = "$site" ] && return 0
    site_build="$E2E_BUILD/e2e-web-site"
    e2e_log "building the program for $site in $site_build"
    cmake -S "$source_dir" -B "$site_build" -G "$(web_cache_value CMAKE_GENERATOR "$E2E_BUILD")" \
        -DCMAKE_BUILD_TYPE="$(web_cache_value CMAKE_BUILD_TYPE "$E2E_BUILD")" \
        -DKELVORA_WERROR="$(web_cache_value KELVORA_WERROR "$E2E_BUILD")" \
        -DKELVORA_SANITIZE="$(web_cache_value KELVORA_SANITIZE "$E2E_BUILD")" \
        -DSITE_BASE_URL="$site" >"$E2E_ARTIFACTS/build.log" 2>&1 &&
        cmake --build "$site_build" --target kelvora >>"$E2E_ARTIFACTS/build.log" 2>&1 ||
        e2e_fail "cannot build the program for $site: $(tail -n 20 "$E2E_ARTIFACTS/build.log")"
    WEB_SITE_PROGRAM="$site_build/app/kelvora"
}
web_cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt" 2>/dev/null; }
