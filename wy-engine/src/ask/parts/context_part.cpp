// What each word of a part around a question does, and so whether the part
// could change a reading.
#include "ask/parts/context_part.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "ask/ask.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/parts/asker_word_typed.hpp"
#include "ask/parts/context_pieces.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/parts/part_about.hpp"
#include "ask/parts/person_names.hpp"
#include "ask/parts/without_bearing.hpp"
#include "ask/index_memo.hpp"
#include "ask/question_memo.hpp"
#include "ask/reader_routines.hpp"
#include "ask/step_budget.hpp"
#include "ask/words/spelling.hpp"
#include "ask/word_classes.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Numbers in words: each counts what it is written before ("two days") and is
// a value standing alone ("use seven").
const WordClass& number_words() {
    static const WordClass& words = ask_word_class("number_words");
    return words;
}

// Words that place, relate, compare or bound what they bear on; standing last
// they bear on the word they follow ("the one before", "asked before").
const WordClass& relation_words() {
    static const WordClass& words = ask_word_class("relation_words");
    return words;
}

// Quantifiers: each says for which of the things asked about the question holds.
const WordClass& quantifiers() {
    static const WordClass& words = ask_word_class("quantifiers");
    return words;
}

// Words that, glued to a number word, say where counting starts: "zero-based".
const WordClass& indexing_words() {
    static const WordClass& words = ask_word_class("indexing_words");
    return words;
}

// Words that work on a value: they bear on what follows ("double it", "then
// square the answer"), and standing last on the question itself.
const WordClass& operation_words() {
    static const WordClass& words = ask_word_class("operation_words");
    return words;
}

// Comparisons whose other side may follow: "a different answer than the book".
const WordClass& comparison_words() {
    static const WordClass& words = ask_word_class("comparison_words");
    return words;
}

// Words about the asking itself ("I was asked this", "a question from my
// homework"): the frame of a question, like "tell" or "show".
const WordClass& asking_words() {
    static const WordClass& words = ask_word_class("asking_words");
    return words;
}

// Verbs that ask for the answer: negated ("not check it", "don't tell me the
// answer") they take back the request itself.
const WordClass& request_verbs() {
    static const WordClass& words = ask_word_class("request_verbs");
    return words;
}

// Words that open a condition on the question ("With replacement.", "(if the
// boxes are alike)", "Assuming order matters."): a part they open qualifies
// the question, whatever its other words.
const WordClass& condition_openers() {
    static const WordClass& words = ask_word_class("condition_openers");
    return words;
}

// The conditions of time that may be on a person ("when you get a chance") and
// the persons they may be on: the asker and the one answering.
constexpr std::string_view kPersonOpeners[] = {"when", "whenever"};
constexpr std::string_view kPersons[] = {"i", "you", "we", "us"};

// The persons a thing may belong to. The answer of "your answer" is the
// reply's; "my answer" is the asker's own.
const WordClass& owners() {
    static const WordClass& words = ask_word_class("owners");
    return words;
}
// Verbs by which someone comes to an answer of their own.
const WordClass& getting_verbs() {
    static const WordClass& words = ask_word_class("getting_verbs");
    return words;
}
constexpr std::string_view kAnswerer = "your";

// Verbs that ask for the answer in some way ("Answer in base seven.", "Show it
// reversed."): a part they open says how, and may be what stops an answer.
const WordClass& manner_requests() {
    static const WordClass& words = ask_word_class("manner_requests");
    return words;
}

// Chat written as a word ("lol", "btw", "thx"): says nothing of any question.
const WordClass& chat_words() {
    static const WordClass& words = ask_word_class("chat_words");
    return words;
}

// Words that, opening a part with no subject, say the asker is its subject
// ("Will add it to my flashcards.", "Planning to use it as an example."): what
// they do to "it" is the asker's doing.
const WordClass& asker_intents() {
    static const WordClass& words = ask_word_class("asker_intents");
    return words;
}

// Verbs that leave what they take as it is ("Keep it short."): what follows is
// judged by its own words ("Keep it under 100." holds a number).
constexpr std::string_view kKeepVerbs[] = {"keep", "keeping"};

// Operations whose other side may be a thing of the asker's ("add it to my
// flashcards"): done into that thing, not to the value.
constexpr std::string_view kIntoOperations[] = {"add", "adding"};

// Words that open a noun phrase: a bearing word reads through them to its object.
const WordClass& determiners() {
    static const WordClass& words = ask_word_class("determiners");
    return words;
}

// What a question is worth on a worksheet: "3 points", "4 marks".
const WordClass& worksheet_marks() {
    static const WordClass& words = ask_word_class("worksheet_mark_words");
    return words;
}

// The phrases of a greeting, thanks or a sign-off.
const std::array<const WordClass*, 3>& exchange_classes() {
    static const std::array<const WordClass*, 3> classes = {&ask_word_class("greetings"), &ask_word_class("thanks"),
                                                            &ask_word_class("sign_offs")};
    return classes;
}

}  // namespace

bool ask_is_request_verb(std::string_view word) {
    return request_verbs().has(word);
}

bool ask_is_chat_word(std::string_view word) {
    return chat_words().has(word);
}

bool ask_bears_on_value(std::string_view word) {
    static const WordClass& quantities = ask_word_class("quantity_words");
    return number_words().has(word) || relation_words().has(word) || quantifiers().has(word) ||
           indexing_words().has(word) || operation_words().has(word) || comparison_words().has(word) ||
           quantities.has(word) || ask_is_qualifier_word(word) ||
           std::find(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end(), word) != ASK_NEGATION_WORDS.end();
}

