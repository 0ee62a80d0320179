// The capability page drawn headless, read back from its glyphs: the header,
// the editors, the answer in its forms, the question reading card, and the keys
// that compute. No computation runs: results are put on the channel by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/page_actions.hpp"
#include "app/page_sections.hpp"
#include "app_fixture.hpp"
#include "text/utf8.hpp"

namespace velmor {
namespace {

using testing_app::HeadlessFrames;
using testing_app::TestApp;

// An App whose compute starts are counted and start no thread.
struct PageApp : TestApp {
    PageApp() {
        app.start_compute = [this](std::function<void()>) { return ++compute_starts, true; };
    }
    void open(const char* key) { app_open_capability(app, "discrete_math", key, false); }
    // The result of the last compute start.
    void arrive(ComputeResult r) {
        r.seq = app.request_seq;
        ASSERT_TRUE(app.result_sender.send(std::move(r)));
    }
    // The App as a question read as `reading` leaves it: the question in the
    // ask box and in the reading, which opens its capability.
    void ask(AskReading reading, const std::string& question) {
        reading.question = std::string(wy::trim_white_space(question));
        app.ask_text = question;
        app.ask_reading = std::move(reading);
        app_open_from_question(app, app.ask_reading->hit.model_id, app.ask_reading->hit.key);
    }
    int compute_starts = 0;
};

ComputeResult solved(std::vector<ResultValue> values) {
    ComputeResult r;
    r.outcome = "SOLVED";
    r.solved = true;
    r.message = "a message a solved result never shows";
    r.values = std::move(values);
    r.heading = "Euler's totient: phi(n)";
    r.assumptions = {"n >= 1", "n whole"};
    r.explanation = "There are 12 numbers up to 36 coprime to it.";
    r.elapsed_ms = 0.42;
    return r;
}

std::string shown_text(HeadlessFrames& frames, App& app) {
    frames.frame(app);
    frames.frame(app);
    return HeadlessFrames::without_spaces(frames.drawn_text());
}

void expect_shown(const std::string& drawn, std::initializer_list<const char*> texts, bool shown = true) {
    for (const char* text : texts)
        EXPECT_EQ(drawn.find(HeadlessFrames::without_spaces(text)) != std::string::npos, shown)
            << text << (shown ? " is not shown:\n" : " is shown:\n") << drawn;
}

TEST(CapabilityPage, ASolvedResult) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    t.arrive(solved({{.name = "phi", .label = "the totient", .text = "1766319049", .full_text = "1766319049"}}));
    const std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"DISCRETE MATH \u00b7 NUMBER THEORY", "Euler's totient", "\u03c6(n)",
                         "The count of integers in 1..n coprime to n.", "HOLDS WHEN", "\u2022", "n \u2265 1",
                         "Compute", "Fill in the inputs (prefilled with a worked example), then press Compute.",
                         "the totient", "Reset", "Runs on this computer, offline.", "Answer", "phi =", "1766319049", "Copy",
                         "Euler's totient: phi(n)", "Assumes: n >= 1; n whole", "Computed in 0.42 ms on this computer.",
                         "What this means", "There are 12 numbers up to 36 coprime to it.",
                         "No figure is drawn for these inputs."});
    expect_shown(drawn, {"a message a solved result never shows", "Read as:"}, false);
    const Palette palette = app_palette(true);
    EXPECT_EQ(frames.drawn_colour("Answer"), palette.success);
    EXPECT_EQ(frames.drawn_colour("phi ="), palette.accent);
}

TEST(CapabilityPage, AResultThatIsNotSolved) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    ComputeResult r;
    r.outcome = "INVALID_INPUT";
    r.message = "n: must be at least 1, got 0.";
    r.elapsed_ms = 3;
    t.arrive(r);
    const std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"An input cannot be used", "n: must be at least 1, got 0."});
    expect_shown(drawn, {"Computed in", "What this means", "No figure is drawn"}, false);
    EXPECT_EQ(frames.drawn_colour("An input cannot be used"), app_palette(true).error);
}

