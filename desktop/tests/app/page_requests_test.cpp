// What a frame's requests do to the capability page once it is drawn: Reset,
// Compute (however often asked in one frame) and a switch to another reading.
#include <gtest/gtest.h>

#include "app/page_actions.hpp"
#include "app/page_sections.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

using testing_app::TestApp;

// A relation form of two rows whose texts were edited away from the worked example.
CapabilityForm edited_form() {
    // Every value, unit and target here differs from what a reset should bring back, so a text
    // that app_reset_form skipped would show. Row E has an empty example_value because it is the
    // default target, the quantity to be found.
    CapabilityForm form;
    form.key = "ke";
    form.is_relation = true;
    form.default_target = "E";
    form.target = "v";
    form.rows = {
        {.name = "E", .kind_unit = "J", .value = "9", .unit = "kJ", .example_value = "", .example_unit = "J"},
        {.name = "v", .kind_unit = "m/s", .value = "", .unit = "km/h", .example_value = "4", .example_unit = "m/s"},
    };
    return form;
}

TEST(PageRequests, ResetRestoresEveryTextAndTheDefaultTarget) {
    CapabilityForm form = edited_form();
    app_reset_form(form);
    EXPECT_EQ(form.target, "E");
    EXPECT_EQ(form.rows[0].value, "");
    EXPECT_EQ(form.rows[0].unit, "J");
    EXPECT_EQ(form.rows[1].value, "4") << "the target row's texts too";
    EXPECT_EQ(form.rows[1].unit, "m/s");

    // The first reset left target at "E", so this passes only if the reset also copies an empty
    // default over a target that is set.
    form.default_target.reset();
    app_reset_form(form);
    EXPECT_FALSE(form.target.has_value()) << "a form without a default target has none after a reset";
}

TEST(PageRequests, CarriedOutAfterThePageIsDrawn) {
    // compute_starts counts the calls of start_compute. The last case expects 2: one for Compute
    // on euler_phi, and one more because switching to extended_gcd starts its own computation.
    const struct {
        const char* what;
        PageRequests requests;
        int compute_starts;
        bool restored;
        const char* shown_key;
    } cases[] = {
        {"nothing asked", {}, 0, false, "euler_phi"},
        {"Compute", {.compute = true}, 1, false, "euler_phi"},
        {"Reset restores the worked example and computes", {.reset = true}, 1, true, "euler_phi"},
        {"Reset and Compute in one frame start one computation", {.compute = true, .reset = true}, 1, true,
         "euler_phi"},
        {"a clicked reading opens after the compute start",
         {.compute = true, .reading_switch = ModelCapability{"discrete_math", "extended_gcd"}}, 2, false,
         "extended_gcd"},
    };
    for (const auto& c : cases) {
        TestApp t;
        int started = 0;
        // The comma expression counts the call and then reports a successful start. The body
        // handed in is dropped, so nothing is computed.
        t.app.start_compute = [&](std::function<void()>) { return ++started, true; };
        app_open_capability(t.app, "discrete_math", "euler_phi", false);
        // 100 differs from the worked example's 36, which tells a restored form from an untouched
        // one.
        app_capability_page(t.app)->form.rows[0].value = "100";
        app_carry_out(t.app, c.requests);
        EXPECT_EQ(started, c.compute_starts) << c.what;
        // The page is looked up only after the requests ran, since a switch changes which
        // capability is open.
        const CapabilityPage* page = app_capability_page(t.app);
        ASSERT_NE(page, nullptr) << c.what;
        EXPECT_EQ(page->key, c.shown_key) << c.what;
        if (page->key == "euler_phi") { EXPECT_EQ(page->form.rows[0].value, c.restored ? "36" : "100") << c.what; }
    }
}

}  // namespace
}  // namespace velmor