namespace {

template <size_t N>
bool among(const std::string_view (&list)[N], std::string_view w) {
    return std::find(std::begin(list), std::end(list), w) != std::end(list);
}

bool among(const WordClass& words, std::string_view w) { return words.has(w); }

bool among(std::initializer_list<std::string_view> list, std::string_view w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

// Signs a context part may hold: sentence and clause marks, quotes, brackets
// and a dash. Any other sign may be an operator.
bool context_mark(const QuestionToken& t) {
    static const std::unordered_set<std::string_view> marks = {",", ":", "'", "\"", "(", ")", "-", "!", "?",
                                                               ".", ";", "\u2026"};
    if (marks.count(t.raw)) return true;
    size_t pos = 0;
    const char32_t c = utf8_decode_at(t.raw, pos);
    return pos == t.raw.size() && ask_is_harmless_symbol(c);
}

// What a judging works out of one word, kept on this thread for the tables it was read from:
// the question's parts overlap, its readings judge the same words again and again, and the
// questions that follow write many of its words again. What is kept depends on the word and the
// tables alone. It is dropped only between questions (a value handed out stays while its
// question is read): once tables were made anew since, or once it is full. Outside a question,
// or past what is kept, the value is worked out in `scratch`.
template <class Value>
class KeptByWord {
public:
    template <class Make>
    Value& get(const void* words, const void* index, const std::string& key, std::optional<Value>& scratch, Make make) {
        const uint64_t serial = ask_question_serial();
        if (serial == 0) return scratch.emplace(make());
        if (serial != serial_) {
            const uint64_t generation = ask_tables_generation();
            if (generation != generation_ || by_key_.size() >= kKept) by_key_.clear(), generation_ = generation;
            serial_ = serial;
        }
        if (words != words_ || index != index_) by_key_.clear(), words_ = words, index_ = index;
        if (const auto it = by_key_.find(key); it != by_key_.end()) return it->second;
        if (by_key_.size() >= kKept) return scratch.emplace(make());
        return by_key_.emplace(key, make()).first->second;
    }

private:
    static constexpr size_t kKept = 4096;  // far more than the words of the longest question
    uint64_t serial_ = 0;
    uint64_t generation_ = 0;
    const void* words_ = nullptr;
    const void* index_ = nullptr;
    std::unordered_map<std::string, Value> by_key_;
};

// Whether the model's texts say the folded word wherever it stands (MeaningWords::says, which
// tries each of its endings in turn).
bool model_says(const MeaningWords& words, const std::string& folded) {
    thread_local KeptByWord<bool> kept;
    std::optional<bool> scratch;
    return kept.get(&words, nullptr, folded, scratch, [&] { return words.says(folded); });
}

// The top-level topics whose capabilities write the folded word in their texts, in the index's
// order, kept for the question being read on this thread: a word of many parts is looked up in
// every capability's texts once.
std::vector<std::string> topics_writing(const AskIndex& index, const std::string& folded) {
    const auto read = [&] {
        std::vector<std::string> topics;
        for (size_t c = 0; c < index.capabilities.size(); ++c) {
            if (!ask_capability_says(index, c, folded)) continue;
            std::string top = index.capabilities[c].topic.substr(0, index.capabilities[c].topic.find('/'));
            while (!top.empty() && top.back() == ' ') top.pop_back();
            top = ask_lower(top);
            if (std::find(topics.begin(), topics.end(), top) == topics.end()) topics.push_back(top);
        }
        return topics;
    };
    thread_local KeptByWord<std::vector<std::string>> kept;
    std::optional<std::vector<std::string>> scratch;
    return kept.get(nullptr, &index, folded, scratch, read);
}

using Kind = PieceKind;

enum class Sense : uint8_t { Nothing, InTopics, Anywhere };

// The steps of judging one word of a part: its classes looked up, its folded
// form and the words around it read, as much work as some fifty steps of the
// search for what a word bears on or some fifty cells of a form laid over a
// question. A question of many parts judges its words part after part.
constexpr uint64_t kJudgedWordSteps = 50;

// How many bearing words deep a word is followed to what it bears on: "the
// day before the last one" follows "before" to "last" to "one".
constexpr int kBearingDepth = 4;

// A verb of the asker's own doing, as a part without its subject writes it: "revising",
// "working", "going". Written bare, a verb that says how the question's things are taken
// ("go clockwise") or asks for the answer ("work it out") is none.
bool asker_doing(const std::string& w) {
    if (w.empty()) return false;
    if (ask_asker_word_class(w) == AskerWord::Activity) return true;
    // "-ing" before its particle, without a subject: the asker's doing, even of a verb that
    // may ask or set a way ("working through"; "working modulo 7" takes no particle).
    if (w.size() >= 6 && w.ends_with("ing")) {
        const std::string stem = w.substr(0, w.size() - 3);
        for (const std::string& verb : {stem, stem + "e"})
            if (ask_is_asker_verb(verb)) return true;
    }
    return ask_is_asker_verb(w) && !ask_is_convention_verb(w) && !ask_is_request_verb(w);
}

// The particles a verb of doing takes what it goes along with: "working through", "going over".
constexpr std::string_view kDoingParticles[] = {"through", "thru", "over"};

struct Run {
    size_t first = 0, last = 0;  // pieces [first, last)
};

using Piece = PartPiece;

struct Part {
    const MeaningWords& words;
    const AskIndex& index;
    std::vector<Piece> pieces;
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
    // What own(i, depth) and as_borne(i, depth) came to, by i and depth (0 not yet
    // judged, else the sense plus one). A run of bearing words ("1 mod mod ... 2",
    // "1 plus 2 plus 3 ...") has each word bear on the rest of the run, depth after
    // depth: judged once each, a part costs at most its length squared, where
    // following every word anew costs its length to the fifth. The pieces no
    // longer change once their words are judged.
    std::vector<uint8_t> owned_memo, borne_memo;
    // Whether the question writes the folded word outside this part.
    std::function<bool(const std::string&)> written_elsewhere;

    // The topics whose capabilities write the word in their texts ("class" of
    // "a class of 13"), so that it may count something among their questions.
    std::vector<std::string> written_in(const std::string& folded) const {
        if (!index.word_weights.count(folded)) return {};
        // Each capability's texts read for the word is a step, whether read now or for a part before.
        if (!ask_spend_steps(index.capabilities.size())) return {};
        return topics_writing(index, folded);
    }

    Sense in_topics(const std::string& word, std::vector<std::string> topics) {
        if (topics.empty()) return Sense::Nothing;
        topic_words.emplace_back(word, std::move(topics));
        return Sense::InTopics;
    }

    bool owned(const Piece& p) const { return !p.owner.empty() && p.owner != kAnswerer; }

    bool grammar(const Piece& p) const { return p.kind == Kind::Grammar && !p.asking; }

    // The words a bearing word at i bears on, forward: the run of words after
    // the determiners that follow it ("my first language": language;
    // "first-year student": year student; "the next one too": one too). A word
    // of grammar that is no determiner ("the one before as well") ends it: what
    // follows is no object of the bearing word.
    std::optional<Run> forward(size_t i) const {
        size_t j = i + 1;
        while (j < pieces.size() && !pieces[j].mark_before && grammar(pieces[j])) {
            if (!among(determiners(), pieces[j].text)) return std::nullopt;
            ++j;
        }
        if (j >= pieces.size() || pieces[j].mark_before || grammar(pieces[j])) return std::nullopt;
        size_t k = j + 1;
        while (k < pieces.size() && !pieces[k].mark_before && !grammar(pieces[k])) ++k;
        return Run{j, k};
    }

    // The other side of a comparison, after "than" or "from" in the same clause.
    std::optional<Run> compared_with(size_t after) const {
        for (size_t j = after + 1; j < pieces.size() && !pieces[j].mark_before; ++j) {
            if (!grammar(pieces[j])) continue;
            if (pieces[j].text == "than" || pieces[j].text == "from") return forward(j);
        }
        return std::nullopt;
    }

    std::optional<Run> backward(size_t i) const {
        if (pieces[i].mark_before) return std::nullopt;
        for (size_t j = i; j-- > 0;) {
            if (!grammar(pieces[j])) return Run{j, j + 1};
            if (pieces[j].mark_before) break;
        }
        return std::nullopt;
    }

    uint8_t& memo(std::vector<uint8_t>& table, size_t i, int depth) {
        if (table.empty()) table.assign(pieces.size() * (kBearingDepth + 1), 0);
        return table[i * (kBearingDepth + 1) + static_cast<size_t>(depth)];
    }

    // A relation or qualifier said last, of the words right before it, speaks
    // of the question's things where those are what the question counts, written
    // outside the part too ("People are indistinguishable." before "5 people"),
    // or where it is what a verb makes of them or holds of them ("made
    // positive", "I hate repeats"): a quality of what is counted or of the
    // result, whoever says it.
    // Persons named by no kind of their own ("People are indistinguishable.") are any the
    // question counts, whatever word it names them by ("11 guests").
    bool said_of_the_question(size_t i, Run before) const {
        static constexpr std::string_view kAnyPersons[] = {"people", "persons", "everyone", "everybody"};
        const auto persons_counted = [&] {
            for (const std::string& w : ask_word_class("counted_persons").words)
                if (written_elsewhere(ask_fold_bare_word(w))) return true;
            return false;
        };
        for (size_t k = before.first; k < before.last; ++k) {
            const Piece& b = pieces[k];
            if (owned(b) || (b.kind != Kind::Plain && b.kind != Kind::Data) || !written_elsewhere) continue;
            if (written_elsewhere(b.folded) || (among(kAnyPersons, b.text) && persons_counted())) return true;
        }
        const Piece& verb = pieces[before.last - 1];
        return before.last == i && !verb.joined && verb.kind == Kind::Plain && verb.owner.empty() &&
               ask_is_asker_verb(verb.text);
    }

    // What a word means as the thing another bears on.
    Sense as_borne(size_t i, int depth) {
        uint8_t& known = memo(borne_memo, i, depth);
        if (!known) known = static_cast<uint8_t>(as_borne_judged(i, depth)) + 1;
        return static_cast<Sense>(known - 1);
    }

    Sense as_borne_judged(size_t i, int depth) {
        const Piece& p = pieces[i];
        switch (p.kind) {
            case Kind::Pronoun:
            case Kind::Data: return Sense::Anywhere;
            // "after 4 hours": placed by a relation, what the number counts is what is borne
            // on; done to by an operation ("add 2 days") it is a value.
            case Kind::Number:
                return depth > 0 && i > 0 && pieces[i - 1].kind == Kind::Relation ? own(i, depth - 1) : Sense::Anywhere;
            case Kind::Answer: return owned(p) ? Sense::Nothing : Sense::Anywhere;
            case Kind::Model: return p.owner.empty() && !manner_taken(i) ? Sense::Anywhere : Sense::Nothing;
            case Kind::Topic:
                if (!p.owner.empty() || ask_is_request_verb(p.text) || manner_taken(i)) return Sense::Nothing;
                if (const std::vector<std::string>* topics = words.topics_of(p.folded)) return in_topics(p.folded, *topics);
                return Sense::Nothing;
            // "double-check": a verb that asks for the answer, borne on, is the asking done again.
            case Kind::Plain:
                if (ask_is_request_verb(p.text)) return Sense::Nothing;
                return p.subject ? Sense::Nothing : in_topics(p.folded, written_in(p.folded));
            case Kind::Relation:
            case Kind::Operation:
            case Kind::Negation: return depth > 0 ? own(i, depth - 1) : Sense::Anywhere;
            case Kind::Grammar: return Sense::Nothing;  // a word of the asking: "asked before"
        }
        return Sense::Anywhere;
    }

    // The most any word of the run means; nothing borne may be the question's own.
    Sense borne(std::optional<Run> at, int depth) {
        if (!at) return Sense::Anywhere;
        // Out of steps, the part is the question's: the reply refuses it anyway.
        if (!ask_spend_steps(at->last - at->first)) return Sense::Anywhere;
        Sense most = Sense::Nothing;
        for (size_t k = at->first; k < at->last; ++k) most = std::max(most, as_borne(k, depth));
        return most;
    }

    // "You're a star", "I'm a real tree surgeon": a noun that says what a
    // person is names nothing of the question.
    bool describes_person(size_t i) const {
        size_t j = i;
        for (int kinds = 0; j > 0 && !pieces[j].mark_before && !grammar(pieces[j - 1]) && kinds < 2; ++kinds) --j;
        if (j < 2 || pieces[j].mark_before || pieces[j - 1].mark_before) return false;
        if (pieces[j - 1].text != "a" && pieces[j - 1].text != "an") return false;
        const Piece& be = pieces[j - 2];
        if (be.text == "youre" || be.text == "im" || be.text == "were") return true;
        // "You've been a great help", "I have been a fan".
        if (be.text == "been" && j >= 3 && !be.mark_before) {
            const Piece& had = pieces[j - 3];
            if (had.text == "youve" || had.text == "ive" || had.text == "weve") return true;
            if (had.text == "have" && j >= 4 && among(kPersons, pieces[j - 4].text)) return true;
        }
        return (be.text == "am" || be.text == "are") && j >= 3 && !be.mark_before &&
               among(kPersons, pieces[j - 3].text);
    }

    // "My teacher, who is kind, says": one word that closes "who is ..." after a
    // person says how that person is, whatever else the word may name.
    bool closes_who_is_of_person(size_t i) const {
        if (i < 3 || pieces[i].mark_before || pieces[i - 1].mark_before || pieces[i - 2].text != "who") return false;
        if (!ask_is_linking_verb(pieces[i - 1].text)) return false;
        if (i + 1 < pieces.size() && !pieces[i + 1].mark_before) return false;
        return ask_asker_word_class(pieces[i - 3].folded) == AskerWord::Person;
    }

    // What a word means where it stands.
    // "be kind", "so be patient with me": a command that says how the one answering
    // should be, the word standing last or before "with", "to" or "on".
    bool asked_to_be(size_t i) const {
        if (i == 0 || pieces[i].mark_before || pieces[i - 1].text != "be") return false;
        static constexpr std::string_view kBefore[] = {"so", "please", "just", "and", "pls", "plz"};
        const bool opens = i == 1 || pieces[i - 1].mark_before || among(kBefore, pieces[i - 2].text);
        const bool ends = i + 1 == pieces.size() || pieces[i + 1].mark_before || pieces[i + 1].text == "with" ||
                          pieces[i + 1].text == "to" || pieces[i + 1].text == "on";
        return opens && ends;
    }

    Sense own(size_t i, int depth = kBearingDepth) {
        uint8_t& known = memo(owned_memo, i, depth);
        if (!known) known = static_cast<uint8_t>(own_judged(i, depth)) + 1;
        return static_cast<Sense>(known - 1);
    }

    // "Show steps.", "Explain step by step": a word of the model's that also says how
    // an answer is laid out, taken by a verb that asks for the answer in some manner
    // (through determiners only), or the phrase "step by step", says how to answer
    // and counts nothing. A number or any other word between them keeps it the model's.
    bool manner_taken(size_t i) const {
        const Piece& p = pieces[i];
        if (!ask_is_manner_word(p.text)) return false;
        const auto by_step = [&](size_t a) {
            return a + 2 < pieces.size() && pieces[a].text == "step" && pieces[a + 1].text == "by" &&
                   pieces[a + 2].text == "step" && !pieces[a + 1].mark_before && !pieces[a + 2].mark_before;
        };
        if (by_step(i) || (i >= 2 && by_step(i - 2))) return true;
        size_t j = i;
        while (j > 0 && !pieces[j].mark_before && among(determiners(), pieces[j - 1].text)) --j;
        if (j == 0 || pieces[j].mark_before) return false;
        const std::string& verb = pieces[j - 1].text;
        return ask_is_manner_verb(verb) ||
               (verb.size() > 5 && verb.ends_with("ing") &&
                (ask_is_manner_verb(verb.substr(0, verb.size() - 3)) || ask_is_manner_verb(verb.substr(0, verb.size() - 3) + "e")));
    }

    Sense own_judged(size_t i, int depth) {
        const Piece& p = pieces[i];
        if ((p.kind == Kind::Model || p.kind == Kind::Topic) && p.owner.empty() && manner_taken(i)) return Sense::Nothing;
        if ((p.kind == Kind::Model || p.kind == Kind::Topic) && (describes_person(i) || asked_to_be(i) || closes_who_is_of_person(i)))
            return Sense::Nothing;
        // "kind stranger", "dear friend": said of a person, it says what they are like.
        if ((p.kind == Kind::Model || p.kind == Kind::Topic) && i + 1 < pieces.size() && !pieces[i + 1].mark_before &&
            pieces[i + 1].kind == Kind::Plain && ask_asker_word_class(pieces[i + 1].folded) == AskerWord::Person)
            return Sense::Nothing;
        switch (p.kind) {
            case Kind::Model: return p.owner.empty() ? Sense::Anywhere : Sense::Nothing;
            case Kind::Topic: {
                if (!p.owner.empty()) return Sense::Nothing;
                // Written before a noun, it says what kind of that noun: "side project";
                // a name of the model's owning one ("Euler's method") names a way of its own.
                if (!p.possessive && i + 1 < pieces.size() && !pieces[i + 1].mark_before && pieces[i + 1].kind == Kind::Plain)
                    return as_borne(i + 1, depth);
                const std::vector<std::string>* topics = words.topics_of(p.folded);
                return topics ? in_topics(p.folded, *topics) : Sense::Nothing;
            }
            case Kind::Number: {
                if (p.of_asker) return Sense::Nothing;  // a year, a name's number
                // A number counts the word after it ("4 hours", "2 am", "5 times") or, standing
                // last, labels the word before it ("year 11"): a thing of the asker's world is theirs.
                // People and things of study are counted in questions too ("From 15 teachers,
                // ..."): they are the asker's only in a part that tells of the asker.
                bool the_asker = false;
                for (size_t k = 0; k < i; ++k) the_asker = the_asker || pieces[k].head == "i" || pieces[k].owner == "my";
                const auto asker_thing = [&](const Piece& b) {
                    const AskerWord c = ask_asker_word_class(b.folded);
                    // "3 points", "4 marks": what the question is worth on a worksheet.
                    if (worksheet_marks().has(b.text)) return true;
                    return b.kind != Kind::Model &&
                           (c == AskerWord::Time || (the_asker && (c == AskerWord::Life || c == AskerWord::Person)));
                };
                if (i + 1 < pieces.size() && !pieces[i + 1].mark_before &&
                    (asker_thing(pieces[i + 1]) || (pieces[i + 1].text == "times" && pieces[i + 1].kind == Kind::Plain)))
                    return Sense::Nothing;
                // The label opens its phrase ("in year 11", "due day 2"): after a plain word of no asker's
                // class it is that word's particle ("take away 1"), and the number is what the verb works with.
                const bool label_opens = i < 2 || pieces[i - 1].mark_before || pieces[i - 2].kind != Kind::Plain ||
                                         pieces[i - 2].asker || ask_asker_word_class(pieces[i - 2].folded) != AskerWord::None;
                if (!forward(i) && i > 0 && !p.mark_before && asker_thing(pieces[i - 1]) && label_opens) return Sense::Nothing;
                return borne(forward(i), depth);
            }
            case Kind::Operation:
                // "add it to my flashcards": into a thing of the asker's world, not onto a value.
                if (among(kIntoOperations, p.text))
                    for (size_t j = i + 1; j < pieces.size() && !pieces[j].mark_before; ++j) {
                        if (pieces[j].text != "to" && pieces[j].text != "into") continue;
                        std::optional<Run> into = forward(j);
                        bool mine = into.has_value();
                        for (size_t k = into ? into->first : 0; mine && k < into->last; ++k)
                            mine = pieces[k].kind == Kind::Plain && among(owners(), pieces[k].owner);
                        if (mine) return Sense::Nothing;
                        break;
                    }
                return borne(forward(i), depth);
            case Kind::Relation: {
                // "Working through the problem set", "going over my notes": a relation right after
                // the asker's doing is that verb's particle; what it takes is what the asker works on,
                // each word judged for what it is on its own, no value or count placed by it.
                if (among(kDoingParticles, p.text) && i > 0 && !p.mark_before && pieces[i - 1].kind == Kind::Plain &&
                    pieces[i - 1].owner.empty() && asker_doing(pieces[i - 1].text))
                    return Sense::Nothing;
                std::optional<Run> at = forward(i);
                if (at && among(comparison_words(), p.text))
                    if (std::optional<Run> other = compared_with(at->last - 1)) {
                        // Compared with a thing of the asker's world ("than the book",
                        // "from my friend's"), it compares that one's answer.
                        bool plain = true;
                        for (size_t k = other->first; k < other->last; ++k) plain = plain && pieces[k].kind == Kind::Plain;
                        if (plain) return Sense::Nothing;
                        at = other;
                    }
                // "Leave out the last.": "the" makes it a thing of its own, the question's.
                if (!at && i > 0 && !p.mark_before && pieces[i - 1].text == "the") return Sense::Anywhere;
                if (!at) {
                    at = backward(i);
                    if (at && said_of_the_question(i, *at)) return Sense::Anywhere;
                }
                // "only the answer", "(the answer only)": kept to the answer alone, it says how
                // the reply is laid out, nothing of a value or of what is counted.
                if (p.text == "only" && at && at->last == at->first + 1 && pieces[at->first].kind == Kind::Answer &&
                    pieces[at->first].owner.empty())
                    return Sense::Nothing;
                return borne(at, depth);
            }
            case Kind::Negation: {
                std::optional<size_t> at;
                for (size_t j = i + 1; j < pieces.size() && !pieces[j].mark_before; ++j)
                    if (pieces[j].kind != Kind::Grammar) {
                        at = j;
                        break;
                    }
                if (!at) return Sense::Anywhere;  // "No.", "or not?": it may negate the question
                const Sense s = own(*at, depth);
                return s == Sense::InTopics ? Sense::Anywhere : s;
            }
            default: return Sense::Nothing;
        }
    }
};

bool ends_possessive(std::string_view text) {
    for (std::string_view end : {"'s", "\u2019s", "s'", "s\u2019"})
        if (text.size() > end.size() + 1 && text.substr(text.size() - end.size()) == end) return true;
    return false;
}

bool starts_upper(std::string_view raw) {
    size_t pos = 0;
    return !raw.empty() && ask_is_upper(utf8_decode_at(raw, pos));
}

bool lone_letter(const std::string& piece) { return ask_char_count(piece) == 1 && piece != "a" && piece != "i"; }

// What a token's text may open, whatever follows it: a subject of the model's (its first word,
// or the start of a subject of one word, "math" of "maths"), and a greeting, thanks or sign-off
// of several words. Kept for the question being read on this thread, by the text: most words open
// neither, and each part that holds them looks again.
struct Openings {
    bool subject = false, exchange = false;
};

Openings openings_of(const MeaningWords& words, const std::string& text) {
    const auto read = [&] {
        Openings o;
        const std::string first = ask_without_apostrophes(text);
        for (const std::vector<std::string>& subject : words.subjects)
            if (!subject.empty() && (first == subject[0] || (subject.size() == 1 && first.rfind(subject[0], 0) == 0))) o.subject = true;
        for (const WordClass* phrases : exchange_classes())
            if (const auto it = phrases->starts.find(text); it != phrases->starts.end() && !it->second.phrases.empty()) o.exchange = true;
        return o;
    };
    thread_local KeptByWord<Openings> kept;
    std::optional<Openings> scratch;
    return kept.get(&words, nullptr, text, scratch, read);
}

// The subject named whole at token i ("discrete maths", "graph theory"): how many tokens it takes.
size_t subject_at(const MeaningWords& words, const QuestionTokens& t, size_t i, size_t end) {
    if (i >= end || t[i].kind != TokenKind::WordToken) return 0;
    if (!openings_of(words, t[i].text).subject) return 0;  // no subject's first word
    const std::string first = ask_without_apostrophes(t[i].text);  // compared with every subject
    for (const std::vector<std::string>& subject : words.subjects) {
        size_t k = 0;
        while (k < subject.size() && i + k < end && t[i + k].kind == TokenKind::WordToken) {
            std::string later;
            const std::string_view w = k == 0 ? std::string_view(first) : (later = ask_without_apostrophes(t[i + k].text));
            const bool last = k + 1 == subject.size();
            // The last word may go on: "math", "maths", "mathematics".
            if (w != subject[k] && !(last && w.rfind(subject[k], 0) == 0)) break;
            ++k;
        }
        if (k == subject.size()) return k;
    }
    return 0;
}

// Digits alone, no sign, point or exponent: a count or a label.
bool whole_digits(std::string_view raw) {
    if (raw.empty() || raw.size() > 6) return false;
    for (char c : raw)
        if (c < '0' || c > '9') return false;
    return true;
}

// A token that makes any part holding it the question's, whatever its words: a
// list, a value that is no whole number in digits, or a sign that may be an operator.
bool of_question(const QuestionToken& tok) {
    if (tok.kind == TokenKind::ListToken) return true;
    if (tok.kind == TokenKind::NumberToken) return !whole_digits(tok.raw);
    return tok.kind == TokenKind::PunctToken && !context_mark(tok);
}

}  // namespace

bool ask_in_capitals(std::string_view raw) {
    size_t letters = 0;
    for (size_t pos = 0; pos < raw.size();) {
        const char32_t c = utf8_decode_at(raw, pos);
        if (ask_is_lower(c)) return false;
        if (ask_is_upper(c)) ++letters;
    }
    return letters >= 2;
}

namespace {

// The question's words outside a part, folded, as the part's judges ask of
// them. Each word asked is noted with its answer: a verdict on the same words
// in another reading of the question (its number words read as numbers, its
// asking part alone) stands where the words outside answer those alike.
class OutsideOfPart {
public:
    OutsideOfPart(const QuestionTokens& t, size_t first, size_t last, FoldedTokens& folded)
        : t_(t), first_(first), last_(last), folded_(folded) {}

