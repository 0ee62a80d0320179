#pragma once
// Every documented question the reader answers, with its reply, read once per
// test program: the ground that the property walks change and compare with.
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"

namespace wy::dm::testing {

struct DocumentedAnswer {
    std::string question;
    JsonValue reply;
};

inline const std::vector<DocumentedAnswer>& documented_answers() {
    static const std::vector<DocumentedAnswer> out = [] {
        std::vector<DocumentedAnswer> list;
        for (const JsonValue& f : dm_model().forms) {
            if (text_at(f, "outcome") != "SOLVED") continue;
            const std::string q = text_at(f, "q");
            JsonValue r = ask_question(dm_model(), q);
            if (text_at(r, "outcome") == "SOLVED" && r.find("answer")) list.push_back({q, std::move(r)});
        }
        return list;
    }();
    return out;
}

}  // namespace wy::dm::testing
