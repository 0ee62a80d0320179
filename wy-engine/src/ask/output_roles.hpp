#pragma once
// What each result of a capability is asked as, read from its data: when the
// ask index is built, what a number counts ("number of bridges"), what a
// true-or-false result says the subject is ("true when the graph is a tree")
// or has ("true when the graph contains a cycle", "Euler circuit exists");
// on first need, the form and noun of every documented question with the
// result it asks for, and the pairs of words its texts write in a row
// ("chromatic number", "maximum clique"), which say what qualifies what.
//
//   bridges.count          counts "bridges"; documented "how many cut edges"
//   cycle_rank.has_cycle   has "cycle"
//   is_tree.is_tree        is "tree"
//   combinations           counts anything ("How many committees of 3 ...")
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/asked_form.hpp"
#include "ask/forms.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A noun phrase a result counts: folded words, head last, and the content
// words of the phrase after it ("of odd degree"), which a question must say.
struct CountedNoun {
    std::vector<std::string> words;
    std::vector<std::string> after;
};

struct OutputRole {
    std::vector<CountedNoun> counts;  // a number's
    std::vector<std::string> being;   // a boolean's: what the subject is
    std::vector<std::string> having;  // a boolean's: what the subject has, or what exists
};

// A form and noun that documented questions of the capability ask, and the
// result they ask it of.
struct DocumentedAsk {
    AskedForm form = AskedForm::None;
    std::vector<std::string> noun;
    std::optional<std::string> target;
};

// What a capability's texts say, read from them on first need: the index is
// built for every question, while these are asked only where a reading's
// result does not plainly fit the question (a cold question pays nothing for
// the 6,000 documented questions they read).
struct CapabilityAsks {
    std::vector<DocumentedAsk> documented;
    // Its documented questions count many different things ("socks",
    // "cards", "students"): its counts are of whatever the question names.
    bool counts_many = false;
};

struct CapabilityTexts {
    std::unordered_set<uint64_t> pairs;  // two folded words its texts write in a row
    // Opposite words that one of its texts writes together, not as
    // alternatives ("signed integer ... as an unsigned integer").
    std::vector<std::pair<std::string, std::string>> opposites;
};

// What the results are asked as: read from the meanings and keywords.
struct CapabilityResults {
    std::vector<OutputRole> outputs;  // a procedure's, in output order
    // Its counts are of arrangements of whatever the question names ("ways",
    // "committees", "passwords"): a keyword says "number of ways".
    bool counts_ways = false;
};

// One capability's roles, each part read on its first use: a question pays
// only for the capabilities it is read by, and only for what it asks of them.
class CapabilityRoles {
public:
    CapabilityRoles() = default;
    // A copy (of an index whose forms may then change) reads its parts afresh.
    CapabilityRoles(const CapabilityRoles&) : CapabilityRoles() {}
    CapabilityRoles& operator=(const CapabilityRoles&) {
        parts_ = std::make_unique<Parts>();
        return *this;
    }
    CapabilityRoles(CapabilityRoles&&) noexcept = default;
    CapabilityRoles& operator=(CapabilityRoles&&) noexcept = default;

    const CapabilityResults& results(const Procedure& procedure) const;
    // `forms`: the index's documented forms, whose words (as the matcher
    // compares them) are read for this capability's.
    const CapabilityAsks& asks(const Procedure& procedure, std::span<const FormEntry> forms) const;
    const CapabilityTexts& texts(const Procedure& procedure, std::span<const FormEntry> forms) const;

private:
    struct Parts {
        std::once_flag results_once, asks_once, texts_once;
        CapabilityResults results;
        CapabilityAsks asks;
        CapabilityTexts texts;
    };
    std::unique_ptr<Parts> parts_ = std::make_unique<Parts>();
};

// Whether the texts write `a` right before `b` (folded words).
bool ask_texts_write_pair(const CapabilityTexts& texts, std::string_view a, std::string_view b);

}  // namespace wy
