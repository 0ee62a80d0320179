#!/usr/bin/env bash
# capability_under_xvfb.sh <velmor program> <title> <dm-json program>
# Capability pages in the real window on a private Xvfb server, driven with
# xdotool and read from screenshots. What the model answers comes from dm-json,
# the model's own command-line driver.
#   - --open discrete_math/pell_equation: the header with its formula, "Answer"
#     with x = 1766319049 and y = 226153980; Copy puts x on the clipboard.
#   - d = 1001 is out of range: the page shows the model's refusal.
#   - A click on Home during a long computation: Home comes, and the
#     computation's late result does not bring the page back.
#   - --ask "I'm revising for my exam. Is 97 prime?" reads the question: "Read
#     as" the primality test and its answer, and the sentence about the asker
#     as left aside; a question no model reads shows the notice.
set -u
program=$1 title=$2 dm_json=$3
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_reading.sh"
need_tools xclip

central=950x800+350+50
home_button=(60 23)
ask_box=(600 23)
success=3dd69b error=ff8a7a

ocr_words() {  # ocr_words <name> <geometry>: "x y word" per word, in window pixels
    local g=$2 w h x y
    IFS='x+' read -r w h x y <<<"$g"
    convert "$work/$1.png" -crop "$g" +repage -colorspace Gray -negate -level 0%,80% -resize 300% "$work/words.pgm"
    OMP_THREAD_LIMIT=1 tesseract "$work/words.pgm" - --psm 11 tsv 2>/dev/null |
        awk -F'\t' -v x0="$x" -v y0="$y" 'NR > 1 && $12 != "" {
            printf "%d %d %s\n", x0 + ($7 + $9 / 2) / 3, y0 + ($8 + $10 / 2) / 3, $12 }'
}
click_word() {  # click_word <name> <word>: clicks the first place OCR reads the word in the central column
    local at
    at=$(ocr_words "$1" "$central" | awk -v w="$2" '$3 == w { print $1, $2; exit }')
    [[ -n $at ]] || fail "'$2' is not shown where it can be clicked"
    read -r x y <<<"$at"
    xdotool mousemove $((wx + x)) $((wy + y)) click 1
}
# wait_for_text <name> <text> <rrggbb>: until the central column shows the text;
# $seen is then all it reads. Reading text takes seconds, so each try waits
# first for the colour the text comes with (an outcome's title, a notice's
# message) and for the page to settle.
seen=''
wait_for_text() {
    local want
    want=$(norm <<<"$2")
    for _ in $(seq 20); do
        wait_for_count "$1" "$3" 50 "$central" "the colour that comes with '$2'"
        settle "$1"
        seen=$(ocr "$1" "$central" 1)
        contains_near "$seen" "$want" && return 0
        kill -0 "$app_pid" 2>/dev/null || break
    done
    fail "the page does not show '$2' (read: $seen)"
}
threads() { ls "/proc/$app_pid/task" | wc -l; }
# steady_threads: the thread count once it has stayed the same for a second
# (the warm-up thread has ended).
steady_threads() {
    local last=-1 same=0 n
    for _ in $(seq 300); do
        n=$(threads)
        if ((n == last)); then ((++same >= 10)) && { echo "$n"; return 0; }; else same=0; fi
        last=$n
        sleep 0.1
    done
    echo "$n"
}
message_of() { sed -n 's/.*"message":"\([^"]*\)".*/\1/p' | head -1; }

xvfb_start

# --- Pell's equation -------------------------------------------------------------
open_window --open discrete_math/pell_equation
wait_for_text pell "x = 1766319049" "$success"
expect_text "the page" "$seen" "Pell's equation" "Holds when" Compute Answer \
    "x = 1766319049" "y = 226153980" "Computed in"
expect_count pell "$success" 50 "the title Answer (success)" 0 "$central"
expect_count pell 14131a 20000 "the formula frame and the value cards (inset_fill)" 0 "$central"
# The formula in its frame: the frame's rows hold text-coloured ink.
frame=$(convert "$work/pell.png" -crop 950x300+350+50 +repage -alpha off -fill '#ff00ff' -opaque '#14131a' \
    -fill black +opaque '#ff00ff' -trim -format '%wx%h+%X+%Y' info:)
