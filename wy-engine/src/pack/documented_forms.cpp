/*
 * Keeps a list of JSON values behind a pointer that copies share, and parses its text on first
 * demand. A once flag makes concurrent first callers wait for one parse, while a separate atomic
 * lets is_read() answer without starting it.
 */
#include "pack/documented_forms.hpp"

#include <atomic>
#include <mutex>

namespace wy {

struct DocumentedForms::Reading {
    std::string_view text;  // what is, or was, to read
    std::string_view image;
    std::once_flag once;
    std::atomic<bool> done{false};
    std::vector<JsonValue> forms;
};

DocumentedForms::DocumentedForms(std::vector<JsonValue> forms) : reading_(std::make_shared<Reading>()) {
    reading_->forms = std::move(forms);
    // Relaxed order is enough here: no other thread can hold this object during construction.
    reading_->done.store(true, std::memory_order_relaxed);
    std::call_once(reading_->once, [] {});  // nothing left to read
}

DocumentedForms DocumentedForms::from_lasting_text(std::string_view text) { return from_lasting_text(text, {}); }

DocumentedForms DocumentedForms::from_lasting_text(std::string_view text, std::string_view image) {
    DocumentedForms out;
    out.reading_ = std::make_shared<Reading>();
    out.reading_->text = text;
    out.reading_->image = image;
    return out;
}

const std::vector<JsonValue>& DocumentedForms::all() const {
    static const std::vector<JsonValue> none;
    if (!reading_) return none;
    Reading& r = *reading_;
    // A text that fails to parse still completes the call, so it is not tried again and the list
    // stays empty.
    std::call_once(r.once, [&r] {
        JsonParseResult parsed = json_parse(r.text);
        if (parsed.ok() && parsed.value->is_array()) r.forms = std::move(parsed.value->items());
        r.done.store(true, std::memory_order_release);
    });
    return r.forms;
}

// The acquire pairs with the release store in all(), so a thread that sees true also sees the
// filled list.
bool DocumentedForms::is_read() const { return !reading_ || reading_->done.load(std::memory_order_acquire); }

std::string_view DocumentedForms::lasting_text() const { return reading_ ? reading_->text : std::string_view(); }

std::string_view DocumentedForms::image() const { return reading_ ? reading_->image : std::string_view(); }

}  // namespace wy