    bool has(const std::string& word) {
        const bool found = written(word);
        asked.emplace_back(word, found);
        return found;
    }
    // Whether each word asked of another part's outside is answered alike here.
    bool answers_alike(const std::vector<std::pair<std::string, bool>>& other) {
        return std::all_of(other.begin(), other.end(), [&](const auto& a) { return written(a.first) == a.second; });
    }
    // The words looked up in the question and the part's tokens compared with them so far.
    uint64_t read() const { return read_; }

    std::vector<std::pair<std::string, bool>> asked;

private:
    // Written outside when the question writes it more often than the part does: the
    // question's count is kept from part to part, and a part is short.
    bool written(const std::string& word) {
        ++read_;
        const size_t in_question = folded_.count(word);
        if (in_question == 0) return false;
        read_ += last_ - first_;
        size_t in_part = 0;
        for (size_t k = first_; k < last_ && k < t_.size(); ++k)
            if (t_[k].kind == TokenKind::WordToken && folded_.at(k) == word) ++in_part;
        return in_question > in_part;
    }

    const QuestionTokens& t_;
    size_t first_, last_;
    FoldedTokens& folded_;
    uint64_t read_ = 0;
};

// Whether the word at j is, in any case, a text the question types in capitals elsewhere ("hello" of
// "Encrypt HELLO ... Sorry I meant hello world."): a correction of that text. `capitals` keeps the
// question's words in capitals, lower-cased by token, found on the first call for the whole clause.
bool repeats_typed_text(const QuestionTokens& t, size_t j, std::optional<std::vector<std::pair<size_t, std::string>>>& capitals) {
    if (!capitals) {
        capitals.emplace();
        for (size_t k = 0; k < t.size(); ++k)
            if (t[k].kind == TokenKind::WordToken && ask_char_count(t[k].raw) >= 2 && ask_in_capitals(t[k].raw))
                capitals->emplace_back(k, ask_lower(t[k].raw));
    }
    if (capitals->empty()) return false;
    const std::string lower = ask_lower(t[j].raw);
    for (const auto& [k, text] : *capitals)
        if (k != j && text == lower) return true;
    return false;
}

// "Say no if it is.", "Reply with false.": a part that tells which answer to give names one
// answer of a yes or no, and so acts on the result, turning it or fixing it; it is the
// question's, never set aside. A choice of both ("Answer yes or no.") asks the question's own.
bool ties_reply_to_one_answer(const QuestionTokens& t, size_t first, size_t last) {
    static constexpr std::string_view kReplying[] = {"say", "reply", "answer", "respond", "write", "output", "return", "print"};
    static constexpr std::pair<std::string_view, std::string_view> kAnswers[] = {{"yes", "no"}, {"true", "false"}};
    // The verb tells the one answering only where it opens the part ("Please say no if ..."):
    // "I think the answer is yes" names the asker's guess, which the reply may well contradict.
    size_t opening = first;
    while (opening < last && t[opening].kind == TokenKind::WordToken &&
           among({"please", "just", "kindly", "then", "and", "so"}, t[opening].text))
        ++opening;
    if (opening >= last || t[opening].kind != TokenKind::WordToken || !among(kReplying, t[opening].text)) return false;
    for (size_t i = opening + 1; i < last; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        for (const auto& [one, other] : kAnswers) {
            if (t[i].text != one && t[i].text != other) continue;
            const std::string_view opposite = t[i].text == one ? other : one;
            const bool both = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(last),
                                          [&](const QuestionToken& k) { return k.kind == TokenKind::WordToken && k.text == opposite; });
            if (!both) return true;
        }
    }
    return false;
}

// "n=28; perfect?": one word asked at the close right after the clause that gives a value by "="
// is what is asked of that value, whatever else the word may say.
bool lone_word_asked_of_value(const QuestionTokens& t, size_t first, size_t last) {
    size_t w = first;
    while (w < last && t[w].kind == TokenKind::PunctToken) ++w;
    if (w + 2 != t.size() || last < w + 1 || t[w].kind != TokenKind::WordToken || t[w + 1].raw != "?") return false;
    if (ask_asker_word_class(t[w].text) == AskerWord::Exchange) return false;
    size_t k = w;
    while (k > 0 && t[k - 1].kind == TokenKind::PunctToken && (t[k - 1].raw == ";" || t[k - 1].raw == ".")) --k;
    return k < w && k >= 2 && t[k - 1].kind == TokenKind::NumberToken && t[k - 2].raw == "=";
}

// "(answer key: 419)", "Answer: 6", "The answer is 133496.": the answer a worksheet or a book
// gives, a label or a statement and one value. It is no input and asks nothing: the question's
// own result is worked out whatever it says, and a question that asks which input gives it asks
// for that input, never takes the result for it.
bool answer_key_given(const QuestionTokens& t, size_t first, size_t last) {
    const auto word = [&](size_t k, std::initializer_list<std::string_view> ws) {
        return k < last && t[k].kind == TokenKind::WordToken && among(ws, t[k].text);
    };
    size_t i = first, e = last;
    while (i < e && t[i].kind == TokenKind::PunctToken && t[i].raw == "(") ++i;
    while (e > i && t[e - 1].kind == TokenKind::PunctToken && (t[e - 1].raw == ")" || t[e - 1].raw == ".")) --e;
    const bool stated = word(i, {"the"});
    if (stated) ++i;
    if (i >= e || !word(i, {"answer", "answers", "ans", "result"}) || (!stated && t[i].text == "result")) return false;
    if (++i < e && word(i, {"key"})) ++i;
    if (stated && word(i, {"is", "was"})) ++i;
    else if (stated && word(i, {"should", "must", "will"}) && word(i + 1, {"be"})) i += 2;
    else if (i < e && t[i].kind == TokenKind::PunctToken && (t[i].raw == ":" || t[i].raw == "=")) ++i;
    else return false;
    if (i + 1 != e) return false;
    return t[i].kind == TokenKind::NumberToken ||
           (t[i].kind == TokenKind::WordToken && std::any_of(t[i].raw.begin(), t[i].raw.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// "Is it 6?", "is the answer 7?", "I got 100, correct?": after the question, the asker's own
// guess at its result put up for checking, one value and nothing else. The value is no input:
// the reply works the result out and so says whether the guess holds.
bool checks_proposed_answer(const QuestionTokens& t, size_t first, size_t last) {
    if (first == 0) return false;  // a check follows what it checks
    const auto word = [&](size_t k, std::initializer_list<std::string_view> ws) {
        return k < last && t[k].kind == TokenKind::WordToken && among(ws, t[k].text);
    };
    // A number put up after a question of yes or no ("Is 91 prime? Is it 7?") guesses no answer
    // of it: it asks something else of the number, and stays.
    size_t opening = first;
    while (opening > 0 && t[opening - 1].kind == TokenKind::PunctToken) --opening;
    while (opening > 0 && !(t[opening - 1].kind == TokenKind::PunctToken &&
                            (t[opening - 1].raw == "." || t[opening - 1].raw == "?" || t[opening - 1].raw == "!")))
        --opening;
    while (opening < first && t[opening].kind != TokenKind::WordToken) ++opening;
    if (opening < first && among({"is", "are", "was", "were", "does", "do", "did", "can", "could", "has", "have"}, t[opening].text))
        return false;
    size_t i = first, e = last;
    while (e > i && t[e - 1].kind == TokenKind::PunctToken && (t[e - 1].raw == "?" || t[e - 1].raw == ".")) --e;
    while (word(i, {"so", "and", "or", "but"})) ++i;
    const auto value_then = [&](size_t k) { return k < e && t[k].kind == TokenKind::NumberToken ? k + 1 : e + 1; };
    // "is it 6", "is the answer 6", "is that 6"
    if (word(i, {"is", "was"})) {
        size_t k = i + 1;
        if (word(k, {"it", "that", "this"})) ++k;
        else if (word(k, {"the"}) && word(k + 1, {"answer", "result"})) k += 2;
        else return false;
        return value_then(k) == e;
    }
    // "I got 100, correct?", "i get 12, is that right"
    if (word(i, {"i"}) && word(i + 1, {"got", "get", "found", "obtained"})) {
        size_t k = value_then(i + 2);
        if (k > e) return false;
        if (k < e && t[k].kind == TokenKind::PunctToken && t[k].raw == ",") ++k;
        if (word(k, {"is"}) && word(k + 1, {"that", "it"})) k += 2;
        return word(k, {"correct", "right"}) && k + 1 == e;
    }
    return false;
}

// "I said 126, she said 3024.", "My son guessed 64.": after the question, what people hold its
// answer to be, each a person, a verb of saying or of coming to an answer and one value, nothing
// else. Like a proposed answer it is no input: the reply works the result out whatever they said.
// A verb that takes a value back ("I meant 53") puts the value in place of one the question gave.
bool claims_an_answer(const QuestionTokens& t, size_t first, size_t last) {
    bool asked_before = false;
    for (size_t k = 0; k < first && !asked_before; ++k) asked_before = t[k].kind == TokenKind::PunctToken && t[k].raw == "?";
    if (!asked_before) return false;
    const auto word = [&](size_t k, std::initializer_list<std::string_view> ws) {
        return k < last && t[k].kind == TokenKind::WordToken && among(ws, t[k].text);
    };
    const auto plain_word = [&](size_t k) {
        return k < last && t[k].kind == TokenKind::WordToken && !ask_is_stop_word(t[k].text);
    };
    size_t e = last;
    while (e > first && t[e - 1].kind == TokenKind::PunctToken && (t[e - 1].raw == "." || t[e - 1].raw == "!")) --e;
    size_t i = first, claims = 0;
    while (i < e) {
        if (claims > 0) {
            if (t[i].kind == TokenKind::PunctToken && (t[i].raw == "," || t[i].raw == ";")) ++i;
            if (word(i, {"and", "but", "while", "whereas"})) ++i;
        }
        // Who holds it: the asker, another person, or someone of theirs ("my son", "our TA", "Mum").
        if (word(i, {"i", "he", "she", "we", "they"})) ++i;
        else if (word(i, {"my", "our", "his", "her", "their"}) && plain_word(i + 1)) i += 2;
        else if (i < e && t[i].kind == TokenKind::WordToken && !t[i].raw.empty() && t[i].raw[0] >= 'A' && t[i].raw[0] <= 'Z' &&
                 i > first && !ask_is_stop_word(t[i].text))
            ++i;
        else if (i == first && plain_word(i) && !t[i].raw.empty() && t[i].raw[0] >= 'A' && t[i].raw[0] <= 'Z' &&
                 i + 1 < e && t[i + 1].kind == TokenKind::WordToken && (ask_is_saying_verb(t[i + 1].text) || among(getting_verbs(), t[i + 1].text)))
            ++i;
        else return false;
        if (!(i < e && t[i].kind == TokenKind::WordToken &&
              (ask_is_saying_verb(t[i].text) || among(getting_verbs(), t[i].text)) && !ask_corrects_at(t, i)))
            return false;
        ++i;
        // The value right after the verb: "said it is 3" refers back and may say something of an input.
        if (i >= e || t[i].kind != TokenKind::NumberToken) return false;
        ++i;
        ++claims;
    }
    return claims > 0;
}

// "That worked.", "great, it helped!": the asker saying an earlier reply served, a pronoun for that
// reply and a verb of serving, with nothing else but words that only turn the talk.
bool acknowledges_earlier_reply(const QuestionTokens& t, size_t first, size_t last) {
    bool pronoun = false, served = false;
    for (size_t i = first; i < last; ++i) {
        if (t[i].kind == TokenKind::PunctToken) {
            if (t[i].raw != "." && t[i].raw != "!" && t[i].raw != ",") return false;
            continue;
        }
        if (t[i].kind != TokenKind::WordToken) return false;
        const std::string_view w = t[i].text;
        if (!pronoun && !served && among({"that", "it", "this"}, w)) pronoun = true;
        else if (pronoun && !served && among({"worked", "works", "helped", "helps"}, w)) served = true;
        else if (ask_asker_word_class(ask_without_apostrophes(t[i].text)) != AskerWord::Discourse &&
                 !among({"great", "perfect", "nice", "cool", "awesome", "thanks", "well", "fine", "perfectly"}, w))
            return false;
    }
    return pronoun && served;
}

// What a word of a part is wherever it stands: its folded form and each class the judging
// looks it up in, in the order it looks. Kept for the question being read on this thread, as a
// word is judged in every part that holds it and in every reading of the question; the words
// around it, which the judging reads too, are read anew in each part.
class WordKinds {
public:
    WordKinds(const MeaningWords& words, const AskIndex& index, const std::string& w) : folded(ask_fold_word(w)) {
        static const std::unordered_set<std::string_view> negations(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end());
        const std::string& f = folded;
        asking = among(asking_words(), w);
        chat = ask_is_chat_word(w);
        quantifier = among(quantifiers(), w);
        number = among(number_words(), w);
        indexing = among(indexing_words(), w);
        relation = among(relation_words(), w) || among(relation_words(), f) || ask_is_qualifier_word(w) || ask_is_qualifier_word(f);
        operation = among(operation_words(), w) || among(operation_words(), f);
        negation = negations.count(w) > 0;
        grammar = ask_is_stop_word(w) || ask_is_stop_word(f) || ask_is_harmless_word(w) || ask_is_question_frame_word(w);
        data = ask_is_data_set_word(f);
        manner = ask_is_manner_word(w);
        weighted = index.word_weights.count(f) > 0;
        (void)words;
    }
    // The model's texts are looked up only for a word no class before them took.
    bool model(const MeaningWords& words) {
        if (model_ < 0) model_ = model_says(words, folded) ? 1 : 0;
        return model_ == 1;
    }
    bool topic(const MeaningWords& words) {
        if (topic_ < 0) topic_ = words.topics_of(folded) ? 1 : 0;
        return topic_ == 1;
    }

    std::string folded;
    bool asking = false, chat = false, quantifier = false, number = false, indexing = false, relation = false,
         operation = false, negation = false, grammar = false, data = false, manner = false, weighted = false;

private:
    int8_t model_ = -1, topic_ = -1;
};


// The kinds of the word `w`, kept for the question being read; outside one, or past what is
// kept, worked out in `scratch`.
WordKinds& kinds_of(const MeaningWords& words, const AskIndex& index, const std::string& w, std::optional<WordKinds>& scratch) {
    thread_local KeptByWord<WordKinds> kept;
    return kept.get(&words, &index, w, scratch, [&] { return WordKinds(words, index, w); });
}

PartVerdict judge_part(const MeaningWords& words, const AskIndex& index, const QuestionTokens& t, size_t first,
                       size_t last, bool capitals, OutsideOfPart& outside) {
    PartVerdict verdict;
    // Out of steps, the part stays in the question.
    if (!ask_spend_steps((last - first) * kJudgedWordSteps)) return verdict;
    if (ties_reply_to_one_answer(t, first, last)) return verdict;
    if (lone_word_asked_of_value(t, first, last)) return verdict;
    if (answer_key_given(t, first, last) || checks_proposed_answer(t, first, last) || claims_an_answer(t, first, last) ||
        acknowledges_earlier_reply(t, first, last)) {
        verdict.context = true;
        return verdict;
    }
    Part part{words, index, {}, {}, {}, {}, {}};
    part.written_elsewhere = [&](const std::string& w) { return !ask_is_stop_word(w) && outside.has(w); };
    std::vector<Piece>& pieces = part.pieces;
    pieces.reserve(last - first);  // a piece a token, most parts: the pieces are not moved as they come
    bool mark = false, any_word = false, refers_to_answer = false;
    bool digits = false;  // a number in digits: the part holds a value, not words only
    std::string first_word;
    // The words of a greeting, thanks or a sign-off of several words ("buenos días",
    // "vielen Dank", "kind regards"), each the exchange's whatever it means alone.
    std::vector<bool> exchange_phrase(last > first ? last - first : 0, false);
    for (size_t i = first; i < last; ++i) {
        if (t[i].kind == TokenKind::PunctToken || !openings_of(words, t[i].text).exchange) continue;  // opens no such phrase
        for (const WordClass* phrases : exchange_classes())
            if (const size_t n = phrases->at(t, i, last); n > 1) {
                std::fill(exchange_phrase.begin() + static_cast<std::ptrdiff_t>(i - first),
                          exchange_phrase.begin() + static_cast<std::ptrdiff_t>(i - first + n), true);
                break;
            }
    }
    const auto capital_word_at = [&](size_t k) {
        return k < last && t[k].kind == TokenKind::WordToken && starts_upper(t[k].raw) && !ask_in_capitals(t[k].raw);
    };
    // A place the capital words before it may name: no word of the model ("bridge").
    const auto place_word_at = [&](size_t k) {
        if (k >= last || t[k].kind != TokenKind::WordToken) return false;
        const std::string place = ask_without_apostrophes(t[k].text);
        const std::string folded = ask_fold_word(place);
        return ask_is_place_word(place) && !model_says(words, folded) && !words.topics_of(folded) &&
               !index.word_weights.count(folded);
    };
    // Whether the capital words from k on run into a place, by k - first: worked out once
    // per token of the part, where each capital word looking ahead on its own would read
    // a run of capitals again from every word of it.
    std::vector<signed char> into_place(last - first + 1, -1);
    const auto runs_into_place = [&](size_t k) {
        std::vector<size_t> run;
        bool found = false;
        for (size_t j = k;; ++j) {
            if (into_place[j - first] >= 0) {
                found = into_place[j - first] == 1;
                break;
            }
            const bool place = place_word_at(j);
            if (place || !capital_word_at(j)) {
                found = place;
                into_place[j - first] = found ? 1 : 0;
                break;
            }
            run.push_back(j);
        }
        ask_spend_steps(run.size() + 1);  // each word read; out of steps, the part stays anyway
        for (size_t j : run) into_place[j - first] = found ? 1 : 0;
        return found;
    };
    for (size_t i = first; i < last; ++i) {
        const QuestionToken& tok = t[i];
        if (of_question(tok)) return verdict;
        // A whole number written in digits is judged as a number in words: by what it
        // counts or labels ("3 exams", "year 11" are the asker's; "Use 13 instead." is not).
        if (tok.kind == TokenKind::NumberToken) {
            Piece p;
            p.text = p.folded = tok.raw;
            p.kind = Kind::Number;
            p.mark_before = mark;
            digits = true;
            pieces.push_back(std::move(p));
            mark = false;
            any_word = true;
            continue;
        }
        if (tok.kind == TokenKind::PunctToken) {
            // "8-year-old": a hyphen glued on both sides joins a number to its word.
            const bool joining = tok.raw == "-" && !tok.space_before && i > first && i + 1 < last && !t[i + 1].space_before &&
                                 t[i - 1].kind == TokenKind::NumberToken && t[i + 1].kind == TokenKind::WordToken;
            mark = mark || !joining;
            continue;
        }
        // "Answer: ________": a line of underscores standing apart is a blank left to write on,
        // a mark of the sheet and no word.
        if (tok.kind == TokenKind::WordToken && tok.raw.size() >= 3 &&
            tok.raw.find_first_not_of('_') == std::string::npos) {
            mark = true;
            continue;
        }
        if (size_t n = subject_at(words, t, i, last)) {
            Piece p;
            p.text = p.folded = "#subject";
            p.subject = true;
            p.mark_before = mark;
            pieces.push_back(std::move(p));
            mark = false;
            i += n - 1;
            any_word = true;
            continue;
        }
        // "my TA", "the HW": a person or a thing of the asker's world typed in capitals is that word.
        if (!capitals && ask_in_capitals(tok.raw)) {
            const AskerWord c = ask_asker_word_class(ask_without_apostrophes(tok.text));
            if (c != AskerWord::Person && c != AskerWord::Life) verdict.capitals = true;
        }
        const std::string text = ask_without_apostrophes(tok.text);
        any_word = true;
        // "the P's", "all x's": the letters written as a plural are letters still.
        if (const size_t apostrophe = tok.text.find_first_of("'\u2019"); apostrophe != std::string::npos) {
            const std::string_view after = std::string_view(tok.text).substr(apostrophe);
            if ((after == "'s" || after == "\u2019s") && lone_letter(ask_lower(tok.text.substr(0, apostrophe)))) return verdict;
        }
        // A contraction is judged by its head: "I'll check it" is the asker's doing.
        if (first_word.empty()) first_word = ask_without_apostrophes(tok.text.substr(0, tok.text.find_first_of("'\u2019")));
        if (first_word.empty()) first_word = text;
        // "Find a.", "What is a?": an "a" that ends its sentence right after the verb asking
        // for it is no article, which always has its noun after it: a letter asked for.
        // So is a capital "A" with no word after it in the part ("starting with A?"): a letter named.
        if (text == "a" && i > first &&
            (ask_letter_asked_alone(t, i) || (tok.raw == "A" && (i + 1 >= last || t[i + 1].kind != TokenKind::WordToken))))
            return verdict;
        const bool possessive = ends_possessive(tok.text);
        // "double-check", "cross-check": a verb that asks for the answer, its first pieces no operation.
        const size_t last_dash = text.rfind('-');
        const bool asking_again = last_dash != std::string::npos && ask_is_request_verb(text.substr(last_dash + 1));
        bool glued = false;
        for (size_t from = 0; from <= text.size();) {
            size_t at = text.find('-', from);
            if (at == std::string::npos) at = text.size();
            Piece p;
            p.text = text.substr(from, at - from);
            from = at + 1;
            if (p.text.empty()) continue;
            if (lone_letter(p.text)) return verdict;  // a letter stands for a value or a variable
            std::optional<WordKinds> scratch;
            WordKinds& kinds = kinds_of(words, index, p.text, scratch);
            p.folded = kinds.folded;
            p.mark_before = mark && !glued;
            p.joined = glued;
            glued = true;
            const Piece* before = pieces.empty() || p.mark_before ? nullptr : &pieces.back();
            const std::string_view w = p.text;
            // Where a clause's subject stands: first in the part, after one word of grammar that
            // places nothing ("So Marco ..."), or joined by "and" to a name before it.
            const auto subject_place = [&](const Piece& at) {
                static constexpr std::string_view kPlacing[] = {"in", "on", "at", "into", "onto", "from", "to", "with",
                                                                "by", "for", "of", "about", "under", "over", "via",
                                                                "per", "like", "than", "as"};
                if (pieces.empty()) return true;
                if (at.mark_before) return false;  // a part of its own past the mark is judged on its own
                if (pieces.back().text == "and" && pieces.size() >= 2 && pieces[pieces.size() - 2].name) return true;
                return pieces.size() == 1 && pieces[0].kind == Kind::Grammar && !among(kPlacing, pieces[0].text);
            };
            // "Dr. Gauss", "Prof. Ada Lovelace's": a title and the capital words after it name
            // a person (or a place, "St. Mary's"), whatever the words mean elsewhere.
            const auto capital_word = [&](size_t k) { return capital_word_at(k); };
            const auto place_at = [&](size_t k) { return place_word_at(k); };
            // "Sitting in the Euler Café", "Greetings from the Fibonacci hostel": capital words inside a
            // part, then a place, name that place.
            const auto names_place = [&] {
                if (i == first || pieces.empty() || !capital_word(i)) return false;
                return runs_into_place(i + 1);
            };
            // Each way names with a capital word: a word in small letters is looked up for none.
            const bool titled = !capitals && !p.joined && at == text.size() && capital_word(i) &&
                                ((ask_is_title_word(w) && capital_word(i + 1)) || (before && before->name) ||
                                 (!place_at(i) && names_place()) ||
                                 // "Café Euler", "Hotel Fibonacci": a place with its name after it
                                 (before && i > first && capital_word(i - 1) && place_at(i - 1)) ||
                                 // "Marco and I paid for it", "So Diego texted me": a word that is a
                                 // person's name alone names that person as a title would, where it
                                 // stands as who the clause tells of; after a preposition or a verb a
                                 // name-like word may be a language or a style ("in French",
                                 // "(in Roman numerals)").
                                 (subject_place(p) && ask_is_person_name(index, words, t, i)));
            if (exchange_phrase[i - first])
                p.kind = Kind::Plain, p.exchange = true;
            else if (titled)
                p.kind = Kind::Plain, p.name = true;
            else if (kinds.asking)
                p.kind = Kind::Grammar, p.asking = true;
            else if (asking_again && at <= last_dash)
                p.kind = Kind::Grammar;
            else if ((w == "bit" && before && before->text == "a") ||
                     (w == "bit" && i + 2 < last && t[i + 1].text == "of" && t[i + 2].text == "a") ||
                     (i + 1 < last && t[i + 1].text == "regards"))
                p.kind = Kind::Grammar;  // "a bit lost"; "Bit of a beginner"; "Kind regards"
            else if (kinds.chat)
                p.kind = Kind::Grammar;  // "lol", "btw"
            // "Sorry to trouble you once more", "my bad for asking twice": how often the
            // asker asks, not a count of the question's ("count it twice" stays).
            else if ((w == "once" || w == "twice") && before && !before->mark_before &&
                     (before->text == "you" || before->text == "me" || before->text == "us" ||
                      ask_asker_word_class(before->text) == AskerWord::Exchange ||
                      ask_asker_word_class(before->text) == AskerWord::Activity))
                p.kind = Kind::Grammar;
            else if ((w == "more" || w == "again") && before && before->text == "once" && before->kind == Kind::Grammar)
                p.kind = Kind::Grammar;
            // "I'll add it to my notes afterwards": a time of the asker's own doing.
            else if ((w == "afterwards" || w == "later") &&
                     std::any_of(pieces.begin(), pieces.end(), [](const Piece& q) { return q.asker; }))
                p.kind = Kind::Grammar;
            // "Thanks a million", "thanks a bunch": how much thanks.
            else if (before && before->text == "a" && pieces.size() >= 2 &&
                     (pieces[pieces.size() - 2].text == "thanks" || pieces[pieces.size() - 2].text == "you") &&
                     (w == "million" || w == "ton" || w == "bunch" || w == "heap"))
                p.kind = Kind::Grammar;
            else if (w == "way" && before && before->text == "the" && pieces.size() >= 2 &&
                     pieces[pieces.size() - 2].text == "by")
                p.kind = Kind::Grammar;  // "by the way"
            // "Kind of urgent", "this sort of thing": a hedge, unless what follows is a word
            // of the model's ("the kinds of donuts").
            else if ((w == "kind" || w == "sort") && i + 2 < last && t[i + 1].text == "of" &&
                     t[i + 2].kind == TokenKind::WordToken &&
                     !model_says(words, ask_fold_bare_word(t[i + 2].text)) &&
                     !words.topics_of(ask_fold_bare_word(t[i + 2].text)))
                p.kind = Kind::Grammar;
            // "As part of my exam prep", "part of our homework": a share of something the
            // asker has is no part of the question ("as part of the answer" stays).
            else if ((w == "part" || w == "parts") && i + 2 < last && t[i + 1].text == "of" &&
                     t[i + 2].kind == TokenKind::WordToken &&
                     (ask_lower(t[i + 2].text) == "my" || ask_lower(t[i + 2].text) == "our"))
                p.kind = Kind::Grammar;
            // "right now", "right away", "all right", "I did it right": a time or being
            // correct, no direction.
            else if (w == "right" && ((i + 1 < last && (t[i + 1].text == "now" || t[i + 1].text == "away")) ||
                                      (before && before->text == "all") ||
                                      (before && before->text == "it" && (i + 1 == last || t[i + 1].kind == TokenKind::PunctToken) &&
                                       std::any_of(pieces.begin(), pieces.end(), [](const Piece& q) { return q.asker; }))))
                p.kind = Kind::Grammar;
            // "Bit embarrassed to ask.": "a bit" with its "a" left out, before a word of nothing.
            else if (w == "bit" && pieces.empty() && i + 1 < last && t[i + 1].kind == TokenKind::WordToken &&
                     !model_says(words, ask_fold_bare_word(t[i + 1].text)) &&
                     !words.topics_of(ask_fold_bare_word(t[i + 1].text)) &&
                     !index.word_weights.count(ask_fold_bare_word(t[i + 1].text)))
                p.kind = Kind::Grammar;
            // "for all of them", "for some.": a quantifier over what is asked; before a noun
            // ("thanks for all your help") it is the grammar of its phrase.
            // Said to persons ("Thanks all!", "all of you") it is a greeting's.
            else if (kinds.quantifier && !(before && before->text == "thats") &&
                     (i + 1 == last || t[i + 1].kind == TokenKind::PunctToken ||
                      (t[i + 1].text == "of" && !(i + 2 < last && among(kPersons, ask_lower(t[i + 2].text))))) &&
                     !(i > first && t[i - 1].kind == TokenKind::WordToken && ask_is_harmless_word(ask_without_apostrophes(t[i - 1].text))))
                p.kind = Kind::Relation;
            // "That's all", "That's it.": the asking closed, nothing of it taken up.
            else if ((w == "all" || w == "it" || w == "everything") && before && before->text == "thats" &&
                     !p.mark_before && (i + 1 == last || t[i + 1].kind == TokenKind::PunctToken))
                p.kind = Kind::Grammar;
            // "5 times", "tried it twice 3 times already": how often, after a count, with no
            // value after it to multiply.
            else if (w == "times" && before && before->kind == Kind::Number && !p.mark_before &&
                     (i + 1 == last || t[i + 1].kind == TokenKind::PunctToken ||
                      (t[i + 1].kind == TokenKind::WordToken &&
                       ask_asker_word_class(ask_without_apostrophes(ask_lower(t[i + 1].text))) == AskerWord::Time)))
                p.kind = Kind::Plain;
            else if (w == "it" || w == "them" || w == "ones" || (w == "one" && before && before->kind != Kind::Number))
                p.kind = Kind::Pronoun;
            else if (p.folded == "answer" || p.folded == "result")
                p.kind = Kind::Answer;
            else if (kinds.number)
                p.kind = Kind::Number;
            // "zero-based", "one-indexed": an indexing convention for what is counted.
            else if (before && !p.mark_before && before->kind == Kind::Number && kinds.indexing)
                p.kind = Kind::Relation;
            else if (kinds.relation)
                p.kind = Kind::Relation;
            // "then I'll check back": what the asker does next, no step on a value.
            else if (w == "then" && i + 1 < last && t[i + 1].kind == TokenKind::WordToken &&
                     (ask_lower(t[i + 1].text.substr(0, t[i + 1].text.find_first_of("'\u2019"))) == "i" ||
                      ask_lower(t[i + 1].text.substr(0, t[i + 1].text.find_first_of("'\u2019"))) == "we"))
                p.kind = Kind::Grammar;
            else if (kinds.operation)
                p.kind = Kind::Operation;
            else if (kinds.negation)
                p.kind = Kind::Negation;
            else if (kinds.grammar)
                p.kind = Kind::Grammar;
            else if (kinds.data)
                p.kind = Kind::Data;
            else if (kinds.model(words))
                p.kind = Kind::Model;
            else if (kinds.topic(words))
                p.kind = Kind::Topic;
            // "Quick one,": a pronoun is no word of the model's texts, whatever the index holds; nor is
            // a word that says how to answer, taken by a manner verb ("show steps", "step by step").
            const auto says_manner = [&] {
                if (!kinds.manner) return false;
                const auto word_at = [&](size_t k, std::string_view w) {
                    return k < last && t[k].kind == TokenKind::WordToken && ask_lower(t[k].text) == w;
                };
                if (p.text == "step" && ((word_at(i + 1, "by") && word_at(i + 2, "step")) ||
                                         (i >= first + 2 && word_at(i - 1, "by") && word_at(i - 2, "step"))))
                    return true;
                size_t j = pieces.size();
                if (mark) return false;
                while (j > 0 && !pieces[j - 1].mark_before && among(determiners(), pieces[j - 1].text)) --j;
                if (j == 0) return false;
                const std::string& verb = pieces[j - 1].text;
                return ask_is_manner_verb(verb) ||
                       (verb.size() > 5 && verb.ends_with("ing") &&
                        (ask_is_manner_verb(verb.substr(0, verb.size() - 3)) || ask_is_manner_verb(verb.substr(0, verb.size() - 3) + "e")));
            };
            if (p.kind != Kind::Grammar && p.kind != Kind::Pronoun && !p.name && !says_manner())
                verdict.known = verdict.known || kinds.weighted;
            p.possessive = possessive && from > text.size();
            std::string head = ask_lower(tok.text.substr(0, tok.text.find_first_of("'\u2019")));
            // "im stuck", "ive tried": the asker's contraction typed without its apostrophe, no
            // other word of the language.
            if (head == "im" || head == "ive") head = "i";
            // A part opened by an intent with no subject ("Will add it ...") is the asker's.
            p.asker = head == "i" || head == "we";
            // So is one opened by an ability denied ("Can't figure it out"): what it cannot do is the asker's.
            p.intent = pieces.empty() && (among(asker_intents(), head) || among({"cant", "cannot", "couldnt"}, p.text));
            p.head = head;
            p.capital = !capitals && !ask_in_capitals(tok.raw) && starts_upper(tok.raw);
            p.in_capitals = !capitals && ask_in_capitals(tok.raw);
            pieces.push_back(std::move(p));
        }
        mark = false;
    }
    if (!any_word) return verdict;
    // A year ("the 2019 AMC", "in 2019") and a number that labels a name before it ("AMC 10",
    // "Apollo 11") are the part's, never a value.
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& q = pieces[i];
        if (q.kind != Kind::Number || q.text.empty() || q.text[0] < '0' || q.text[0] > '9') continue;
        const int value = q.text.size() <= 4 ? std::stoi(q.text) : 0;
        const bool named_after = i + 1 < pieces.size() && !pieces[i + 1].mark_before &&
                                 (pieces[i + 1].name || pieces[i + 1].capital || pieces[i + 1].in_capitals ||
                                  ask_asker_word_class(pieces[i + 1].folded) == AskerWord::Life ||
                                  ask_asker_word_class(pieces[i + 1].folded) == AskerWord::Time);
        const bool placed = i > 0 && !q.mark_before &&
                            among(std::initializer_list<std::string_view>{"in", "since", "from", "of", "during", "until", "till"},
                                  pieces[i - 1].text);
        const bool year = q.text.size() == 4 && value >= 1900 && value <= 2099 && (named_after || placed);
        const bool label = i > 0 && !q.mark_before && pieces[i - 1].kind == Kind::Plain &&
                           (pieces[i - 1].capital || pieces[i - 1].in_capitals) && !pieces[i - 1].of_asker;
        if (year || label) q.of_asker = true;
    }
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        Piece& next = pieces[i + 1];
        if (next.mark_before) continue;
        // "3 points", "four marks": what the question is worth, whatever "points" says elsewhere.
        if (pieces[i].kind == Kind::Number && worksheet_marks().has(next.text))
            next.kind = Kind::Plain, next.of_asker = true;
        // "an answer key", "an answer sheet": an answer, one of many, written before a noun
        // names a thing of the asker's world (a key of answers), not the answer nor the
        // noun's sense in the model; "the result prime" asks of the answer, and a participle
        // after it ("an answer reversed") is a step done to it.
        if (pieces[i].kind == Kind::Answer && pieces[i].owner.empty() && i > 0 && !pieces[i].mark_before &&
            (pieces[i - 1].text == "a" || pieces[i - 1].text == "an") &&
            (next.kind == Kind::Plain || next.kind == Kind::Model || next.kind == Kind::Topic) && !next.joined &&
            !next.text.ends_with("ed") && !next.text.ends_with("en") && !ask_bears_on_value(next.text) &&
            !ask_is_request_verb(next.text) && !ask_is_manner_word(next.text))
            pieces[i].kind = next.kind = Kind::Plain, pieces[i].of_asker = next.of_asker = true;
    }
    // A part that asks for the answer (", find the message") is the question's own
    // request, read with it: never what stops an answer.
    verdict.wordy = !digits && (!ask_is_request_verb(first_word) || among(manner_requests(), first_word));
    // "Jokes aside, ...", "The weather has nothing to do with this, but ...",
    // "Unrelated, but ...": a part the asker declares to have no bearing on the
    // question, where what it sets apart is words of nothing in the model (no
    // number, no word of the model's texts, nothing that relates or works on a
    // value): "Zero aside" and "Primes aside" restrict what is asked.
    // The words outside are looked at only for a part that sets something aside.
    const bool sets_aside = !pieces.empty() && (pieces.back().text == "aside" || std::any_of(pieces.begin(), pieces.end(), [](const Piece& q) {
                                return q.text == "nothing";
                            }));
    const std::function<bool(const std::string&)> set_aside_elsewhere = [&](const std::string& w) {
        return sets_aside && outside.has(w);
    };
    if (ask_declared_irrelevant(pieces, index, set_aside_elsewhere) || ask_reassurance(pieces)) {
        verdict.context = true;
        return verdict;
    }
    // A time of the asker or the one answering ("When you get a chance.",
    // "(whenever)") is judged by its words like any part; any other condition
    // qualifies the question.
    // Only words of no bearing may follow: "When you answer, leave out the last." qualifies the question.
    const bool persons_condition =
        among(kPersonOpeners, first_word) && (pieces.size() == 1 || among(kPersons, pieces[1].head)) &&
        std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) {
            return p.kind == Kind::Grammar || p.kind == Kind::Plain || p.kind == Kind::Topic;
        });
    // "(with working)", "with full workings": what the answer is to come with, the way it is laid
    // out, qualifies no value and no count.
    const bool laid_out =
        first_word == "with" && pieces.size() > 1 && std::all_of(pieces.begin() + 1, pieces.end(), [](const Piece& p) {
            return p.kind == Kind::Grammar ||
                   (p.kind == Kind::Plain && (ask_asker_word_class(p.folded) == AskerWord::Exchange || ask_is_manner_word(p.text)));
        });
    if (among(condition_openers(), first_word) && !persons_condition && !laid_out) return verdict;