TEST(CapabilityPage, HugeValuesAndExplanationsDrawOnlyWhatIsSeen) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    // More glyphs than one draw list can index: drawn whole, the frame would fail.
    std::string period = "[1";
    while (period.size() < 400000) period += ", 181817";
    period += "]";
    ComputeResult r = solved({{.name = "period", .text = period, .full_text = period}});
    r.explanation = "The terms " + period + " repeat.";
    t.arrive(r);
    const auto terms_drawn = [&] {
        const std::string drawn = HeadlessFrames::without_spaces(frames.drawn_text());
        size_t n = 0;
        for (size_t at = drawn.find("181817"); at != std::string::npos; at = drawn.find("181817", at + 1)) ++n;
        return n;
    };
    expect_shown(shown_text(frames, t.app), {"period =", "[1, 181817, 181817"});
    const size_t unhovered = terms_drawn();
    // The hover shows the value as shortened on its card (1600 characters for a
    // text that came unshortened), not every term: laid out whole, a huge value
    // costs seconds a frame.
    const std::optional<ImVec2> value = frames.drawn_at("[1, 181817");
    ASSERT_TRUE(value.has_value());
    ImGui::GetIO().MousePos = ImVec2(value->x + 20.0f, value->y + 8.0f);
    for (int i = 0; i < 4; ++i) frames.frame(t.app);  // the tooltip comes after a moment's hover
    EXPECT_GT(terms_drawn(), unhovered + 150) << "the tooltip";
    EXPECT_LE(terms_drawn(), unhovered + 1600 / 8);
    // Scrolled into the middle of the explanation's thousands of lines.
    ImGui::GetIO().MousePos = ImVec2(800.0f, 500.0f);
    ImGui::GetIO().MouseWheel = -60.0f;
    frames.frame(t.app);
    const std::string middle = shown_text(frames, t.app);
    expect_shown(middle, {"181817, 181817, 181817"});
    expect_shown(middle, {"period =", "What this means"}, false);
}

TEST(CapabilityPage, TheFormulaOfARecordWithoutATreeIsItsEquation) {
    PageApp t;
    HeadlessFrames frames;
    t.open("twos_complement");  // the test documents have no record for it: the key is the title
    const std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"twos complement", "n", "bits"});
    expect_shown(drawn, {"HOLDS WHEN"}, false);
}

TEST(CapabilityPage, TheQuestionReadingCard) {
    PageApp t;
    HeadlessFrames frames;
    AskReading reading;
    reading.hit = search_make_hit("discrete_math", "euler_phi", "", 1.0f, "");
    reading.alternatives = {search_make_hit("discrete_math", "extended_gcd", "Extended Euclid", 0.5f, "")};
    reading.inputs = {{"n", "10", ""}};
    reading.message = "I need a value for n.";
    reading.needs = {"n"};
    reading.left_aside = {"I'm revising.", "Thanks, Sam"};
    t.ask(reading, "  I'm revising. phi of ten Thanks, Sam  ");
    std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"Read as: Euler's totient", "Your question: I'm revising. phi of ten Thanks, Sam",
                         "I need a value for n.", "Read from the question: n = 10.",
                         "Left aside: \u201CI'm revising.\u201D, \u201CThanks, Sam\u201D", "Or read as:",
                         "Extended Euclid"});
    expect_shown(drawn, {"(your choice)"}, false);
    EXPECT_EQ(frames.drawn_colour("I need a value for n."), app_palette(true).error);

    app_open_from_question(t.app, "discrete_math", "extended_gcd");  // as a click on the other reading does
    drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"(your choice)", "Or read as: Euler's totient"});
    expect_shown(drawn, {"I need a value for n.", "Read from the question", "Left aside"}, false);

    app_open_capability(t.app, "discrete_math", "extended_gcd", false);
    expect_shown(shown_text(frames, t.app), {"Read as:"}, false);
}

