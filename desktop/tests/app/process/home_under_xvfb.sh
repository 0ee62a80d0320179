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

# --- reading screenshots -------------------------------------------------------
wx=0 wy=0  # the window's place on the screen
shot() {  # shot <name>: the window's pixels as $work/<name>.png
    import -window root "$work/full.png" || fail "import failed"
    convert "$work/full.png" -crop "1320x860+$wx+$wy" +repage "$work/$1.png"
}
pixel() {  # pixel <name> <x> <y> -> rrggbb
    convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}
count() {  # count <name> <rrggbb> [<fuzz %>] [<geometry>]: pixels of (about) that colour
    local geometry=${4:-1320x860+0+0}
    convert "$work/$1.png" -crop "$geometry" +repage -alpha off -fuzz "${3:-0}%" -fill '#ff00ff' -opaque "#$2" \
        -format %c histogram:info:- | awk 'tolower($0) ~ /#ff00ff/ { sub(":", "", $1); n += $1 } END { print n + 0 }'
}
norm() { tr 'A-Z' 'a-z' | tr -cd 'a-z0-9'; }
ocr() {  # ocr <name> <geometry> <dark 0|1>: the text in that part of the window, normalised
    # Dark text on a light ground, cut to black and white (or, in the dark
    # theme, its contrast stretched) so that text on the buttons' fills reads too.
    local contrast=(-threshold 75%)
    [[ $3 == 1 ]] && contrast=(-negate -level 0%,80%)
    convert "$work/$1.png" -crop "$2" +repage -colorspace Gray "${contrast[@]}" -resize 300% "$work/ocr.png"
    OMP_THREAD_LIMIT=1 tesseract "$work/ocr.png" - --psm 11 2>/dev/null | norm
}
top_bar_text() {  # top_bar_text <name> <dark 0|1>: the row read as its left part and its right-hand buttons
    echo "$(ocr "$1" 1150x46+0+0 "$2")$(ocr "$1" 170x46+1150+0 "$2")"
}
expect_text() {  # expect_text <what> <text read> <expected>...: each within an OCR slip (see near)
    local what=$1 read=$2
    shift 2
    for want in "$@"; do
        contains_near "$read" "$(norm <<<"$want")" || fail "$what does not show '$want' (read: $read)"
    done
}
contains_near() {  # contains_near <text> <part>: part occurs in text with at most len(part)/6 letters wrong
    awk -v t="$1" -v p="$2" 'BEGIN {
        n = length(p); m = length(t); limit = int(n / 6)
        for (j = 0; j <= m; j++) prev[j] = 0          # a match may start anywhere
        for (i = 1; i <= n; i++) {
            cur[0] = i
            for (j = 1; j <= m; j++) {
                c = prev[j-1] + (substr(p, i, 1) != substr(t, j, 1))
                if (prev[j] + 1 < c) c = prev[j] + 1
                if (cur[j-1] + 1 < c) c = cur[j-1] + 1
                cur[j] = c
            }
            for (j = 0; j <= m; j++) prev[j] = cur[j]
        }
        best = n
        for (j = 0; j <= m; j++) if (prev[j] < best) best = prev[j]   # and end anywhere
        exit !(best <= limit)
    }'
}
near() {  # near <a> <b>: true when b is a within an OCR slip (an edit distance of len/6, at least 2)
    awk -v a="$1" -v b="$2" 'BEGIN {
        n = length(a); m = length(b)
        for (j = 0; j <= m; j++) d[0, j] = j
        for (i = 1; i <= n; i++) {
            d[i, 0] = i
            for (j = 1; j <= m; j++) {
                c = d[i-1, j-1] + (substr(a, i, 1) != substr(b, j, 1))
                if (d[i-1, j] + 1 < c) c = d[i-1, j] + 1
                if (d[i, j-1] + 1 < c) c = d[i, j-1] + 1
                d[i, j] = c
            }
        }
        limit = int(n / 6); if (limit < 2) limit = 2
        exit !(d[n, m] <= limit)
    }'
}
expect_pixel() {  # expect_pixel <name> <x> <y> <rrggbb> <what>
    local got
    got=$(pixel "$1" "$2" "$3")
    [[ $got == "$4" ]] || fail "$5 at ($2, $3) is #$got, expected #$4"
}
expect_count() {  # expect_count <name> <rrggbb> <at least> <what> [<fuzz>] [<geometry>]
    local n
    n=$(count "$1" "$2" "${5:-0}" "${6:-}")
    ((n >= $3)) || fail "$4: $n pixels of #$2, expected at least $3"
}
wait_for_pixel() {  # wait_for_pixel <x> <y> <rrggbb>: until a frame shows it there
    for _ in $(seq 100); do
        shot wait
        [[ $(pixel wait "$1" "$2") == "$3" ]] && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "no frame shows #$3 at ($1, $2)"
}
open_window() {  # open_window <arguments>...: starts the program, waits for its first frame
    app_start "$program" "$@"
    window_find "$title"
    wx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$window_info")
    wy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$window_info")
    # No window manager runs on the server to hand the keyboard focus over.
    xdotool windowfocus --sync "$(xdotool search --name "^$title\$" | head -1)" || fail "could not focus the window"
    sleep 1  # SDL takes the focus over a short while after the X server moves it
    xdotool mousemove $((wx + 800)) $((wy + 820))  # over nothing that reacts
}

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
expect_text "the top bar" "$(top_bar_text home_dark 1)" VELMOR "Ask in words" "kinetic energy" Ask About Light
expect_text "the left panel" "$(ocr home_dark "$left_panel" 1)" "Search this model" Overview "${topics[@]}"
expect_text "the overview" "$(ocr home_dark "$central" 1)" "${topics[@]}" capabilities

# --- Ctrl+K, "prime", Enter ----------------------------------------------------
xdotool key ctrl+k
xdotool type --delay 40 prime
# The first row is highlighted: the accent at 0.22 over panel_bg.
highlight=4a2537
for _ in $(seq 50); do
    shot search
    (($(count search "$highlight" 1.5 "$left_rows") >= 500)) && break
    sleep 0.1
done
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
# The overview's cards give way to the capability's page.
for _ in $(seq 50); do
    shot opened
    (($(count opened 1d1c25) < 100000)) && break
    sleep 0.1
done
# Its title, under the overline of the page's header, is the highlighted row's.
opened_title=$(ocr opened 920x34+360+105 1)
near "$first" "$opened_title" || fail "the opened page is '$opened_title', the first hit was '$first'"

# --- About ---------------------------------------------------------------------
xdotool mousemove $((wx + 1280)) $((wy + 23)) click 1
for _ in $(seq 50); do
    shot about
    grep -qF aboutvelmor <<<"$(ocr about 600x400+360+230 1)" && break
    sleep 0.2
done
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
