# `appstreamcli compose`, which builds the catalogues GNOME Software and KDE
# Discover read, on the tree `cmake --install` makes: it reports no error,
# and the catalogue lists Kelvora with its name, summary and category, the
# icon cached in the sizes software centres show (64 and 128 pixels) and
# the four screenshots of docs/. Offline: the screenshots' addresses are
# kept as they are, not fetched.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_require_program "$E2E_BUILD/app/kelvora"
command -v appstreamcli >/dev/null ||
    e2e_fail "appstreamcli is not here (scripts/deps.sh --test installs appstream)"
appstreamcli compose --help >/dev/null 2>&1 ||
    e2e_fail "appstreamcli compose is not here (scripts/deps.sh --test installs appstream-compose)"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

prefix="$E2E_TMP/tree/usr"
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$E2E_ARTIFACTS/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(tail -n 20 "$E2E_ARTIFACTS/install.log")"
id=$(basename "$(ls "$prefix"/share/metainfo/*.metainfo.xml)" .metainfo.xml)

out="$E2E_TMP/catalogue"
status=0
appstreamcli compose --no-net --no-color --print-report=full --origin kelvora \
    --result-root="$out" "$E2E_TMP/tree" >"$E2E_ARTIFACTS/compose.log" 2>&1 || status=$?
e2e_log "compose says: $(tr '\n' ' ' <"$E2E_ARTIFACTS/compose.log")"
e2e_expect "compose ends well (status $status)" [ "$status" = 0 ]
e2e_expect "compose reports no error: $(grep -E '^ *E: ' "$E2E_ARTIFACTS/compose.log")" \
    [ -z "$(grep -E '^ *E: ' "$E2E_ARTIFACTS/compose.log")" ]

catalogue="$out/usr/share/swcatalog/xml/kelvora.xml.gz"
e2e_expect "the catalogue is written" [ -s "$catalogue" ]
zcat "$catalogue" >"$E2E_ARTIFACTS/catalogue.xml"
python3 - "$E2E_ARTIFACTS/catalogue.xml" >"$E2E_ARTIFACTS/catalogue-facts.txt" <<'PY'
import sys
import xml.etree.ElementTree as ET

for component in ET.parse(sys.argv[1]).getroot().findall("component"):
    print("component", component.findtext("id"), component.findtext("name"))
    print("summary", component.findtext("summary"))
    print("categories", " ".join(c.text for c in component.findall("categories/category")))
    for icon in component.findall("icon"):
        print("icon", icon.get("type"), icon.get("width", "-"), icon.text)
    for shot in component.findall("screenshots/screenshot/image"):
        print("screenshot", shot.text.rsplit("/", 1)[-1])
PY
fact() { sed -n "s/^$1 //p" "$E2E_ARTIFACTS/catalogue-facts.txt"; }
e2e_expect "the catalogue lists Kelvora alone (got $(fact component))" \
    [ "$(fact component)" = "$id Kelvora" ]
e2e_expect "with its summary (got $(fact summary))" [ -n "$(fact summary)" ]
e2e_expect "under Utility (got $(fact categories))" grep -qw Utility <<<"$(fact categories)"
for size in 64 128; do
    e2e_expect "with its icon cached at $size pixels (got $(fact icon | tr '\n' ';'))" \
        grep -qxF "cached $size $id.png" <<<"$(fact icon)"
    e2e_expect "the cached $size-pixel icon is there" \
        [ -s "$out/usr/share/swcatalog/icons/kelvora/${size}x$size/$id.png" ]
done
e2e_expect "with the screenshots of docs/ (got $(fact screenshot | tr '\n' ' '))" \
    [ "$(fact screenshot | sort)" = "$(cd "$source_dir/docs" && ls screenshot-*.png | sort)" ]

e2e_pass