// The line above the fields says what they hold now: the worked example, the
// values read from the question, those beside fields left empty, nothing the
// question gives, or the user's changes; Reset brings the worked example back.
TEST(CapabilityPage, TheInstructionSaysWhatTheFieldsHold) {
    const struct {
        std::vector<AskInput> read;
        const char* line;
    } cases[] = {
        {{{"a", "240", ""}, {"b", "46", ""}},
         "Fill in the inputs (prefilled with the values read from the question), then press Compute."},
        {{{"a", "240", ""}},
         "Fill in the empty inputs (the others hold the values read from the question), then press Compute."},
        // Also where the question writes values the reader did not take.
        {{}, "Fill in the inputs (left empty: no value was read from the question), then press Compute."},
    };
    const char* worked_example = "Fill in the inputs (prefilled with a worked example), then press Compute.";
    const char* changed = "Fill in the inputs (they hold your changes), then press Compute.";
    for (const auto& c : cases) {
        PageApp t;
        HeadlessFrames frames;
        AskReading reading;
        reading.hit = search_make_hit("discrete_math", "extended_gcd", "", 1.0f, "");
        reading.inputs = c.read;
        reading.needs = {"b"};
        t.ask(reading, "Bezout coefficients?");
        std::string drawn = shown_text(frames, t.app);
        expect_shown(drawn, {c.line});
        expect_shown(drawn, {worked_example, changed}, false);

        // A value typed over a read one, or into a field the question left empty.
        std::vector<InputRow>& rows = app_capability_page(t.app)->form.rows;
        const std::string read_a = rows[0].value;
        rows[0].value = "12";
        expect_shown(shown_text(frames, t.app), {changed});
        rows[0].value = " " + read_a + " ";  // the same input again, spaces aside
        expect_shown(shown_text(frames, t.app), {c.line});

        // A worked example of its own (the fixture's record gives none).
        rows[0].example_value = "99";
        rows[1].example_value = "78";
        const std::optional<ImVec2> reset = frames.drawn_at("Reset");
        ASSERT_TRUE(reset.has_value());
        frames.click(t.app, ImVec2(reset->x + 4.0f, reset->y + 4.0f));
        drawn = shown_text(frames, t.app);
        expect_shown(drawn, {worked_example});
        expect_shown(drawn, {c.line, changed}, false);
        app_capability_page(t.app)->form.rows[0].value = "7";
        expect_shown(shown_text(frames, t.app), {changed});
    }
}

// A question typed after it that is not read takes the question's card away:
// the line then names the question the fields hold the values of.
TEST(CapabilityPage, AfterAQuestionNotReadTheLineNamesTheEarlierQuestion) {
    PageApp t;
    HeadlessFrames frames;
    AskReading reading;
    reading.hit = search_make_hit("discrete_math", "extended_gcd", "", 1.0f, "");
    reading.inputs = {{"a", "240", ""}, {"b", "46", ""}};
    reading.answered = true;
    t.ask(reading, "Bezout coefficients of 240 and 46?");
    const char* read = "Fill in the inputs (prefilled with the values read from the question), then press Compute.";
    expect_shown(shown_text(frames, t.app), {"Read as:", read});

    const std::string refused = "How many trailing zeros does 100! have?";
    t.app.ask_text = refused;
    app_apply_ask_outcome(t.app, AskNotice{"No capability of this model reads this question.", {}, refused});
    const std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"Not read", "Your question: How many trailing zeros does 100! have?",
                         "Fill in the inputs (prefilled with the values read from your earlier question, "
                         "\u201cBezout coefficients of 240 and 46?\u201d), then press Compute."});
    expect_shown(drawn, {"Read as:", read}, false);
}

// A question not read, asked on a page scrolled down, is seen: its notice heads
// the column and the column scrolls back up to it.
TEST(CapabilityPage, AQuestionNotReadOnAScrolledPageIsOnScreen) {
    const ImVec2 size(760.0f, 520.0f);
    PageApp t;
    HeadlessFrames frames;
    ImGui::GetIO().DisplaySize = size;
    t.open("euler_phi");
    std::vector<ResultValue> values;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) values.push_back({.name = name, .text = "1", .full_text = "1"});
    app_compute_start(t.app);
    t.arrive(solved(values));
    shown_text(frames, t.app);
    const char* in_page = "Runs on this computer, offline.";  // the tree at the left names the capability too
    const float top = frames.drawn_at(in_page)->y;
    ImGui::GetIO().MousePos = ImVec2(size.x - 200.0f, size.y - 100.0f);
    for (int i = 0; i < 10; ++i) {
        ImGui::GetIO().MouseWheel = -1.0f;
        frames.frame(t.app);
    }
    frames.frame(t.app);
    const std::optional<ImVec2> scrolled = frames.drawn_at(in_page);
    ASSERT_TRUE(!scrolled || scrolled->y < top - 100.0f) << "the page did not scroll";

    app_apply_ask_outcome(t.app, AskNotice{"No capability of this model reads this question.", {}, "trailing zeros?"});
    frames.frame(t.app);
    frames.frame(t.app);
    for (const char* text : {"Not read", "No capability of this model reads this question."}) {
        const std::optional<ImVec2> at = frames.drawn_at(text);
        ASSERT_TRUE(at.has_value()) << text << ":\n" << frames.drawn_text();
        EXPECT_GT(at->y, 47.0f) << text << " is under the top bar";
        EXPECT_LT(at->y + 20.0f, size.y) << text << " is below the window";
    }
}

