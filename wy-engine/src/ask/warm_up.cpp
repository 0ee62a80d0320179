// The reader made ready before the first question: see ask.hpp.
#include <mutex>

#include "ask/ask.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/index_memo.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

namespace {

void warm_up_stages(const ModelPack& pack, const AskIndex& index) {
    (void)ask_fuzzy_vocabulary(index);
    (void)ask_whole_names(pack, index);
    // What each capability's texts say, read on a capability's first reading.
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        const Procedure* p = pack_find_procedure(pack.procedures, index.capabilities[c].key);
        if (!p) continue;
        (void)index.roles[c].results(*p);
        (void)index.roles[c].asks(*p, index.forms);
        (void)index.roles[c].texts(*p, index.forms);
        (void)index.negations[c].words(*p, index);
        (void)ask_procedure_words(pack, index, *p);
    }
    // Each stage builds what it needs of the index, or of one capability, on
    // the first question that needs it. A documented question of every
    // capability, asked as written and inside words about the asker (which
    // take it off the documented form and through every stage), builds them all.
    for (const Procedure& p : pack.procedures) {
        if (p.questions.empty()) continue;
        const std::string& q = p.questions.front();
        (void)ask_question(pack, q);
        (void)ask_question(pack, "Hi! I'm revising for a test. " + q + " Thanks!");
    }
}

}  // namespace

void ask_warm_up(const ModelPack& pack) {
    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    (void)ask_spell_dictionary();
    std::call_once((*index->memo).warmed_up, [&] { warm_up_stages(pack, *index); });
}

}  // namespace wy
