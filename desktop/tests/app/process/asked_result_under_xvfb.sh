#!/usr/bin/env bash
# asked_result_under_xvfb.sh <velmor program> <title>
# A question that asks for another result than the capability's first one, in
# the real window on a private Xvfb server, in both themes, on a 1280x800 screen
# and on one the window's minimum size (760x520): scrolled to the answer, the
# first value card below "The answer to your question" is the asked result's
# (edges = 6), before the value the capability computes first (vertices = 4).
set -u
program=$1 title=$2
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_reading.sh"

question="How many edges does the graph 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 have?"
values="edges vertices degrees degree_sequence max_degree min_degree"

# first_value_below_mark <words>: the first value name read below the mark's
# line ("... to your question", the word without the colon the question
# section writes after it), once the mark and the card of vertices are both in
# view; nothing before.
first_value_below_mark() {
    awk -v names="$values" '
        BEGIN { n = split(names, list, " "); for (i = 1; i <= n; i++) value[list[i]] = 1 }
        { x[NR] = $1; y[NR] = $2; w[NR] = $3 }
        $3 == "question" && !mark { mark = $2 }
        END {
            if (!mark) exit
            best = ""; best_y = 1e9; vertices = 0
            for (i = 1; i <= NR; i++) {
                if (!(w[i] in value) || y[i] <= mark) continue
                if (y[i] < best_y) { best = w[i]; best_y = y[i] }
                if (w[i] == "vertices") vertices = 1
            }
            if (vertices) print best
        }' <<<"$1"
}

for screen in 1280x800 760x520; do
    for theme in dark light; do
        dark=0
        [[ $theme == dark ]] && dark=1
        xvfb_start "$screen"
        open_window --theme "$theme" --ask "$question"
        # The central column, right of the side panel.
        if [[ $screen == 1280x800 ]]; then central=900x750+340+50; else central=500x470+255+50; fi
        IFS='x+' read -r cw ch cx cy <<<"$central"
        wait_for_ocr answer "$central" "$dark" "Read as" || fail "the question was not read ($screen, $theme)"
        first=''
        for _ in $(seq 30); do
            settle page
            first=$(first_value_below_mark "$(words page "$central" "$dark")")
            [[ -n $first ]] && break
            xdotool mousemove $((wx + cx + cw / 2)) $((wy + cy + ch / 2)) click 5 click 5
            kill -0 "$app_pid" 2>/dev/null || break
        done
        [[ -n $first ]] || fail "no card is marked as the answer to the question ($screen, $theme)"
        [[ $first == edges ]] || fail "the first card below the mark is '$first', not edges ($screen, $theme)"
        read_text=$(ocr page "$central" "$dark")
        expect_text "the answer ($screen, $theme)" "$read_text" "The answer to your question" "edges = 6" "vertices = 4"
        app_quit
        stop "$xvfb_pid"
        xvfb_pid=''
    done
done
echo "The asked result's card comes first, marked, in both themes at 1280x800 and 760x520"
