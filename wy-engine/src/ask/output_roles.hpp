#pragma once
// What each result of a capability is asked as, read once from its data when
// the ask index is built: what a number counts ("number of bridges"), what a
// true-or-false result says the subject is ("true when the graph is a tree")
// or has ("true when the graph contains a cycle", "Euler circuit exists"), the
// form and noun of every documented question with the result it asks for,
// and the pairs of words its texts write in a row ("chromatic number",
// "maximum clique"), which say what qualifies what.
//
//   bridges.count          counts "bridges"; documented "how many cut edges"
//   cycle_rank.has_cycle   has "cycle"
//   is_tree.is_tree        is "tree"
//   combinations           counts anything ("How many committees of 3 ...")
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/question_roles.hpp"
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

struct CapabilityRoles {
    std::vector<OutputRole> outputs;  // a procedure's, in output order
    std::vector<DocumentedAsk> documented;
    // Its counts are of arrangements of whatever the question names ("ways",
    // "committees", "passwords"): it says "number of ways", or its documented
    // questions count many different things.
    bool counts_anything = false;
    std::unordered_set<uint64_t> pairs;  // two folded words its texts write in a row
    // Opposite words that one of its texts writes together, not as
    // alternatives ("signed integer ... as an unsigned integer").
    std::vector<std::pair<std::string, std::string>> opposites;
};

// Folds the words of the capabilities' texts once each, and keys pairs of them.
class RoleWords {
public:
    const std::string& fold(const std::string& text);
    static uint64_t pair_key(std::string_view a, std::string_view b);

private:
    std::unordered_map<std::string, std::string> folded_;
};

// The roles of a procedure's results from their meanings and symbols.
std::vector<OutputRole> ask_output_roles(const Procedure& procedure);

// The adjacent pairs and opposites one text of the capability writes.
void ask_add_role_text(CapabilityRoles& roles, const QuestionTokens& text, RoleWords& words);

// A documented question of the capability: its form and noun, with the
// result the question asks for (computed once per distinct form and noun).
void ask_add_documented_ask(CapabilityRoles& roles, const Procedure& procedure, const QuestionTokens& question);

// Settles `counts_anything` once the documented questions are in.
void ask_finish_roles(CapabilityRoles& roles, const Procedure& procedure);

// Whether the texts write `a` right before `b` (folded words).
bool ask_roles_write_pair(const CapabilityRoles& roles, std::string_view a, std::string_view b);

}  // namespace wy
