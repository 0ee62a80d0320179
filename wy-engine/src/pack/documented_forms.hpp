#pragma once
// The pack's documented questions. Only the question matcher and the capability
// search read them, and they are most of a pack (2.2 MB of the discrete-
// mathematics model's 2.5 MB), so a model compiled into the program may hand
// them over as their text, read into JSON values the first time anything asks
// for them: a process that only computes never reads them.
//
// The first use reads them once, whichever thread comes first (the others wait
// for it); afterwards they are shared read-only. Copies share one reading.
//
//   DocumentedForms::from_lasting_text(R"([{"q": "Is 7 prime?"}])").size()  -> 1, read now
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace wy {

class DocumentedForms {
public:
    DocumentedForms() = default;  // none
    // Forms already read.
    explicit DocumentedForms(std::vector<JsonValue> forms);
    // The forms of a JSON array text that lasts as long as the program (one
    // compiled into it), read on first use; a text that does not read as an
    // array gives none.
    static DocumentedForms from_lasting_text(std::string_view text);
    // The same with the lasting image of these forms as the reader reads them.
    static DocumentedForms from_lasting_text(std::string_view text, std::string_view image);

    // Every form, in file order; the first call reads them.
    const std::vector<JsonValue>& all() const;
    size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const JsonValue& operator[](size_t i) const { return all()[i]; }
    std::vector<JsonValue>::const_iterator begin() const { return all().begin(); }
    std::vector<JsonValue>::const_iterator end() const { return all().end(); }

    // True once the forms are values (at once for forms given as values).
    bool is_read() const;

    // The text the forms are read from (empty for forms given as values):
    // which forms these are, told without reading them.
    std::string_view lasting_text() const;
    // Their image, or empty.
    std::string_view image() const;

private:
    struct Reading;
    std::shared_ptr<Reading> reading_;
};

}  // namespace wy