    // Whose each thing is: the possessive its phrase opens with.
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i; j-- > 0;) {
            if (pieces[j + 1].mark_before) break;
            // "the book's answer", "my friend's result": a thing of the asker's world owns it.
            if (pieces[j].possessive && pieces[j].kind == Kind::Plain) {
                pieces[i].owner = "'s";
                break;
            }
            if (pieces[j].kind == Kind::Grammar) {
                // "their" may point back to the question's own things ("The numbers are 84 and 36.
                // What is their gcd?"): before a word of the model's texts it owns nothing of a person's.
                const bool back = pieces[j].text == "their" && (pieces[i].kind == Kind::Model || pieces[i].kind == Kind::Topic);
                if (!back && (among(owners(), pieces[j].text) || pieces[j].text == kAnswerer)) pieces[i].owner = pieces[j].text;
                break;
            }
        }
    }
    // "my textbook has no solutions", "the book lists them", "we have a test": what the
    // asker, another person or a thing of their world has, lacks or gives is theirs,
    // whatever the model calls it; a thing, not a count ("we have 4 colours" stays).
    static constexpr std::string_view kHaving[] = {"has", "have", "had", "lacks", "lack", "lacked", "contains",
                                                   "contained", "gives", "gave", "lists", "listed", "includes", "included"};
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& q = pieces[i];
        if (!q.owner.empty() || (q.kind != Kind::Model && q.kind != Kind::Topic && q.kind != Kind::Answer)) continue;
        size_t v = i;
        while (v > 0 && !pieces[v].mark_before &&
               (among(determiners(), pieces[v - 1].text) || pieces[v - 1].kind == Kind::Negation))
            --v;
        if (v < 2 || v == i || pieces[v].mark_before || pieces[v - 1].mark_before || !among(kHaving, pieces[v - 1].text))
            continue;
        const Piece& subject = pieces[v - 2];
        const bool person = subject.head == "i" || subject.head == "we" || subject.head == "they" ||
                            subject.head == "he" || subject.head == "she";
        if ((subject.kind == Kind::Plain && !subject.owner.empty() && subject.owner != kAnswerer) || person)
            q.owner = "'s";
    }
    // "I got a different answer", "I keep getting another result": an answer the
    // asker came to is theirs, whatever it is compared with.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != Kind::Answer || !pieces[i].owner.empty()) continue;
        bool got = false;
        for (size_t j = i, steps = 0; j-- > 0 && steps < 6; ++steps) {
            if (pieces[j + 1].mark_before) break;
            if (among(getting_verbs(), pieces[j].text)) got = true;
            if (got && pieces[j].head == "i") {
                pieces[i].owner = "my";
                break;
            }
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // A negated request takes the question back: "don't tell me", "not check it".
        if (p.kind == Kind::Negation && i + 1 < pieces.size() && !pieces[i + 1].mark_before &&
            ask_is_request_verb(pieces[i + 1].text))
            return verdict;
        if (((p.kind == Kind::Pronoun && p.text != "one" && p.text != "ones") || p.kind == Kind::Answer) &&
            !part.owned(p)) {
            // "Show it halved.", "I'd like the answer reversed.": a participle after
            // it says what is done to it, whoever asks.
            if (i + 1 < pieces.size() && !pieces[i + 1].mark_before && !part.grammar(pieces[i + 1]) &&
                pieces[i + 1].text.ends_with("ed"))
                return verdict;
            // Done by the asker ("I worked it by hand", "Hope I did it right"), it is theirs.
            bool asker = false;
            for (size_t j = 0; j < i && !asker; ++j) asker = pieces[j].asker;
            // "Will add it ...": the asker's, unless it is asked of someone ("Will you halve it?").
            const bool addressed = std::any_of(pieces.begin(), pieces.end(), [](const Piece& q) {
                return q.head == "you" || q.head == "u" || q.head == "youre" || q.head == "they" || q.head == "he" ||
                       q.head == "she";
            });
            asker = asker || (!pieces.empty() && pieces[0].intent && !addressed);
            if (!asker) {
                refers_to_answer = true;
                // "Please halve it.", "Please halve the answer.": a verb of no grammar
                // done to the answer is a step, unless it only asks for it ("Explain it
                // simply"). A word right before "answer" says what kind ("Short answer").
                size_t v = i;
                // "the final answer": the words that say what kind of answer, then its determiners.
                if (p.kind == Kind::Answer)
                    while (v > 0 && !pieces[v].mark_before && !part.grammar(pieces[v - 1])) --v;
                const size_t kinds = v;
                while (v > 0 && !pieces[v].mark_before && among(determiners(), pieces[v - 1].text)) --v;
                if (v > 0 && (v < kinds || p.kind == Kind::Pronoun) && !pieces[v].mark_before && !part.grammar(pieces[v - 1]) &&
                    pieces[v - 1].kind != Kind::Pronoun && !ask_is_request_verb(pieces[v - 1].text) &&
                    !ask_is_saying_verb(pieces[v - 1].text) &&
                    ask_asker_word_class(pieces[v - 1].text) != AskerWord::Exchange &&
                    !(ask_is_asker_verb(pieces[v - 1].text) && !ask_is_convention_verb(pieces[v - 1].text)) &&
                    !among(kKeepVerbs, pieces[v - 1].text) &&
                    !among(condition_openers(), pieces[v - 1].text))
                    return verdict;
            }
        }
        if (part.own(i) == Sense::Anywhere) return verdict;
    }
    // "Double it.", "Reverse the digits of the answer.": a step done to the answer,
    // not one that only asks for it ("Explain it simply.") nor a word that says
    // what kind of answer is welcome ("Short answer is fine.").
    const bool says_kind = pieces.size() > 1 && pieces[1].kind == Kind::Answer && !pieces[1].mark_before &&
                           !pieces[0].text.ends_with("ed");  // "Halved answer, please." is a step done
    if (refers_to_answer && !says_kind && !first_word.empty() && !ask_is_stop_word(first_word) &&
        !ask_is_harmless_word(first_word) && !ask_is_question_frame_word(first_word) && !ask_is_request_verb(first_word) &&
        !among(kKeepVerbs, first_word) && ask_asker_word_class(first_word) != AskerWord::Exchange &&
        !(ask_is_asker_verb(first_word) && !ask_is_convention_verb(first_word)))
        return verdict;
    // Nothing in it acts on the question; it is left aside only when it is
    // about the asker or the exchange, not when its words are merely unknown.
    // "Actually 13.", "Honestly 91.": a value with nothing beside it but a word
    // that turns the talk gives that value again; it is no word of the asker's.
    if (digits && std::all_of(pieces.begin(), pieces.end(), [](const Piece& q) {
            return q.kind == Kind::Number || ask_asker_word_class(q.text) == AskerWord::Discourse;
        }))
        return verdict;
    // "Sorry, I meant WORLD.", "I meant 97.": a part that takes back what was asked and writes a
    // text in capitals or a value puts it in place of one the question gave: it is the question's.
    for (size_t i = first; i < last; ++i) {
        if (!ask_corrects_at(t, i)) continue;
        // To the end of its clause: "I meant GOODBYE." is no sign-off after "I meant"; "Sorry, typo:"
        // stays the asker's apology before what follows it.
        std::optional<std::vector<std::pair<size_t, std::string>>> typed_in_capitals;
        for (size_t j = i + 1; j < t.size() && !(t[j].kind == TokenKind::PunctToken &&
                                                 (t[j].raw == "." || t[j].raw == "?" || t[j].raw == "!" || t[j].raw == ";" ||
                                                  t[j].raw == ":"));
             ++j)
            if (t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken ||
                (!capitals && t[j].kind == TokenKind::WordToken && (ask_in_capitals(t[j].raw) || repeats_typed_text(t, j, typed_in_capitals))))
                return verdict;
        break;
    }
    // The words of everyday life among those of no class (judged only where there are such words),
    // read by the judgement of what the part is about alone: a part found to bear on the question
    // before it asks no dictionary and no word outside it for them.
    {
        const std::function<bool(const std::string&)> elsewhere = [&](const std::string& w) { return outside.has(w); };
        for (Piece& q : pieces) {
            if (q.kind != Kind::Plain || ask_asker_word_class(q.text) != AskerWord::None ||
                ask_asker_word_class(q.folded) != AskerWord::None)
                continue;
            q.everyday = ask_everyday_word(q, index, elsewhere);
        }
        // Only as a thing named with its determiner ("the whiteboard", "a coffee", "my
        // flatmate's car"), never how something is done ("going leftwards").
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].everyday) continue;
            bool determined = false;
            for (size_t j = i, steps = 0; j-- > 0 && steps < 3 && !pieces[j + 1].mark_before; ++steps) {
                const Piece& b = pieces[j];
                if (among(determiners(), b.text) || b.possessive) {
                    determined = true;
                    break;
                }
                if (b.kind != Kind::Plain) break;
            }
            pieces[i].everyday = determined;
        }
    }
    std::vector<bool> narrated;
    if (!ask_part_about_asker(pieces, &narrated)) return verdict;
    verdict.context = true;
    std::erase_if(part.topic_words, [&](const auto& word) {
        for (size_t i = 0; i < pieces.size(); ++i)
            if (narrated[i] && pieces[i].folded == word.first) return true;
        return false;
    });
    verdict.topic_words = std::move(part.topic_words);
    return verdict;
}

}  // namespace

