// The reader made ready before the first question: see ask.hpp.
#include "ask/ask.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

void ask_warm_up(const ModelPack& pack) {
    (void)ask_index(pack);
    (void)ask_spell_dictionary();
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

}  // namespace wy