IFS='x+' read -r fw fh fx fy <<<"$frame"
expect_count pell e8e6ef 40 "the formula's ink (text)" 0 "${fw}x$((fh / 3))+$((fx + 350))+$((fy + 50))"

click_word pell Copy
copied=''
for _ in $(seq 20); do
    copied=$(xclip -o -selection clipboard 2>/dev/null) && [[ -n $copied ]] && break
    sleep 0.1
done
[[ $copied == 1766319049 ]] || fail "Copy put '$copied' on the clipboard, not 1766319049"

# --- an input out of its range -------------------------------------------------------
refusal=$(echo '{"key":"pell_equation","inputs":{"d":"1001"},"target":null}' | "$dm_json" | message_of)
[[ -n $refusal ]] || fail "dm-json gave no refusal for d = 1001"
click_word pell 61
xdotool key ctrl+a
xdotool type --delay 30 1001
xdotool key Return
wait_for_text refused "An input cannot be used" "$error"
expect_text "the refusal" "$seen" "$refusal"
expect_count refused "$error" 50 "the title An input cannot be used (error)" 0 "$central"
app_quit

# --- a click on Home during a computation -------------------------------------------
# Home must come after the click, and the computation's late result must not
# bring the page back. How long the computation lasts depends on the machine:
# where Home shows while it still runs, the click did not wait for it; where it
# ended first, nothing here can tell, and the page's own tests (a held
# computation, a click on Home, the result arriving after) say so instead.
open_window --open discrete_math/cf_sqrt
wait_for_text cf "period" "$success"
idle=$(steady_threads)
click_word cf 23
xdotool key ctrl+a
# The longest period near the top of the range (2.6 million terms): the longest
# job the page has.
xdotool type --delay 30 999999998761
# Two shots alike do not mean all the digits are in: the field is read until it shows them.
wait_for_ocr typed "$central" 1 999999998761
expect_text "the field" "$(ocr typed "$central" 1)" 999999998761
xdotool key Return
xdotool mousemove $((wx + home_button[0])) $((wy + home_button[1])) click 1
home() { (($(count "$1" 1d1c25 0 "$central") > 100000)); }  # the overview's cards
home_seen='' running=0
for _ in $(seq 300); do
    shot during
    running=$(threads)  # counted after the picture: a computation still running now ran when it was taken
    home during && { home_seen=1; break; }
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $home_seen ]] || fail "Home did not come after the click"
((running > idle)) || echo "note: the computation ended before Home was seen; the click's not waiting is not shown here"
ended=''
for _ in $(seq 3000); do (($(threads) <= idle)) && { ended=1; break; }; sleep 0.1; done
[[ -n $ended ]] || fail "the computation did not end"
settle after
home after || fail "the late result brought the page back"
app_quit

# --- questions ---------------------------------------------------------------------------
asked="I'm revising for my exam. Is 97 prime?"
name=$(echo "$asked" | "$dm_json" --ask | sed -n 's/.*"name":"\([^"]*\)","kind".*/\1/p')
[[ -n $name ]] || fail "dm-json does not read '$asked'"
open_window --ask "$asked"
wait_for_text asked "Read as" "$success"
expect_text "the reading" "$seen" "Read as: $name" "Your question: $asked" \
    "Read from the question: n = 97" "Left aside: I'm revising for my exam." "$name" Answer "is_prime = true"

xdotool mousemove $((wx + ask_box[0])) $((wy + ask_box[1])) click 1
xdotool key ctrl+a
xdotool type --delay 30 "blorp wibble frobnicate"
xdotool key Return
wait_for_text unread "Not read" "$error"
expect_text "the notice" "$seen" "Your question: blorp wibble frobnicate" \
    "No model reads this question. Try other words, use a worked example's wording, or search on the left."
app_quit
echo "Capability pages, Copy, refusals, a long computation and questions behave"