const std::string& FoldedTokens::at(size_t k) {
    if (folded_.empty()) {
        folded_.resize(tokens_->size());
        for (size_t i = 0; i < tokens_->size(); ++i)
            if ((*tokens_)[i].kind == TokenKind::WordToken) folded_[i] = ask_fold_bare_word((*tokens_)[i].text);
    }
    return folded_[k];
}

size_t FoldedTokens::count(const std::string& folded) {
    if (!counts_) {
        counts_.emplace();
        for (size_t i = 0; i < tokens_->size(); ++i)
            if ((*tokens_)[i].kind == TokenKind::WordToken) ++(*counts_)[at(i)];
    }
    const auto it = counts_->find(folded);
    return it == counts_->end() ? 0 : it->second;
}

const TypedAs& FoldedTokens::typed_as(const MeaningWords& words, const AskIndex& index, size_t k, bool apology) {
    std::vector<std::optional<TypedAs>>& typed = typed_[apology ? 1 : 0];
    if (typed.empty()) typed.resize(tokens_->size());
    if (!typed[k]) typed[k] = ask_asker_word_typed_as(words, index, (*tokens_)[k], apology);
    return *typed[k];
}

namespace {

PartVerdict part_verdict(const MeaningWords& words, const AskIndex& index, const QuestionTokens& t, size_t first, size_t last,
                   bool capitals, FoldedTokens& outside, OutsideOfPart& outside_words) {
    PartVerdict verdict = judge_part(words, index, t, first, last, capitals, outside_words);
    if (verdict.context || capitals) return verdict;
    // "(soryy, noob here)", "sorry for the typoes": a part that opens with a word
    // typed wrong, or that apologises or thanks, is judged again with each word
    // the dictionary does not know read as the asker's word it suggests. The
    // dictionary is read only for such a part.
    bool apology = false, opening_unknown = false;
    for (size_t i = first; i < last; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        const std::string w = ask_without_apostrophes(t[i].text);
        if (ask_asker_word_class(w) == AskerWord::Exchange) apology = true;
        if (!opening_unknown && !apology)
            opening_unknown = !index.word_weights.count(ask_fold_word(w)) && ask_asker_word_class(w) == AskerWord::None &&
                              !ask_is_stop_word(w);
        break;
    }
    for (size_t i = first; i < last && !apology; ++i)
        apology = t[i].kind == TokenKind::WordToken && ask_asker_word_class(ask_without_apostrophes(t[i].text)) == AskerWord::Exchange;
    if (!apology && !opening_unknown) return verdict;
    // The whole question, so that the part is judged where it stands; copied
    // only once a word of the part is mended, as few parts have one.
    std::optional<QuestionTokens> mended;
    std::vector<std::pair<std::string, std::vector<std::string>>> suggested_topic_words;
    for (size_t i = first; i < last; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        const TypedAs& typed = outside.typed_as(words, index, i, apology);
        if (typed.meant.empty()) continue;
        const std::string& meant = typed.meant;
        if (!mended) mended = t;
        (*mended)[i].text = meant;
        (*mended)[i].raw = starts_upper(t[i].raw) ? std::string(1, static_cast<char>(meant[0] - 'a' + 'A')) + meant.substr(1) : meant;
        suggested_topic_words.insert(suggested_topic_words.end(), typed.topic_words.begin(), typed.topic_words.end());
    }
    if (!mended) return verdict;
    // The words outside the part are the same in the question mended inside it.
    PartVerdict again = judge_part(words, index, *mended, first, last, capitals, outside_words);
    if (!again.context) return verdict;
    for (auto& w : suggested_topic_words) again.topic_words.push_back(std::move(w));
    return again;
}

// A verdict kept for the question being read: the part's words and what the
// words outside answered.
struct KeptVerdict {
    std::vector<std::pair<std::string, bool>> asked;
    PartVerdict verdict;
};

// Per thread, for the question being read: the question is read again and
// again (its parts left aside, its number words as numbers, its asking part
// alone), and each reading judges the same parts.
struct KeptVerdicts {
    uint64_t serial = 0;
    std::unordered_map<std::string, std::vector<KeptVerdict>> by_part;
};
thread_local KeptVerdicts t_kept_verdicts;
constexpr size_t kKeptParts = 4096;  // far more than the parts of the longest question read

// The part's tokens as its judges read them: kind, blank before, value and texts.
std::string judged_part_key(const QuestionTokens& t, size_t first, size_t last, bool capitals) {
    std::string key(1, capitals ? 'C' : 'c');
    for (size_t k = first; k < last; ++k) {
        const QuestionToken& tok = t[k];
        key += static_cast<char>(tok.kind);
        key += tok.space_before ? '1' : '0';
        key.append(reinterpret_cast<const char*>(&tok.value), sizeof tok.value);
        key += tok.text;
        key += '\0';
        key += tok.raw;
        key += '\0';
    }
    return key;
}

}  // namespace

