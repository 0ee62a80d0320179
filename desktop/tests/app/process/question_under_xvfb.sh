#!/usr/bin/env bash
# question_under_xvfb.sh <velmor program> <title>
# Questions in the real window on a private Xvfb server, in both themes:
# - on a screen the window's minimum size (760x520), a question that leaves its
#   field empty opens with the question's card whole on screen: "Read as" and
#   the whole message, not only its last line;
# - on a 1280x800 screen the answer of a question is marked as its answer; after
#   Reset computed the worked example no card is, and the question's card says
#   the answer is for other inputs; a question typed into the ask box and not
#   read yet is said to be another one.
set -u
program=$1 title=$2
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_reading.sh"

# open_quietly <arguments>...: starts the program and finds its window without
# focusing it or moving the pointer: the window draws two frames for the event
# that brings a question's answer, and none after it until another comes, so
# what shows then is what a user who does not move sees.
open_quietly() {
    app_start "$program" "$@"
    window_find "$title"
    wx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$window_info")
    wy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$window_info")
    wid=$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$window_info")
}

for theme in dark light; do
    dark=0
    [[ $theme == dark ]] && dark=1

    xvfb_start 760x520
    open_quietly --theme "$theme" --ask "Which Fibonacci number is 144?"
    central=500x470+255+50
    wait_for_ocr message "$central" "$dark" "solve it from the form" || fail "the question was not read (760x520, $theme)"
    settle message
    expect_text "the question's card in a low window ($theme)" "$(ocr message "$central" "$dark")" \
        "Read as" "This looks like Fibonacci numbers" "solve it from the form"
    app_quit
    stop "$xvfb_pid"
    xvfb_pid=''

    xvfb_start 1280x800
    open_window --theme "$theme" --ask "What is 7^222 mod 1001?"
    central=900x750+340+50
    wait_for_ocr answer "$central" "$dark" "The answer to your question" ||
        fail "the question's answer is not marked ($theme)"
    expect_text "the question's answer ($theme)" "$(ocr answer "$central" "$dark")" "result = 896"
    reset=$(words answer "$central" "$dark" | awk '$3 == "Reset" { print $1, $2; exit }')
    [[ -n $reset ]] || fail "no Reset button is read ($theme)"
    read -r rx ry <<<"$reset"
    xdotool mousemove $((wx + rx)) $((wy + ry)) click 1
    wait_for_ocr reset "$central" "$dark" "The answer below is for inputs you changed, not for the question as read" ||
        fail "after Reset the question's card does not say the answer is for other inputs ($theme)"
    settle reset
    read_text=$(ocr reset "$central" "$dark")
    contains_near "$read_text" "$(norm <<<"The answer to your question")" &&
        fail "after Reset a card is still marked as the question's answer ($theme)"

    # The ask box, edited and not read.
    xdotool mousemove $((wx + 500)) $((wy + 23)) click 1 key End type " please"
    wait_for_ocr edited "$central" "$dark" "The ask box holds another question now" ||
        fail "an edited ask box is not said to hold another question ($theme)"
    expect_text "the question as read ($theme)" "$(ocr edited "$central" "$dark")" "Your question: What is 7^222 mod 1001?"
    app_quit
    stop "$xvfb_pid"
    xvfb_pid=''
done
echo "A question's card stays whole in a low window, and only its own answer is marked, in both themes"
