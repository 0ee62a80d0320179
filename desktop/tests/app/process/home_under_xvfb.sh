#!/usr/bin/env bash
# home_under_xvfb.sh <velmor program> <title> <counts> <topic>...
# Drives the real window on a private Xvfb server with xdotool and reads it from
# screenshots: colours sampled from the pixels, texts read by OCR.
#   - Home in the dark theme (the toolkit's look): the top bar with the ask box
#     and its hint, the left panel with the search box and every topic of the
#     catalog, the overview's cards; the palette's colours where they belong.
#   - Ctrl+K puts the keyboard focus into the search box: typing "prime" shows
#     ranked rows with the first one highlighted, Enter opens that capability.
#   - About opens and shows the title, the version and the counts (<counts>).
#   - --theme light starts light, with the light palette.
set -u
program=$1 title=$2 counts=$3
shift 3
topics=("$@")
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_reading.sh"

# Where things are, in window pixels: the left panel is 330 wide from y 47
# down; the top bar's row is 46 high.
left_panel=310x790+10+60
left_rows=310x760+10+90  # below the search box
central=950x800+350+50
top_bar_free=(1130 23)   # between Ask and the theme switch
left_free=(100 845)      # below the tree
central_free=(1310 850)  # the central area's margin

xvfb_start

# --- Home, dark ----------------------------------------------------------------
open_window
wait_for_pixel "${left_free[@]}" 17161d
shot home_dark
expect_pixel home_dark "${top_bar_free[@]}" 17161d "the top bar (panel_bg)"
expect_pixel home_dark "${left_free[@]}" 17161d "the left panel (panel_bg)"
expect_pixel home_dark "${central_free[@]}" 121117 "the central area (page_bg)"
expect_count home_dark 1d1c25 20000 "the overview's cards (card_fill)"
expect_count home_dark 302e3b 500 "panel borders and card outlines (card_stroke)"
expect_count home_dark 14131a 3000 "the ask and search boxes (inset_fill)"
expect_count home_dark ff5c93 100 "VELMOR and the links (accent)"
expect_count home_dark e8e6ef 100 "strong text (text)"
expect_count home_dark a09dac 100 "secondary text (muted)"
expect_text "the top bar" "$(top_bar_text home_dark 1)" VELMOR "Ask in words" "anagrams of BANANA" Ask About Light
expect_text "the left panel" "$(ocr home_dark "$left_panel" 1)" "Search this model" Overview "${topics[@]}"
# The overview is longer than the window once the catalog has many topics: the
# ones below the first screen are read after scrolling it, then it scrolls back.
overview=$(ocr home_dark "$central" 1)
xdotool mousemove $((wx + 800)) $((wy + 500))
xdotool click --repeat 40 --delay 5 5
settle home_scrolled
overview+=$(ocr home_scrolled "$central" 1)
xdotool click --repeat 40 --delay 5 4
xdotool mousemove $((wx + 800)) $((wy + 820))
settle home_back
expect_text "the overview" "$overview" "${topics[@]}" capabilities

# --- Ctrl+K, "prime", Enter ----------------------------------------------------
# Typed at once, without waiting for the box to show the focus: letters that
# come before the focus has moved must reach the box all the same.
xdotool key ctrl+k
xdotool type --delay 40 prime
# The first row is highlighted: the accent at 0.22 over panel_bg. A slow window
# shows hits for the first letters before the last ones are in: the rows are
# read once the box shows the whole word.
highlight=4a2537
wait_for_ocr search 310x30+10+55 1 prime
settle search
expect_count search "$highlight" 500 "the highlighted first hit" 1.5 "$left_rows"
rows=$(ocr search "$left_rows" 1)
expect_text "the search box" "$(ocr search 310x30+10+55 1)" prime
expect_text "the hit rows" "$rows" prime "Discrete Math"
grep -qF overview <<<"$rows" && fail "the tree's overview link is still shown under the hits"
# The first hit's title: the text of the highlighted row.
box=$(convert "$work/search.png" -crop "$left_rows" +repage -alpha off -fuzz 1.5% -fill '#ff00ff' -opaque "#$highlight" \
    -fill black +opaque '#ff00ff' -trim -format '%wx%h+%X+%Y' info:)
first=$(ocr search "$(awk -F'[x+]' '{ printf "%dx%d+%d+%d", $1, $2 / 2, $3 + 10, $4 + 90 }' <<<"$box")" 1)
[[ -n $first ]] || fail "the highlighted row shows no title"
xdotool key Return
# The overview gives way to the capability's page, whose header holds the
# formula in its frame (inset_fill); the overview has none in the central column.
wait_for_count opened 14131a 20000 "$central" "the opened page's formula frame"
# Its title, under the overline of the page's header, is the highlighted row's.
opened_title=$(ocr opened 920x34+360+105 1)
near "$first" "$opened_title" || fail "the opened page is '$opened_title', the first hit was '$first'"

# --- About ---------------------------------------------------------------------
xdotool mousemove $((wx + 1280)) $((wy + 23)) click 1
wait_for_ocr about 600x400+360+230 1 "About VELMOR"
expect_text "the About window" "$(ocr about 600x400+360+230 1)" "About $title" "$title" "Version 1.2.0" "$counts" \
    "Everything is computed on this computer"
app_quit

# --- Home, light ----------------------------------------------------------------
open_window --theme light
wait_for_pixel "${left_free[@]}" eeecf3
shot home_light
expect_pixel home_light "${top_bar_free[@]}" eeecf3 "the top bar (panel_bg)"
expect_pixel home_light "${central_free[@]}" f5f4f8 "the central area (page_bg)"
expect_count home_light ffffff 20000 "the overview's cards (card_fill)"
expect_count home_light e0dee8 500 "panel borders and card outlines (card_stroke)"
expect_count home_light faf9fc 3000 "the ask and search boxes (inset_fill)"
expect_count home_light e0306f 100 "VELMOR and the links (accent)"
expect_count home_light 1d1b26 100 "strong text (text)"
expect_text "the top bar" "$(top_bar_text home_light 0)" VELMOR "Ask in words" About Dark
expect_text "the left panel" "$(ocr home_light "$left_panel" 0)" "Search this model" "${topics[@]}"
app_quit
echo "Home in both themes, the search, the opening and About behave"
