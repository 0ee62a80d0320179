# window_reading.sh: sourced after xvfb_session.sh by the tests that read the
# real window: screenshots of it, pixels and colour counts, texts by OCR within
# a slip of a few letters, and opening the program ($program, titled $title)
# with the keyboard focus on its window.
#
#   open_window --theme light; shot home; expect_pixel home 100 845 eeecf3 "the left panel"
#
# Every wait polls what the window shows, with a bound; none sleeps a fixed time.
need_tools xdotool import convert tesseract
wx=0 wy=0 wid=''  # the window's place on the screen, and its id
shot() {  # shot <name>: the window's pixels as $work/<name>.png
    import -window "$wid" "$work/$1.png" || fail "import failed"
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
    # Read at two magnifications, one after the other: the reader misses a
    # word of small (italic) text at one that it reads at the other.
    local contrast=(-threshold 75%)
    [[ $3 == 1 ]] && contrast=(-negate -level 0%,80%)
    for scale in 300% 350%; do
        convert "$work/$1.png" -crop "$2" +repage -colorspace Gray "${contrast[@]}" -resize "$scale" "$work/ocr.pgm"
        OMP_THREAD_LIMIT=1 tesseract "$work/ocr.pgm" - --psm 11 2>/dev/null | norm
    done
}
words() {  # words <name> <geometry> <dark 0|1>: "x y word" per word, in window pixels
    local g=$2 w h x y contrast=(-threshold 75%)
    IFS='x+' read -r w h x y <<<"$g"
    [[ $3 == 1 ]] && contrast=(-negate -level 0%,80%)
    convert "$work/$1.png" -crop "$g" +repage -colorspace Gray "${contrast[@]}" -resize 300% "$work/words.pgm"
    OMP_THREAD_LIMIT=1 tesseract "$work/words.pgm" - --psm 11 tsv 2>/dev/null |
        awk -F'\t' -v x0="$x" -v y0="$y" 'NR > 1 && $12 != "" {
            printf "%d %d %s\n", x0 + ($7 + $9 / 2) / 3, y0 + ($8 + $10 / 2) / 3, $12 }'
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
    for _ in $(seq 300); do
        shot wait
        [[ $(pixel wait "$1" "$2") == "$3" ]] && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "no frame shows #$3 at ($1, $2)"
}
# wait_for_count <name> <rrggbb> <at least|-most> <geometry> <what>: shots into
# $work/<name>.png until that part of the window holds at least that many pixels
# of the colour (with "-N": at most N).
wait_for_count() {
    local n
    for _ in $(seq 300); do
        shot "$1"
        n=$(count "$1" "$2" 0 "$4")
        if [[ $3 == -* ]]; then ((n <= ${3#-})) && return 0; else ((n >= $3)) && return 0; fi
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "$5: $n pixels of #$2, expected $3"
}
# wait_for_ocr <name> <geometry> <dark 0|1> <text>: shots into $work/<name>.png
# until OCR reads the text in that part of the window (within an OCR slip); a
# slow window takes typed letters in over many frames. Polls for up to a minute,
# however long each reading takes; false when the text never shows.
wait_for_ocr() {
    local until=$((SECONDS + 60))
    while ((SECONDS < until)); do
        shot "$1"
        contains_near "$(ocr "$1" "$2" "$3")" "$(norm <<<"$4")" && return 0
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
# settle <name>: shots until two in a row are the same (a scroll or a redraw has ended).
settle() {
    shot "$1"
    for _ in $(seq 100); do
        cp "$work/$1.png" "$work/settle.png"
        sleep 0.1
        shot "$1"
        cmp -s "$work/$1.png" "$work/settle.png" && return 0
    done
    fail "the window does not settle"
}
open_window() {  # open_window <arguments>...: starts the program, waits for its first frame
    app_start "$program" "$@"
    window_find "$title"
    wx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$window_info")
    wy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$window_info")
    wid=$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$window_info")
    # No window manager runs on the server to hand the keyboard focus over.
    xdotool windowfocus --sync "$wid" || fail "could not focus the window"
    xdotool mousemove $((wx + 800)) $((wy + 820))  # over nothing that reacts
}
