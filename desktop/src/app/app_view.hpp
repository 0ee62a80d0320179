#pragma once
// The parts of the window the frame update draws, each from the App and the
// frame's palette. Requests that clicks make are carried out through the page
// actions (app/page_actions.hpp) once the part that saw them is drawn.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "app/app_state.hpp"

namespace velmor {

// The question the empty ask box suggests: one of the model's documented
// questions, which the window reads and answers.
inline constexpr std::string_view ASK_EXAMPLE_QUESTION = "How many anagrams of BANANA are there?";

// The top bar's row: the Home button, the ask box and Ask, and at the right
// edge the theme switch and About.
void app_top_bar(App& app, ImU32 accent);

// Switches between the dark and the light theme; figures drawn for the other
// theme are drawn again on a worker.
void app_switch_theme(App& app);

// The left panel's contents: the search box, then the ranked hits for the query
// or, for an empty query, the topic tree.
void app_search_panel(App& app, const Palette& palette);

// The central column, `width` wide: the notice of a question that named no
// capability, then the model overview or the capability page.
void app_central_page(App& app, const Palette& palette, float width);

// The first catalog entry of the model, or null.
const IndexModel* app_catalog_model(std::string_view model_id);

// The model overview of the catalog entry `model_id`: a summary card, then one
// card per topic in one to three columns, each capability a link that opens it.
void app_model_overview(App& app, const Palette& palette, std::string_view model_id);

// The number of topic columns of the overview for an available width: 360
// points a column, one to three; three for a width that is not a number.
int app_overview_columns(float width);

// The capability page of the central column.
void app_capability_view(App& app, CapabilityPage& page, const Palette& palette);

// The About window, while app.about_open; its close button clears the flag.
void app_about_window(App& app, const Palette& palette);

// n in decimal with a comma before every group of three digits from the right:
// 1234567 -> "1,234,567".
std::string app_group_thousands(uint64_t n);

// The About window's counts line for the catalog's models: "99 capabilities in
// 7 topics (model version 1.0.3). …" for one model, "2 models, 3,438
// capabilities." for any other number.
std::string app_about_counts(std::span<const IndexModel> models);

}  // namespace velmor
