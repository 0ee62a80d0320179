#pragma once
// The reply to the question without what only frames it (framed_reply.cpp).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The parts of the question a reply left aside: their texts as typed, and the
// bytes of the question they span, which the account claims.
struct LeftAside {
    std::vector<std::string> texts;
    std::vector<std::pair<uint32_t, uint32_t>> spans;

    void add_span(const QuestionTokens& tokens, size_t first, size_t last) {
        if (first < last && last <= tokens.size() && tokens[last - 1].end > tokens[first].begin)
            spans.emplace_back(tokens[first].begin, tokens[last - 1].end);
    }
};

// A reply and the texts of the question it left aside.
struct Replied {
    JsonValue reply;
    LeftAside left_aside;
};

// An answered reply made to ask instead, for the doubts of `reading`: the page
// opens with what it read.
JsonValue ask_asking_instead(const Procedure& p, const JsonValue& answered, const Reading& reading, const QuestionTokens& tokens);

// The reply to the whole question, or to it without what only frames it.
Replied ask_reply_to_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                              const QuestionTokens& tokens);

}  // namespace wy
