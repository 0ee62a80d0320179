#pragma once
// The working state of one reading's role check (role_account.hpp) and what
// its parts share: the question, the reading and what the capability's
// results are asked as, and the words the doubts are written in.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/output_roles.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reading.hpp"
#include "pack/model_pack.hpp"

namespace wy::roles {


struct Check {
    const ModelPack& pack;
    const AskIndex& index;
    const QuestionRole& role;
    const QuestionTokens& t;
    const std::vector<bool>& read;
    Reading& reading;
    std::vector<std::string>& doubts;
    const Procedure& procedure;
    const CapabilityResults& roles;
    const CapabilityRoles& lazy;
    std::shared_ptr<const WordSet> said_kept;  // the question's word set, shared with its other readers
    const WordSet& said = *said_kept;          // every word of the question, folded

    // What the capability's texts say, read on first need.
    const CapabilityTexts& texts() const { return lazy.texts(procedure, index.forms); }
    const CapabilityAsks& asks() const { return lazy.asks(procedure, index.forms); }

    void doubt(std::string text) {
        if (std::find(doubts.begin(), doubts.end(), text) == doubts.end()) doubts.push_back(std::move(text));
    }
    bool read_all(size_t from, size_t to) const {
        for (size_t i = from; i < to && i < read.size(); ++i)
            if (!read[i]) return false;
        return from < to;
    }
    std::optional<size_t> output(const std::optional<std::string>& symbol) const {
        if (!symbol) return std::nullopt;
        for (size_t i = 0; i < procedure.outputs.size(); ++i)
            if (procedure.outputs[i].symbol == *symbol) return i;
        return std::nullopt;
    }
    bool boolean(size_t o) const { return procedure.outputs[o].kind == "boolean"; }
    bool number(size_t o) const { return procedure.outputs[o].kind == "number"; }
    void retarget(size_t o) { reading.target = procedure.outputs[o].symbol; }
};

// The tokens [from, to) as the question writes them.
std::string written(const QuestionTokens& t, size_t from, size_t to);
std::string noun_text(const Check& c);
// The noun with the article the question puts before it ("an Euler circuit", "the cycles").
std::string noun_with_article(const Check& c, std::string_view otherwise);
bool contains(const std::vector<std::string>& words, const std::string& w);
// What a result gives, in words: "the number of independent cycles",
// "whether the graph contains a cycle", "a maximum clique".
std::string gives(const Check& c, std::optional<size_t> o);

// The words of a result: its symbol's pieces and its meaning's words.
WordSet result_words(const Check& c, size_t o);
// A number that counts something: "number of bridges", "count divisible by ...".
bool a_count(const Check& c, size_t o);
// Words of a noun that say it is a count, or how it is written, not what it is.
bool count_word(const std::string& w);
// Whether the asked noun names the result: each of its words is one of the result's.
bool names(const Check& c, size_t o);
// The capability's words for itself: its name and keywords.
WordSet own_words(const Check& c);
// The one result of a kind (a list), or none.
std::optional<size_t> only(const Check& c, std::string_view kind);
// A number read as an input that the question states as the result's value: taken off the inputs.
void take_off_input(Check& c, size_t token);

const DocumentedAsk* documented(const Check& c, AskedForm form);


// The documented questions of the capability ask this form and noun: the
// question is theirs. Their result is taken only where the reading's does
// not have the form asked (`fits`), since it was settled by their own words.
template <class Fits>
bool as_documented(Check& c, AskedForm form, std::optional<size_t> target, Fits fits) {
    const DocumentedAsk* d = documented(c, form);
    if (!d) return false;
    std::optional<size_t> theirs = c.output(d->target);
    if (theirs && fits(*theirs) && !(target && fits(*target))) c.retarget(*theirs);
    return true;
}

// The checks, each appending its doubts or asking for another result.
void check_count(Check& c, std::optional<size_t> target);
void check_object(Check& c, std::optional<size_t> target);
void check_yes_no(Check& c, std::optional<size_t> target, bool being);
void rewritten(Check& c, std::optional<size_t> target);
void solved(Check& c, std::optional<size_t> target);
void check_inverse(Check& c);
void check_qualifiers(Check& c);
void check_opposites(Check& c);
void check_bases(Check& c);

}  // namespace wy::roles
