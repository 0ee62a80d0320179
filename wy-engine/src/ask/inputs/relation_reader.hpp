#pragma once
// The relation reader: reads a question against the formula capabilities of a
// model pack. It first analyses the question once (stated quantities with their
// units, situation tags, notes, and the label of the asked quantity), then
// turns each scored formula capability into a Reading: its target, the stated
// values paired with its other symbols, implied values and missing symbols.
//
//   kinds mass, velocity, energy; relation E(m, v); label "kinetic energy" -> (energy, plain)
//   "A 3 kg object moves at 4 m/s. What is its kinetic energy?" -> m = "3 kg", v = "4 m/s", target E
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct StatedQuantity {
    std::string value_text;  // raw, or raw + " " + unit text
    Dimension dim;
    std::vector<ContextWord> context;
};

struct RelationLabel {
    std::string kind, role;
    std::vector<std::string> words;
};

struct RelationQuestion {
    std::vector<std::string> question_words;
    std::vector<std::string> notes;
    std::set<std::string> active_tags;
    std::vector<StatedQuantity> stated;
    std::vector<std::string> asked_words;
    WordSet asked_set;
    std::optional<RelationLabel> label;
    WordSet label_words;
    std::vector<std::string> leftover;  // ascending by bytes
};

struct RelationReaderResult {
    std::vector<Reading> readings;
    std::vector<std::string> notes;
};

// The analysis of the question, independent of any relation.
RelationQuestion ask_analyse_relation_question(const ModelPack& pack, const QuestionTokens& tokens);

RelationReaderResult ask_read_relations(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                        const std::vector<ScoredCapability>& candidates);

}  // namespace wy
