# appstream_validate LOG ARGS...: runs `appstreamcli ARGS... --pedantic
# --no-net` into LOG and succeeds when it reports no issue above the
# pedantic ones, as --strict would. The one exception: validators before
# AppStream 1.0 (Debian 12 has 0.16) do not know 1.0's <developer>, which
# replaces the deprecated <developer_name>, and say so as an info.
appstream_validate() {
    local log=$1
    shift
    local status=0
    appstreamcli "$@" --pedantic --no-net >"$log" 2>&1 || status=$?
    local issues
    issues=$(grep -E '^ *[EWI]: ' "$log" || true)
    if [ "$(appstream_major)" -lt 1 ]; then
        issues=$(grep -vE '^ *I: [^ ]*: unknown-tag developer$' <<<"$issues" || true)
    fi
    [ "$status" = 0 ] && [ -z "$issues" ]
}

appstream_major() {
    appstreamcli --version | sed -n 's/^AppStream version: *\([0-9]*\)\..*/\1/p'
}
