// The reader made ready before the first question: see ask.hpp.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
    std::string documented;
    for (const Procedure& p : pack.procedures) {
        if (p.questions.empty()) continue;
        const std::string& q = p.questions.front();
        (void)ask_question(pack, q);
        (void)ask_question(pack, "Hi! I'm revising for a test. " + q + " Thanks!");
        documented = q;
    }
    // The spelling stage builds its tables of the asker's words on the first
    // word no dictionary knows that is near one of them, and searches the
    // dictionary's suggestions for it: a word typed wrong ("Thnaks") and one
    // of another language ("professore") take a question through it.
    if (!documented.empty()) (void)ask_question(pack, "Il mio professore chiede: " + documented + " Thnaks!");
}

// Memory the allocator takes from the system is paid for on its first write,
// a page at a time, and on a virtual machine a page can cost tens of
// microseconds: a long question whose reading reaches past all the memory the
// process has written to before pays that hundreds of times, more than its
// reading costs. The warm-up writes once to more heap than a long run of
// questions reaches past its own and gives it back, so the allocator keeps it
// written to and hands it out again. Blocks of a middling size come from the
// free memory the allocator already holds before it takes more, so they reach
// both.
void touch_question_memory() {
    constexpr size_t kBlock = size_t{64} << 10;
    constexpr size_t kBlocks = 128;  // 8 MiB: the benchmark's natural questions, in a row, first wrote to 6
    constexpr size_t kPage = 4096;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    for (size_t b = 0; b < kBlocks; ++b) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        volatile char* block = blocks.back().get();  // written for its pages' sake: no write may be left out
        for (size_t at = 0; at < kBlock; at += kPage) block[at] = 0;
    }
}

}  // namespace

void ask_warm_up(const ModelPack& pack) {
    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    (void)ask_spell_dictionary();
    std::call_once((*index->memo).warmed_up, [&] {
        warm_up_stages(pack, *index);
        touch_question_memory();
    });
}

}  // namespace wy