PartVerdict ask_judge_context_part(const MeaningWords& words, const AskIndex& index, const QuestionTokens& t,
                                   size_t first, size_t last, bool capitals, FoldedTokens* folded) {
    // Such a part could change a reading whatever its words say, in the question
    // as typed or mended: nothing to judge, and no dictionary to read.
    if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(last), of_question))
        return {};
    FoldedTokens own(t);
    FoldedTokens& outside = folded ? *folded : own;
    OutsideOfPart outside_words(t, first, last, outside);
    const uint64_t serial = ask_question_serial();
    if (serial == 0) return part_verdict(words, index, t, first, last, capitals, outside, outside_words);
    KeptVerdicts& kept = t_kept_verdicts;
    if (kept.serial != serial) kept.by_part.clear(), kept.serial = serial;
    std::string key = judged_part_key(t, first, last, capitals);
    if (const auto it = kept.by_part.find(key); it != kept.by_part.end()) {
        // A verdict kept costs what finding it reads, never the judging again: the part's tokens
        // keyed, and each word whose answer outside the part is compared, with the part's tokens
        // it is counted among.
        for (const KeptVerdict& k : it->second)
            if (outside_words.answers_alike(k.asked)) {
                ask_spend_steps((last - first) + outside_words.read());
                return k.verdict;
            }
        ask_spend_steps((last - first) + outside_words.read());
    }
    PartVerdict verdict = part_verdict(words, index, t, first, last, capitals, outside, outside_words);
    if (kept.by_part.size() < kKeptParts)
        kept.by_part[std::move(key)].push_back({std::move(outside_words.asked), verdict});
    return verdict;
}

}  // namespace wy
