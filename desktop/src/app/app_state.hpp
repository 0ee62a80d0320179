#pragma once
// The interface's whole state, owned by the interface thread: the page in the
// centre, both ends of the result channel, the texts of the search and ask
// boxes, what the last question gave, the one-shot requests between parts of
// the window, the request sequence number and the theme.
//
// Workers never touch it: they send one message each on the result channel,
// and the frame update applies a message only while a capability page is shown
// and only when its sequence number is the current one.
//
//   request_seq 7, page shows capability X: {ComputeResult, seq 7} -> applied to X
//                                           {ComputeResult, seq 6} -> dropped
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "compute/compute_job.hpp"
#include "compute/messages.hpp"
#include "compute/result_channel.hpp"
#include "data/data.hpp"
#include "data/input_rows.hpp"
#include "search/search.hpp"
#include "widgets/widgets.hpp"

namespace velmor {

// The ten colours of a theme, chosen each frame from the dark flag and handed
// to everything that draws. 8-bit sRGB, opaque.
struct Palette {
    ImU32 page_bg;      // the central area
    ImU32 panel_bg;     // the top bar and the left panel
    ImU32 card_fill;    // cards and boxes
    ImU32 card_stroke;  // panel borders and card outlines
    ImU32 text;         // strong text
    ImU32 muted;        // secondary text
    ImU32 accent;
    ImU32 success;     // a solved outcome
    ImU32 error;       // a failed outcome and failure texts
    ImU32 inset_fill;  // value cards and the formula frame
};

// dark: #121117 #17161d #1d1c25 #302e3b #e8e6ef #a09dac #ff5c93 #3dd69b #ff8a7a #14131a
// light: #f5f4f8 #eeecf3 #ffffff #e0dee8 #1d1b26 #6b6878 #e0306f #128a5e #b43a2a #faf9fc
Palette app_palette(bool dark);

// A figure as the page keeps it: its texts, the image shared with the message
// that brought it, and the image uploaded for drawing (none without an image).
struct PageFigure {
    std::shared_ptr<UiTexture> texture;
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;  // kept so a theme switch can draw it again
    FigureImageRef image;
};

// The page's figure list of a result's or a re-render's figures, one per
// figure, in order. Uploads images, so it runs on the interface thread.
std::vector<PageFigure> app_figure_textures(const std::vector<RenderedFigure>& figures);

// What the input fields hold now; the line above them says it.
enum class FieldsHold {
    WorkedExample,  // the capability's worked example
    ReadValues,     // values read from the question, in every field
    SomeReadValues, // values read from the question, and fields left empty
    NoReadValues,   // nothing: the question gives none of them
    Changed,        // neither: values the user typed or changed
};

// An open capability page; every opening makes a new one.

struct CapabilityPage {
    std::string key;
    std::string title;  // the descriptor's name, else the key with "_" read as " "
    std::string topic;  // the catalog topic listing the key; empty when none does
    CapabilityForm form;
    std::vector<PageFigure> figures;     // of the last accepted result or re-render
    std::optional<ComputeResult> result;  // the last accepted result
    const ModelEntry* model_entry = &MODELS[0];
    const CapData* record = nullptr;  // the descriptor's record; null when it has none
    bool figures_dark = false;        // the theme `figures` were drawn for
    bool computing = false;           // from a compute start until its result is applied
    // What a question filled the fields with, and the request they made then
    // (none on a page no question filled): the page tells from it whether the
    // fields and the answer shown are still those of the question.
    FieldsHold question_fill = FieldsHold::WorkedExample;
    std::optional<std::string> question_request;
    std::string question;  // that question as it was read; empty on a page no question filled
    // The request of the last compute start, and the one the shown result was
    // computed from: a result comes only for the last start (older ones are dropped).
    std::string computing_request;
    std::string result_request;
};

struct PageHome {};
struct PageOverview {
    std::string_view model_id;  // a static text
};
using CapabilityPagePtr = std::unique_ptr<CapabilityPage>;
// Home and Overview show the same model overview; only the stored value differs.
using Page = std::variant<PageHome, PageOverview, CapabilityPagePtr>;

// A capability of a model: the model id as a static text and the key.
struct ModelCapability {
    std::string_view model_id;
    std::string key;
    bool operator==(const ModelCapability&) const = default;
};

// A question being read on a worker (app/ask_job.hpp).
struct AskSlot;

// The computation running on a worker: its sequence number, and a token its
// thread's body holds (expired once that body is gone, also when it never ran).
struct RunningCompute {
    uint64_t seq = 0;
    std::weak_ptr<const void> alive;
};

struct App {
    App(ResultChannel channel, bool dark);

    Page page = PageHome{};
    ResultSender result_sender;      // cloned into every compute and re-render job
    ResultReceiver result_receiver;  // drained at the start of every frame
    std::string search_query;
    std::string ask_text;
    std::optional<AskReading> ask_reading;  // the last question that named a capability
    std::optional<AskNotice> ask_notice;    // the last question that named none
    std::optional<std::string> focus_input;  // one-shot: the input the page focuses
    std::optional<ModelCapability> asked_capability;  // what the last question opened
    std::optional<ModelCapability> reveal;            // one-shot: the tree opens and shows it
    size_t search_index = 0;                          // the highlighted search hit
    // Grows by one at every compute start and at every page opening, so that a
    // result still on its way for the page before never lands on a new one.
    uint64_t request_seq = 0;
    bool dark = true;
    bool focus_search = false;  // one-shot: the search box takes the keyboard focus
    bool about_open = false;
    bool scroll_to_top = false;  // one-shot: the central area scrolls to its top
    // Frames left in which the central area scrolls no further down than
    // `reading_offset`, where the question's reading card begins: a field given
    // the focus on one frame scrolls the area at the start of the next, and in
    // a low window the field lies below the view, while the message that says
    // what is missing must stay whole on screen.
    int keep_reading_in_view = 0;
    float reading_offset = 0.0f;

    // The question being read off the interface thread; null when none is. A
    // newer question, an opening or the Home button replaces or drops it, so
    // an answer that arrives late never overrides what the user did since.
    std::shared_ptr<AskSlot> pending_ask;
    // Reads a question; search_ask, a worker's body.
    std::function<AskOutcome(std::string_view)> read_question;
    // Starts a compute thread; compute_spawn_worker, false when no thread starts.
    std::function<bool(std::function<void()>)> start_compute;
    // Starts a thread that draws the shown figures again for a new theme; the same.
    std::function<bool(std::function<void()>)> start_rerender;
    // At most one computation runs at a time (each may take gigabytes); a start
    // while one runs waits here, a newer start replacing it, and begins once the
    // running one has sent its result, if it still belongs to the shown page.
    // The runner cannot stop a computation from outside its thread, so the
    // running one finishes, and its result is dropped as outdated.
    std::optional<RunningCompute> compute_running;
    std::optional<ComputeJob> compute_waiting;
    // Wakes the interface from another thread: each worker calls it as its last step.
    RepaintRequest repaint;
};

// The capability page the App shows, or null.
CapabilityPage* app_capability_page(App& app);

// One frame: the waiting messages and question, the shortcuts, the panels.
void app_update(App& app);

// The result channel drained without waiting, each message applied or dropped
// by the rule above (a FiguresRedrawn also only when drawn for the current theme);
// then the waiting computation starts if none runs any more.
void app_drain_results(App& app);

// Starts drawing the shown figures again when they were drawn for the other
// theme; true when a re-render thread started.
bool app_rerender_stale_figures(App& app);

// Applies the theme: the dark flag and the toolkit's look.
void app_set_theme(App& app, bool dark);

}  // namespace velmor
