// Taking the workers' messages at the start of a frame.
#include "app/app_state.hpp"
#include "app/page_actions.hpp"
#include "compute/figure_job.hpp"
#include "compute/worker_thread.hpp"

namespace velmor {

namespace {

void apply(App& app, CapabilityPage& page, FiguresRedrawn redrawn) {
    // Figures drawn for a theme the user has already left would stay wrong: the
    // switch back started no thread, because the shown figures matched it.
    if (redrawn.seq != app.request_seq || redrawn.dark != app.dark) return;
    page.figures = app_figure_textures(redrawn.figures);
    page.figures_dark = redrawn.dark;
}

void apply(App& app, CapabilityPage& page, ComputeResult result) {
    if (result.seq != app.request_seq) return;
    page.computing = false;
    page.result_request = page.computing_request;
    page.figures = app_figure_textures(result.figures);
    page.figures_dark = result.dark;
    result.figures.clear();
    page.result = std::move(result);
    // Computed under the other theme: draw its figures again for this one.
    app_rerender_stale_figures(app);
}

}  // namespace

CapabilityPage* app_capability_page(App& app) {
    CapabilityPagePtr* page = std::get_if<CapabilityPagePtr>(&app.page);
    return page ? page->get() : nullptr;
}

App::App(ResultChannel channel, bool dark_theme)
    : result_sender(std::move(channel.sender)),
      result_receiver(std::move(channel.receiver)),
      dark(dark_theme),
      read_question([](std::string_view question) { return search_ask(question); }),
      start_compute(compute_spawn_worker),
      start_rerender(compute_spawn_worker) {}

void app_drain_results(App& app) {
    while (std::optional<ResultMessage> message = app.result_receiver.try_receive()) {
        // The running computation's one message: it is over, whatever page is shown.
        if (const ComputeResult* r = std::get_if<ComputeResult>(&*message))
            if (app.compute_running && app.compute_running->seq == r->seq) app.compute_running.reset();
        CapabilityPage* page = app_capability_page(app);
        if (!page) continue;
        std::visit([&](auto&& m) { apply(app, *page, std::move(m)); }, std::move(*message));
    }
    app_start_waiting_compute(app);
}

bool app_rerender_stale_figures(App& app) {
    CapabilityPage* page = app_capability_page(app);
    if (!page || page->figures.empty() || page->figures_dark == app.dark) return false;
    RerenderJob job;
    job.sender = app.result_sender;
    for (const PageFigure& f : page->figures) job.figures.push_back({f.slug, f.title, f.caption, f.svg, f.image});
    job.context = app.repaint;
    job.seq = app.request_seq;
    job.dark = app.dark;
    return app.start_rerender([job = std::move(job)]() mutable { compute_rerender_figures(std::move(job)); });
}

}  // namespace velmor
