#!/usr/bin/env bash
# refusal_under_xvfb.sh <velmor program> <title>
# A question that no capability reads, typed into the ask box of the real window
# on a private Xvfb server, in both themes:
# - on a screen the window's minimum size (760x520), asked on a page scrolled
#   down, its "Not read" card is on screen;
# - on a 1280x800 screen, asked after a question that filled the fields, the
#   question's card is gone and the Compute card's line names the earlier
#   question its values were read from.
set -u
program=$1 title=$2
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_reading.sh"

refused="How many trailing zeros does 100! have?"
ask() {  # ask <question>: typed over whatever the ask box holds, then Enter
    xdotool mousemove $((wx + 300)) $((wy + 23)) click 1 key ctrl+a type "$1"
    xdotool key Return
}

for theme in dark light; do
    dark=0
    [[ $theme == dark ]] && dark=1

    xvfb_start 760x520
    open_window --theme "$theme" --open discrete_math/combinations
    central=500x470+255+50
    wait_for_ocr page "$central" "$dark" "Combinations C(n, k)" || fail "the page did not open (760x520, $theme)"
    xdotool mousemove $((wx + 500)) $((wy + 300))
    for _ in $(seq 8); do xdotool click 5 click 5 click 5; done
    settle scrolled
    contains_near "$(ocr scrolled "$central" "$dark")" "$(norm <<<"Combinations C(n, k)")" &&
        fail "the page did not scroll down (760x520, $theme)"
    ask "$refused"
    wait_for_ocr refused "$central" "$dark" "Not read" ||
        fail "the question not read shows nothing on a scrolled page (760x520, $theme)"
    settle refused
    expect_text "the notice on a scrolled page ($theme)" "$(ocr refused "$central" "$dark")" \
        "Your question: How many trailing zeros" "No model reads this question"
    app_quit
    stop "$xvfb_pid"
    xvfb_pid=''

    xvfb_start 1280x800
    open_window --theme "$theme" --ask "What is C(10, 3)?"
    central=900x750+340+50
    wait_for_ocr asked "$central" "$dark" "prefilled with the values read from the question" ||
        fail "the fields are not said to hold the question's values ($theme)"
    ask "$refused"
    wait_for_ocr line "$central" "$dark" "prefilled with the values read from your earlier question" ||
        fail "after a question not read, the line does not name the earlier question ($theme)"
    settle line
    read_text=$(ocr line "$central" "$dark")
    expect_text "the page after a question not read ($theme)" "$read_text" "Not read" "What is C(10, 3)?"
    # "Read as:" heads the question's card; no other text of the page ends a word in "as:".
    words line "$central" "$dark" | awk '$3 == "as:" { found = 1 } END { exit !found }' &&
        fail "the earlier question's card is still shown ($theme)"
    app_quit
    stop "$xvfb_pid"
    xvfb_pid=''
done
echo "A question not read is seen on a scrolled page, and the fields' line names the question they came from, in both themes"