// An answer computed from other inputs than the fields now hold (an edit not
// yet computed) says which inputs it is for and is drawn faded, explanation and
// figures too, until the fields' own answer arrives.
TEST(CapabilityPage, AnAnswerOfOtherInputsSaysWhichUntilComputed) {
    const auto alpha = [](ImU32 colour) { return (colour >> IM_COL32_A_SHIFT) & 0xFF; };
    const char* before_compute = "Computed for n = 36, not for the inputs now in the fields: press Compute for those.";
    const char* computing = "Computed for n = 36; the inputs now in the fields are being computed.";
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    std::string& n = app_capability_page(t.app)->form.rows[0].value;
    n = "36";
    app_compute_start(t.app);
    t.arrive(solved({{.name = "phi", .text = "12", .full_text = "12"}}));
    std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {before_compute, computing}, false);
    expect_shown(drawn, {"No figure is drawn for these inputs."});
    EXPECT_EQ(alpha(frames.drawn_colour("phi =")), 255u);

    n = "5";
    drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"Answer", before_compute, "phi =", "12", "No figure is drawn for the inputs of the answer above."});
    EXPECT_EQ(alpha(frames.drawn_colour("Computed for n = 36")), 255u) << "the note is not faded";
    for (const char* faded : {"Answer", "phi =", "What this means"})
        EXPECT_LT(alpha(frames.drawn_colour(faded)), 255u) << faded;

    app_compute_start(t.app);
    expect_shown(shown_text(frames, t.app), {computing});
    t.arrive(solved({{.name = "phi", .text = "4", .full_text = "4"}}));
    drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"Computed for n ="}, false);
    EXPECT_EQ(alpha(frames.drawn_colour("phi =")), 255u);
    EXPECT_EQ(app_request_inputs(R"({"key":"k","inputs":{},"target":null})"), "every input left empty");
    EXPECT_EQ(app_request_inputs(R"({"key":"k","inputs":{"edges":"1-2, 2-3, 3-4, 4-5, 5-6, 6-7, 7-8","m":"5"}})"),
              "edges = 1-2, 2-3, 3-4, 4-5, 5-6\u2026, m = 5");
}

// A question that leaves a field empty gives that field the focus. In a low
// window the field lies below the view: the page scrolls toward it no further
// than keeps the question's card, and the message saying what is missing, whole
// on screen. The window draws two frames for the event that brings the answer
// and then none until the next event, so the card is whole from the second
// frame on, not a frame later. What is typed goes into the field all the same,
// and the user's own scrolling is not held back.
TEST(CapabilityPage, TheMessageOfAQuestionStaysWholeWhileItsFieldTakesTheFocus) {
    for (const ImVec2 size : {ImVec2(760.0f, 520.0f), ImVec2(1280.0f, 800.0f)}) {
        PageApp t;
        HeadlessFrames frames;
        ImGui::GetIO().DisplaySize = size;
        AskReading reading;
        reading.hit = search_make_hit("discrete_math", "euler_phi", "", 1.0f, "");
        reading.message = "This looks like Euler's totient, but the question does not give n.";
        reading.needs = {"n"};
        t.ask(reading, "Which totient is 12?");
        for (int frame = 1; frame <= 4; ++frame) {
            frames.frame(t.app);
            if (frame < 2) continue;
            const std::optional<ImVec2> read_as = frames.drawn_at("Read as:");
            const std::optional<ImVec2> message = frames.drawn_at("does not give n.");
            ASSERT_TRUE(read_as && message) << size.y << ", frame " << frame << ":\n" << frames.drawn_text();
            EXPECT_GT(read_as->y, 47.0f) << size.y << ", frame " << frame << ": the card's top is under the top bar";
            EXPECT_LT(message->y + 20.0f, size.y) << size.y << ", frame " << frame;
        }
        frames.type(t.app, "12");
        EXPECT_EQ(app_capability_page(t.app)->form.rows[0].value, "12") << size.y;

        if (size.y > 600.0f) continue;  // the whole page fits: nothing to scroll
        const float top = frames.drawn_at("Euler's totient")->y;
        ImGui::GetIO().MousePos = ImVec2(size.x - 200.0f, size.y - 100.0f);
        ImGui::GetIO().MouseWheel = -1.0f;
        frames.frame(t.app);
        frames.frame(t.app);
        const std::optional<ImVec2> after = frames.drawn_at("Euler's totient");
        EXPECT_TRUE(!after || after->y < top) << size.y << ": the wheel scrolls the page";
    }
}

