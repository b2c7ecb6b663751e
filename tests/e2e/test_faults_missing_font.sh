# Kelvora on a machine without the Song-style font: fontconfig is told to
# leave out every AR PL UMing face. The program starts and calculates as
# usual, and its text labels (the purchase summary, the prize rows, the
# total) are drawn in red by whatever font takes the place of the missing
# one: ink where there was none, and not the pixels the Song-style font
# draws.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
source "$(dirname "$0")/app/app.sh"
e2e_require_program "$APP_PROGRAM"

cat >"$E2E_TMP/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont><glob>/usr/share/fonts/truetype/arphic/*</glob></rejectfont>
    <rejectfont><pattern><patelt name="family"><string>AR PL UMing CN</string></patelt></pattern></rejectfont>
  </selectfont>
</fontconfig>
EOF
export FONTCONFIG_FILE="$E2E_TMP/fonts.conf"
e2e_expect "fontconfig lists no UMing face: $(fc-list : family | grep -i uming)" \
    [ -z "$(fc-list : family | grep -i uming)" ]
e2e_expect "the Song-style face goes to another font: $(fc-match 'AR PL UMing CN')" \
    [ -z "$(fc-match 'AR PL UMing CN' | grep -i uming)" ]

# The labels on page 1, in page pixels (WIDTHxHEIGHT+X+Y), and whether they
# are blank before the first calculation.
labels=(
    "summary 120x20+125+68 shown"
    "first-prize-count 90x20+290+160 blank"
    "first-prize-amount 140x20+410+160 blank"
    "first-prize-total 200x20+570+160 blank"
    "third-prize-count 90x20+290+214 blank"
    "total 200x18+564+396 blank"
)

# red_ink IMAGE: the number of pixels that are plainly red.
red_ink() {
    convert "$1" -fx 'r >= 0.56 && g <= 0.32 && b <= 0.32' -format '%[fx:round(mean * w * h)]' info:
}
differs() { ! e2e_same_image "$1" "$2"; }
page_differs() { differs "$(app_shot_page "$1")" "$2"; }
page_2_shows() { page_differs page2 "$after"; }

app_start
app_move_away
before=$(app_settled_page before)

app_choose 200 44 1
app_choose 355 44 6
app_choose 700 42 1
app_move_away
chosen=$(app_settled_page chosen)
app_click_page 383 78
app_move_away
e2e_wait_until "the breakdown to show" page_differs after "$chosen"
after=$(app_settled_page after)

reference="$(cd "$(dirname "$0")" && pwd)/reference/app-ssq-fushi-result.png"
for label in "${labels[@]}"; do
    read -r name geometry at_start <<<"$label"
    e2e_crop "$before" "$geometry" "$E2E_ARTIFACTS/$name-before.png"
    e2e_crop "$after" "$geometry" "$E2E_ARTIFACTS/$name.png"
    e2e_crop "$reference" "$geometry" "$E2E_ARTIFACTS/$name-in-song.png"
    if [ "$at_start" = blank ]; then
        e2e_expect "the $name label is blank before the calculation" \
            [ "$(red_ink "$E2E_ARTIFACTS/$name-before.png")" = 0 ]
    fi
    e2e_expect "the $name label changes with the calculation" \
        differs "$E2E_ARTIFACTS/$name-before.png" "$E2E_ARTIFACTS/$name.png"
    ink=$(red_ink "$E2E_ARTIFACTS/$name.png")
    e2e_expect "the $name label has ink after it (got $ink red pixels)" [ "$ink" -ge 20 ]
    e2e_expect "the $name label is not drawn in the Song-style font" \
        differs "$E2E_ARTIFACTS/$name.png" "$E2E_ARTIFACTS/$name-in-song.png"
done

# The program goes on working: another page, and the close button.
app_tab 2
app_move_away
e2e_wait_until "page 2 to show" page_2_shows
app_close_expecting_success

e2e_pass