// The result the question asks for comes first, marked, on the page of the
// capability it was read as; the same result computed without the question, or
// on another reading's page, keeps the computed order and no mark.
TEST(CapabilityPage, TheAskedResultsCardComesFirst) {
    const auto degrees = [] {
        return solved({{.name = "vertices", .text = "4", .full_text = "4"},
                       {.name = "edges", .text = "6", .full_text = "6"},
                       {.name = "max_degree", .text = "3", .full_text = "3"}});
    };
    AskReading reading;
    reading.hit = search_make_hit("discrete_math", "graph_degrees", "", 1.0f, "");
    reading.alternatives = {search_make_hit("discrete_math", "is_tree", "", 0.5f, "")};
    reading.answered = true;
    reading.asked = "edges";
    const std::string mark(ASKED_RESULT_MARK);
    const auto above = [](HeadlessFrames& frames, const char* a, const char* b) {
        const std::optional<ImVec2> at_a = frames.drawn_at(a), at_b = frames.drawn_at(b);
        return at_a && at_b && at_a->y < at_b->y;
    };
    {
        PageApp t;
        HeadlessFrames frames;
        t.ask(reading, "How many edges does the graph 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 have?");
        t.arrive(degrees());
        expect_shown(shown_text(frames, t.app), {mark.c_str()});
        EXPECT_TRUE(above(frames, mark.c_str(), "edges =")) << "the mark is on the asked card";
        EXPECT_TRUE(above(frames, "edges =", "vertices =")) << "the asked card comes first";
        EXPECT_TRUE(above(frames, "vertices =", "max_degree =")) << "the others keep their order";
        EXPECT_EQ(frames.drawn_colour(mark), app_palette(true).accent);
    }
    {
        PageApp t;
        HeadlessFrames frames;
        t.open("graph_degrees");
        t.arrive(degrees());
        expect_shown(shown_text(frames, t.app), {mark.c_str()}, false);
        EXPECT_TRUE(above(frames, "vertices =", "edges ="));
    }
    {
        // The asked result written out leads, marked, with the result as computed right after it.
        PageApp t;
        HeadlessFrames frames;
        AskReading factors;
        factors.hit = search_make_hit("discrete_math", "prime_factorization", "", 1.0f, "");
        factors.inputs = {{"n", "2310000", ""}};
        factors.answered = true;
        factors.asked = "factorization";
        t.ask(factors, "Find the prime factorization of 2,310,000");
        t.arrive(solved({{.name = "factorization", .text = "[[2, 4], [3, 1]]", .full_text = "[[2,4],[3,1]]"},
                         {.name = "distinct_primes", .text = "5", .full_text = "5"},
                         {.name = "text", .text = "2^4 \u00d7 3", .full_text = "2^4 \u00d7 3"}}));
        const std::string drawn = shown_text(frames, t.app);
        const std::string marked = HeadlessFrames::without_spaces(mark);
        EXPECT_EQ(drawn.find(marked), drawn.rfind(marked)) << "one card is marked:\n" << drawn;
        EXPECT_TRUE(above(frames, mark.c_str(), "text =")) << "the mark is on the written-out card";
        EXPECT_TRUE(above(frames, "text =", "factorization =")) << "the written-out result comes first";
        EXPECT_TRUE(above(frames, "factorization =", "distinct_primes ="));
    }
    EXPECT_EQ(app_value_order(degrees().values, {"max_degree"}), (std::vector<size_t>{2, 0, 1}));
    EXPECT_EQ(app_value_order(degrees().values, {"edges", "max_degree"}), (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(app_value_order(degrees().values, {"nothing computed"}), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(app_value_order(degrees().values, {}), (std::vector<size_t>{0, 1, 2}));
}

// The mark and the question's card describe the inputs computed. Once the
// answer shown was computed from other inputs than those read (Reset, an edit
// computed), or the ask box holds another question than the one read, no card
// is marked and the card says what changed; the question shown is the one
// read. An edit not yet computed leaves the question's answer marked, and the
// read inputs computed again bring the mark back.
TEST(CapabilityPage, OnlyTheAnswerOfTheQuestionsInputsIsMarked) {
    const char* other_inputs = "The answer below is for inputs you changed, not for the question as read.";
    const char* other_question = "The ask box holds another question now: press Enter or Ask to read it.";
    const auto n = [](PageApp& t) -> std::string& { return app_capability_page(t.app)->form.rows[0].value; };
    const auto computed = [](PageApp& t) {
        app_compute_start(t.app);
        t.arrive(solved({{.name = "phi", .text = "4", .full_text = "4"}}));
    };
    const struct {
        const char* what;
        std::function<void(PageApp&, HeadlessFrames&)> then;
        bool marked;
        std::vector<const char*> lines;
    } cases[] = {
        {"nothing changed", [](PageApp&, HeadlessFrames&) {}, true, {}},
        {"Reset computed the worked example",
         [](PageApp& t, HeadlessFrames& frames) {
             const std::optional<ImVec2> reset = frames.drawn_at("Reset");
             ASSERT_TRUE(reset.has_value());
             frames.click(t.app, ImVec2(reset->x + 4.0f, reset->y + 4.0f));
             ASSERT_EQ(app_capability_page(t.app)->form.rows[0].value, "36");
             t.arrive(solved({{.name = "phi", .text = "12", .full_text = "12"}}));
         },
         false, {other_inputs}},
        {"an edited field computed", [&](PageApp& t, HeadlessFrames&) { n(t) = "11", computed(t); }, false,
         {other_inputs}},
        {"an edited field not yet computed", [&](PageApp& t, HeadlessFrames&) { n(t) = "11"; }, true, {}},
        {"an edit undone and computed",
         [&](PageApp& t, HeadlessFrames&) { n(t) = "11", computed(t), n(t) = "10", computed(t); }, true, {}},
        {"the ask box edited and not read", [](PageApp& t, HeadlessFrames&) { t.app.ask_text += " please"; }, false,
         {other_question}},
        {"the ask box edited back", [](PageApp& t, HeadlessFrames&) { t.app.ask_text = "  phi of 10 "; }, true, {}},
    };
    const std::string mark(ASKED_RESULT_MARK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageApp t;
        HeadlessFrames frames;
        AskReading reading;
        reading.hit = search_make_hit("discrete_math", "euler_phi", "", 1.0f, "");
        reading.inputs = {{"n", "10", ""}};
        reading.answered = true;
        reading.asked = "phi";
        t.ask(reading, "phi of 10");
        t.arrive(solved({{.name = "phi", .text = "4", .full_text = "4"}}));
        shown_text(frames, t.app);
        c.then(t, frames);
        const std::string drawn = shown_text(frames, t.app);
        expect_shown(drawn, {mark.c_str()}, c.marked);
        expect_shown(drawn, {"Your question: phi of 10", "Read from the question: n = 10."});
        for (const char* line : {other_inputs, other_question}) {
            const bool expected = std::find(c.lines.begin(), c.lines.end(), line) != c.lines.end();
            EXPECT_EQ(drawn.find(HeadlessFrames::without_spaces(line)) != std::string::npos, expected)
                << c.what << ": " << line << "\n" << drawn;
        }
    }
}

// A click on another reading opens it with what the question states for it,
// read for it, or with empty inputs; never with its worked example (n = 36
// here), which would answer another question under the user's.
TEST(CapabilityPage, AnotherReadingOpensWithTheQuestionsValuesForIt) {
    const struct {
        const char* what;
        std::optional<ValuesFor> values;
        const char* n;
        bool computes;
    } cases[] = {
        {"the question's value for it, which answers the question", ValuesFor{"euler_phi", {{"n", "10", ""}}, true}, "10",
         true},
        {"nothing the question states for it", std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        PageApp t;
        HeadlessFrames frames;
        AskReading reading;
        reading.hit = search_make_hit("discrete_math", "extended_gcd", "", 1.0f, "");
        reading.alternatives = {search_make_hit("discrete_math", "euler_phi", "", 0.5f, "")};
        reading.inputs = {{"a", "240", ""}, {"b", "46", ""}};
        reading.answered = true;
        if (c.values) reading.values_for = {*c.values};
        t.ask(reading, "phi of 10, or the Bezout coefficients of 240 and 46");
        const int before = t.compute_starts;
        shown_text(frames, t.app);
        const std::optional<ImVec2> link = frames.drawn_at("Euler's totient");
        ASSERT_TRUE(link.has_value()) << c.what;
        frames.click(t.app, ImVec2(link->x + 4.0f, link->y + 4.0f));
        const CapabilityPage* page = app_capability_page(t.app);
        ASSERT_NE(page, nullptr) << c.what;
        ASSERT_EQ(page->key, "euler_phi") << c.what;
        ASSERT_EQ(page->form.rows.size(), 1u);
        EXPECT_EQ(page->form.rows[0].value, c.n) << c.what;
        EXPECT_EQ(t.compute_starts - before, c.computes ? 1 : 0) << c.what;
        const std::string drawn = shown_text(frames, t.app);
        expect_shown(drawn, {"(your choice)", "Or read as:"});
        expect_shown(drawn, {"36"}, false);
    }
}

// While a computation runs the Compute button is disabled: in the theme's quiet
// colours, not a faded white on a faded pink that cannot be read.
TEST(CapabilityPage, ARunningComputationsComputeButtonCanBeRead) {
    for (bool dark : {true, false}) {
        PageApp t;
        t.app.dark = dark;
        HeadlessFrames frames(dark);
        t.open("euler_phi");
        shown_text(frames, t.app);
        EXPECT_EQ(frames.drawn_colour("ComputeReset"), IM_COL32(0xff, 0xff, 0xff, 0xff)) << "ready, dark " << dark;
        app_compute_start(t.app);
        shown_text(frames, t.app);
        EXPECT_EQ(frames.drawn_colour("ComputeReset"), app_palette(dark).muted) << "computing, dark " << dark;
    }
}

// The computation runs on its own thread: a click on Home during it shows Home
// on that frame, and its result, arriving later, leaves Home shown.
TEST(CapabilityPage, HomeComesDuringAComputationAndItsLateResultStaysAway) {
    PageApp t;
    std::vector<std::function<void()>> held;  // the computation's body, never run: it stays out
    t.app.start_compute = [&](std::function<void()> body) { return held.push_back(std::move(body)), true; };
    HeadlessFrames frames;
    t.open("euler_phi");
    app_compute_start(t.app);
    const uint64_t running = t.app.request_seq;
    shown_text(frames, t.app);
    const std::optional<ImVec2> velmor = frames.drawn_at("VELMOR");
    ASSERT_TRUE(velmor.has_value());
    frames.click(t.app, ImVec2(velmor->x + 8.0f, velmor->y + 6.0f));
    ASSERT_TRUE(std::holds_alternative<PageHome>(t.app.page)) << "the click waited for the computation";
    EXPECT_TRUE(app_compute_running(t.app)) << "the computation still runs";

    ComputeResult late = solved({{.name = "phi", .label = "the totient", .text = "12", .full_text = "12"}});
    late.seq = running;
    ASSERT_TRUE(t.app.result_sender.send(std::move(late)));
    const std::string drawn = shown_text(frames, t.app);
    EXPECT_TRUE(std::holds_alternative<PageHome>(t.app.page)) << "the late result brought the page back";
    expect_shown(drawn, {"Overview"});
    expect_shown(drawn, {"Euler's totient: phi(n)", "the totient"}, false);
}

TEST(CapabilityPage, KeysInAValueFieldComputeOnce) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    t.app.focus_input = "n";
    frames.frame(t.app);
    frames.frame(t.app);
    EXPECT_FALSE(t.app.focus_input.has_value()) << "taken by the page";
    ASSERT_TRUE(ImGui::IsAnyItemActive()) << "the field named took the focus";

    frames.press(t.app, SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(t.compute_starts, 1) << "Ctrl+Enter in a field";
    EXPECT_TRUE(ImGui::IsAnyItemActive()) << "the shortcut took the key: the field kept the focus";
    frames.press(t.app, SDL_SCANCODE_RETURN);
    EXPECT_EQ(t.compute_starts, 2) << "Enter in a field: it gives up the focus and computes";
    EXPECT_FALSE(ImGui::IsAnyItemActive());
}

TEST(CapabilityPage, TypedTextStaysAsTyped) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    t.app.focus_input = "n";
    frames.frame(t.app);
    frames.frame(t.app);
    frames.type(t.app, " \"7\\ ");  // the field took the focus with its text selected
    EXPECT_EQ(app_capability_page(t.app)->form.rows[0].value, " \"7\\ ");
}


// Emoji typed into a field, or already in it, reach the computation unchanged
// (the toolkit alone would have made each a U+FFFD). Typed text comes through
// the field translation, as the window layer hands it on.
TEST(CapabilityPage, CharactersBeyondTheBmpInAFieldAreKept) {
    PageApp t;
    HeadlessFrames frames;
    t.open("euler_phi");
    t.app.focus_input = "n";
    frames.frame(t.app);
    frames.frame(t.app);
    const auto type = [&](const char* text) { frames.type(t.app, ui_field_text(text).value().c_str()); };
    type("\U0001F600-\U0001F642");
    std::string& value = app_capability_page(t.app)->form.rows[0].value;
    EXPECT_EQ(value, "\U0001F600-\U0001F642");
    type(", \U0001F600");  // the field now holds slots of its own and edits around them
    EXPECT_EQ(value, "\U0001F600-\U0001F642, \U0001F600");
    frames.press(t.app, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(value, "\U0001F600-\U0001F642, ");
}

// A page of every kind of input, put in place by hand: the model in the tests
// declares integer, text and vector inputs only.
CapabilityPage& page_of_every_input(App& app) {
    auto page = std::make_unique<CapabilityPage>();
    page->key = "every_input";
    page->title = "Every input";
    page->form.key = "every_input";
    page->form.rows = {
        {.name = "n", .label = "a whole number", .kind_unit = "1", .type = "integer", .value = "7"},
        {.name = "word", .label = "a text", .type = "text", .required = false},
        {.name = "xs", .label = "a list", .kind_unit = "1", .type = "vector"},
        {.name = "edges", .label = "the graph's edges", .type = "edges", .value = "1-2, 2-3"},
        {.name = "strict", .label = "a yes or no", .kind_unit = "1", .type = "boolean"},
        {.name = "mode", .label = "what to do", .type = "choice", .choices = {"encrypt", "decrypt"}, .required = false},
        {.name = "m", .label = "a mass", .kind_unit = "kg", .type = "number", .value = "3", .unit = "g"},
        {.name = "total", .label = "the stated total (optional; must equal the sum)", .kind_unit = "1", .type = "integer",
         .required = false},
    };
    CapabilityPage& ref = *page;
    app.page = std::move(page);
    return ref;
}

TEST(CapabilityPage, EveryKindOfInputGetsItsEditor) {
    PageApp t;
    HeadlessFrames frames;
    CapabilityPage& page = page_of_every_input(t.app);
    const std::string drawn = shown_text(frames, t.app);
    expect_shown(drawn, {"a whole number", "a text (optional)", "leave empty for the default", "e.g. 1, 2, 3",
                         "1-2, 2-3", "\u2014 choose \u2014", "what to do (optional)", "\u2014 default \u2014", "3", "g"});
    // A meaning that says it is optional is not told so twice.
    expect_shown(drawn, {"the stated total (optional; must equal the sum)"});
    expect_shown(drawn, {"sum) (optional)"}, false);

    // A drop-down lists its choices; picking one sets the value.
    const std::optional<ImVec2> closed = frames.drawn_at("\u2014 choose \u2014");
    ASSERT_TRUE(closed.has_value());
    frames.click(t.app, ImVec2(closed->x + 4, closed->y + 4));
    const std::string open_list = shown_text(frames, t.app);
    expect_shown(open_list, {"true", "false"});
    const std::optional<ImVec2> entry = frames.drawn_at("false");
    ASSERT_TRUE(entry.has_value());
    frames.click(t.app, ImVec2(entry->x + 2, entry->y + 4));
    EXPECT_EQ(page.form.rows[4].value, "false");

    // An optional one offers "— default —", which empties it again.
    page.form.rows[5].value = "decrypt";
    shown_text(frames, t.app);
    const std::optional<ImVec2> chosen = frames.drawn_at("decrypt");
    ASSERT_TRUE(chosen.has_value());
    frames.click(t.app, ImVec2(chosen->x + 4, chosen->y + 4));
    expect_shown(shown_text(frames, t.app), {"\u2014 default \u2014", "encrypt", "decrypt"});
    const std::optional<ImVec2> empty = frames.drawn_at("\u2014 default \u2014");
    ASSERT_TRUE(empty.has_value());
    frames.click(t.app, ImVec2(empty->x + 4, empty->y + 4));
    EXPECT_EQ(page.form.rows[5].value, "");
    EXPECT_EQ(t.compute_starts, 0) << "editing computes nothing";
}

}  // namespace
}  // namespace velmor
