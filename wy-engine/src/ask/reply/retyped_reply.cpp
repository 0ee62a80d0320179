// The reply to the question as its tokens read, else with its dashed edges, count words or
// prefixed numbers read as the values they write; and the capability that answers a question retyped.

#include "ask/reply/retyped_reply.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ask/ask_index.hpp"
#include "ask/choose/changed_meaning.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/choose/word_path.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"
#include "ask/values/digit_runs.hpp"
#include "ask/values/edge_runs.hpp"
#include "ask/values/named_graphs.hpp"
#include "ask/values/prefixed_numbers.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_power.hpp"
#include "ask/words/contradiction_words.hpp"
#include "json/json.hpp"

namespace wy {

namespace {

// "the graph 1-2, 2-3, 3-1": the dashes join vertices where the reading is of
// a capability that takes edges and reads the run as them; elsewhere they stay
// the arithmetic they write.
std::optional<Replied> reply_with_edge_runs(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                            const QuestionTokens& tokens) {
    const std::optional<QuestionTokens> runs = ask_with_edge_runs(tokens);
    if (!runs) return std::nullopt;
    // A reply that asks ends the retries where its form takes the edges: its form is looked at whole.
    Replied replied = [&] {
        const AskAnswerOfUse whole_form(false);
        return ask_reply_to_question(pack, index, *runs);
    }();
    const JsonValue& reply = replied.reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!p || !inputs) return std::nullopt;
    // An answer for no result the question names is none it asked for ("Prüfer the tree 1-3, 2-3"), unless
    // a documented wording says which ("How many cut edges does the graph with edges A-B, ... have?").
    if (ask_reply_text(reply, "outcome") == SOLVED && ask_reply_text(reply, "target").empty() && ask_reply_text(reply, "reading") != "form")
        return std::nullopt;
    // A run read but not whole ("1-2, 2-3, 3-4, 4 - 5") is named in what the reply needs, not prefilled.
    const JsonValue* needs = reply.find("needs");
    const auto needed = [&](const std::string& symbol) {
        return needs && needs->is_array() && std::any_of(needs->items().begin(), needs->items().end(), [&](const JsonValue& n) {
                   return n.is_string() && n.as_string() == symbol;
               });
    };
    for (const InputDecl& in : p->inputs)
        if (in.type == "edges" && (inputs->find(in.symbol) || needed(in.symbol))) return replied;
    return std::nullopt;
}

// "Is K_4 bipartite?": a graph written by its standard name is the edge list the
// name gives, where a capability that takes edges reads it and answers what the
// question names; elsewhere ("How many edges does K_10 have?", a count the
// documented wording reads from the name) the name stays as typed.
std::optional<Replied> reply_with_named_graphs(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                               const QuestionTokens& tokens) {
    // A question that writes edges besides ("K4 with edges 1-2, 2-3, 3-1") says the graph twice: the
    // name is the list's, which it must bear out, never a second graph.
    if (ask_with_edge_runs(tokens)) return std::nullopt;
    const std::optional<QuestionTokens> named = ask_with_named_graphs(tokens);
    if (!named) return std::nullopt;
    // Two graphs named ("Is K_4 or C_5 bipartite?"), or a name beside a list, are no one graph's edges.
    if (std::count_if(named->begin(), named->end(), [](const QuestionToken& t) { return t.kind == TokenKind::ListToken; }) != 1)
        return std::nullopt;
    Replied replied = ask_reply_to_question(pack, index, *named);
    const JsonValue& reply = replied.reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!p || !inputs || ask_reply_text(reply, "outcome") != SOLVED) return std::nullopt;
    const std::string target = ask_reply_text(reply, "target");
    if (target.empty() && ask_reply_text(reply, "reading") != "form") return std::nullopt;
    // The name gives the graph but not its vertices' names: the numbers they are given here are
    // no value of the question. Only the edges are read, and the result asked must be one the
    // numbering does not change (a count, a yes or no, a degree sequence), never a vertex named by it.
    if (!inputs->is_object() || inputs->members().size() != 1) return std::nullopt;
    const InputDecl* edges = nullptr;
    for (const InputDecl& in : p->inputs)
        if (in.type == "edges" && inputs->find(in.symbol)) edges = &in;
    if (!edges) return std::nullopt;
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    if (!values || !values->is_array() || values->items().empty()) return std::nullopt;
    const JsonValue* asked = &values->items().front();
    for (const JsonValue& v : values->items())
        if (v.is_array() && !v.items().empty() && v.items()[0].is_string() && v.items()[0].as_string() == target) asked = &v;
    if (!asked->is_array() || asked->items().size() < 2) return std::nullopt;
    const JsonValue& value = asked->items()[1];
    const auto numbering_free = [](const JsonValue& v) { return v.is_number() || v.is_bool(); };
    const bool free = numbering_free(value) ||
                      (value.is_array() && std::all_of(value.items().begin(), value.items().end(), numbering_free));
    return free ? std::optional<Replied>(std::move(replied)) : std::nullopt;
}

// "How many edges does the complete graph on 22 vertices have?": a graph named
// in words is the graph its symbol names, so a documented wording that reads a
// count from the symbol ("How many edges does K_10 have?") reads it from the
// words too, at any size. Only a documented wording read whole answers so.
std::optional<Replied> reply_with_graph_symbols(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                const QuestionTokens& tokens) {
    const std::optional<QuestionTokens> symbols = ask_with_graph_symbols(tokens);
    if (!symbols) return std::nullopt;
    Replied replied = ask_reply_to_question(pack, index, *symbols);
    if (ask_reply_text(replied.reply, "outcome") != SOLVED || ask_reply_text(replied.reply, "reading") != "form")
        return std::nullopt;
    return replied;
}

// "What is seven choose three?": count words read as the numbers they write,
// where that answers the question and none of them is a word the capability
// names itself by ("sum of two squares", "two's complement").
std::optional<Replied> reply_with_number_words(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                               const QuestionTokens& tokens) {
    const std::optional<QuestionTokens> numbers = ask_with_number_words(tokens);
    if (!numbers) return std::nullopt;
    Replied replied = ask_reply_to_question(pack, index, *numbers);
    const JsonValue& reply = replied.reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    // A number out of the capability's bounds is refused with the bound, as it is when typed in digits
    // ("the 2 millionth prime").
    // A documented form read whole answers what it asks as it does in digits ("ten choose three" is
    // "10 choose 3"); a reading of words answers only where it names the result asked.
    const std::string outcome = ask_reply_text(reply, "outcome");
    const bool form = ask_reply_text(reply, "reading") == "form";
    if (!p || (outcome != SOLVED && (outcome != INVALID_INPUT || !form))) return std::nullopt;
    WordSet own = ask_word_set(ask_words(p->name));
    for (const std::string& k : p->keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    for (const QuestionToken& t : tokens)
        if (ask_reads_number_word(t) && own.count(ask_fold_word(t.text))) return std::nullopt;
    return replied;
}

// "p = 11, q = 13, e = seven, c = 48. decrypt it": where the question asks either way, the reading
// that takes the counts its labels give in words as the numbers they write asks on the same capability
// with what it read of them claimed as values, where it reads every value the reading as typed read,
// alike, and more: the form and the message then say what the question gives, not that a plain number
// went unread.
std::optional<Replied> asking_with_number_words(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                const QuestionTokens& tokens, const JsonValue& as_written) {
    if (ask_reply_text(as_written, "outcome") != NEEDS_INPUT) return std::nullopt;
    const Procedure* opened = ask_replied_procedure(pack, as_written);
    if (!opened) return std::nullopt;
    // A count word the capability names itself by ("sum of two squares") is no value, nor is one typed
    // in capitals where the rest is not ("Encrypt ONE with key TWO"): a text, as typed. An ordinal
    // ("divided by fifth") says which one, and is left to the readings that place it.
    WordSet own = ask_word_set(ask_words(opened->name));
    for (const std::string& k : opened->keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    // Only a count a label gives ("e = seven", "n: twelve") is taken so: the message is made of the
    // retyped words, and a label's value is claimed for its input whole, never quoted in digits.
    const bool capitals = ask_typed_in_capitals(tokens);
    for (size_t k = 0; k < tokens.size(); ++k) {
        const QuestionToken& t = tokens[k];
        if (!ask_reads_number_word(t)) continue;
        const bool labelled = k >= 2 && (tokens[k - 1].raw == "=" || tokens[k - 1].raw == ":") &&
                              tokens[k - 2].kind == TokenKind::WordToken;
        if (!labelled || !ask_count_word(t) || own.count(ask_fold_word(t.text)) ||
            (!capitals && ask_char_count(t.raw) >= 2 && ask_in_capitals(t.raw)))
            return std::nullopt;
    }
    const std::optional<QuestionTokens> numbers = ask_with_number_words(tokens);
    if (!numbers) return std::nullopt;
    Replied replied = ask_reply_to_question(pack, index, *numbers);
    if (ask_reply_text(replied.reply, "outcome") != NEEDS_INPUT || ask_replied_procedure(pack, replied.reply) != opened)
        return std::nullopt;
    const JsonValue* before = as_written.find("inputs");
    const JsonValue* after = replied.reply.find("inputs");
    if (!before || !after || !before->is_object() || !after->is_object()) return std::nullopt;
    if (after->members().size() <= before->members().size()) return std::nullopt;
    for (const auto& [name, value] : before->members()) {
        const JsonValue* same = after->find(name);
        if (!same || json_write(*same) != json_write(value)) return std::nullopt;
    }
    return replied;
}

// "Is 0x61 prime?": numbers written with a base prefix read as the numbers
// they write, where that answers the question with a result it names or with
// the capability the question read as written opened; a capability that reads
// digits as text reads the prefix itself.
std::optional<Replied> reply_with_prefixed_numbers(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                   const QuestionTokens& tokens, const JsonValue& as_written) {
    const std::optional<QuestionTokens> numbers = ask_with_prefixed_numbers(tokens);
    if (!numbers) return std::nullopt;
    const auto takes_text = [](const Procedure& p) {
        return std::any_of(p.inputs.begin(), p.inputs.end(), [](const InputDecl& in) { return in.type == "text"; });
    };
    // The capability opened reads digits as text: they are read as typed, in the base the
    // prefix names ("Convert 0xFF to decimal" is "Convert FF from base 16 to decimal"), where
    // the question names no other base for them.
    if (const Procedure* opened = ask_replied_procedure(pack, as_written); opened && takes_text(*opened)) {
        // A prefixed number that stands as a base ("255 base 0xA to base 7") names that base: the
        // bases are found with the prefixed numbers read as the numbers they write.
        const std::vector<NamedBase> bases = ask_named_bases(*numbers);
        const bool given_base = std::any_of(bases.begin(), bases.end(), [](const NamedBase& b) { return b.side == BaseSide::Given; });
        const std::optional<QuestionTokens> digits = given_base || bases.size() > 1 ? std::nullopt : ask_with_prefixed_digits(tokens);
        if (digits) {
            Replied as_digits = ask_reply_to_question(pack, index, *digits);
            if (ask_replied_procedure(pack, as_digits.reply) == opened && ask_reply_text(as_digits.reply, "outcome") == SOLVED)
                return as_digits;
        }
    }
    Replied replied = ask_reply_to_question(pack, index, *numbers);
    const JsonValue& reply = replied.reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    if (!p || ask_reply_text(reply, "outcome") != SOLVED) return std::nullopt;
    if (ask_reply_text(reply, "target").empty() && ask_reply_text(as_written, "capability") != p->key) return std::nullopt;
    // A capability that reads digits as text takes the number in its decimal digits only where the
    // question names no base for the number given, whose base the prefix already writes: one base
    // at most, of the result ("0xFF to binary", "0x1F in octal"), not "hex 0xFF", "0xFF from hex" or
    // "0b1010 in binary to decimal".
    const bool reads_text = std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.type == "text"; });
    if (reads_text) {
        const std::vector<NamedBase> bases = ask_named_bases(tokens);
        if (bases.size() > 1 || std::any_of(bases.begin(), bases.end(), [](const NamedBase& b) { return b.side == BaseSide::Given; }))
            return std::nullopt;
    }
    return replied;
}

// "Convert the hex number 1A3 to binary": a run of digits and letters read as the digits it
// writes, where the capability the question opened reads digits as text and that answers it.
std::optional<Replied> reply_with_digit_runs(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                             const QuestionTokens& tokens, const JsonValue& as_written) {
    const Procedure* opened = ask_replied_procedure(pack, as_written);
    if (!opened || std::none_of(opened->inputs.begin(), opened->inputs.end(), [](const InputDecl& in) {
            return in.type == "text" && ask_lower(in.meaning).find("digit") != std::string::npos;
        }))
        return std::nullopt;
    // A base prefix first names the base of the digits after it ("0xFF" is "FF from base 16"), where
    // the question names no other base for them ("0xFF from hex" names the base twice).
    const std::optional<QuestionTokens> numbers = ask_with_prefixed_numbers(tokens);
    const std::vector<NamedBase> bases = ask_named_bases(numbers ? *numbers : tokens);
    const bool given_base = std::any_of(bases.begin(), bases.end(), [](const NamedBase& b) { return b.side == BaseSide::Given; });
    const std::optional<QuestionTokens> prefixed = given_base || bases.size() > 1 ? std::nullopt : ask_with_prefixed_digits(tokens);
    // Nor is a prefix read as digits of the base named besides ("0b11111111 from hex"): which of
    // the two bases the digits are written in is not known.
    if (!prefixed && numbers) return std::nullopt;
    const std::optional<QuestionTokens> runs = ask_with_digit_runs(prefixed ? *prefixed : tokens);
    if (!runs) return std::nullopt;
    Replied replied = ask_reply_to_question(pack, index, *runs);
    if (ask_replied_procedure(pack, replied.reply) != opened || ask_reply_text(replied.reply, "outcome") != SOLVED)
        return std::nullopt;
    return replied;
}

// "HOW MANY WAYS TO CHOOSE 3 FROM 10?": a question typed all in capitals says
// nothing by its letter case, so it reads as its lower-case form reads. Only
// a capability that reads numbers alone takes that reading: a text it reads
// (a cipher's message, a graph's vertex names) stays as typed.
std::optional<Replied> reply_in_lower_case(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                           const QuestionTokens& tokens) {
    if (!ask_typed_in_capitals(tokens)) return std::nullopt;
    QuestionTokens lower = tokens;
    for (QuestionToken& t : lower)
        if (t.kind == TokenKind::WordToken) t.raw = ask_lower(t.raw);
    Replied replied = ask_reply_to_question(pack, index, lower);
    const Procedure* p = ask_replied_procedure(pack, replied.reply);
    if (!p || ask_reply_text(replied.reply, "outcome") != SOLVED ||
        std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.kind != "number"; }))
        return std::nullopt;
    return replied;
}

}  // namespace

Replied ask_reply_to_tokens(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                            const QuestionTokens& tokens) {
    Replied replied = ask_reply_to_question(pack, index, tokens);
    if (ask_reply_asks_the_user(replied.reply))
        if (std::optional<Replied> edges = reply_with_edge_runs(pack, index, tokens)) return std::move(*edges);
    if (!ask_reply_asks_the_user(replied.reply)) return replied;
    {
        // Each reading below stands only where it answers (or, of number words, where a form it reads
        // whole is refused): one that asks is dropped unmade.
        const AskAnswerOfUse only_an_answer;
        if (std::optional<Replied> graphs = reply_with_named_graphs(pack, index, tokens)) return std::move(*graphs);
        if (std::optional<Replied> graphs = reply_with_graph_symbols(pack, index, tokens)) return std::move(*graphs);
        if (std::optional<Replied> numbers = reply_with_number_words(pack, index, tokens)) return std::move(*numbers);
        if (std::optional<Replied> numbers = reply_with_prefixed_numbers(pack, index, tokens, replied.reply)) return std::move(*numbers);
        if (std::optional<Replied> digits = reply_with_digit_runs(pack, index, tokens, replied.reply)) return std::move(*digits);
        if (std::optional<Replied> lower = reply_in_lower_case(pack, index, tokens)) return std::move(*lower);
    }
    if (std::optional<Replied> numbers = asking_with_number_words(pack, index, tokens, replied.reply)) return std::move(*numbers);
    return replied;
}

std::optional<std::string> ask_capability_answering(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                    const QuestionTokens& tokens) {
    // Only an answer names the capability: a reading that asks is dropped unmade.
    const JsonValue answered = [&] {
        const AskAnswerOfUse only_an_answer;
        return ask_reply_to_words(pack, index, tokens);
    }();
    const Procedure* p = ask_replied_procedure(pack, answered);
    if (!p || ask_reply_text(answered, "outcome") != SOLVED) return std::nullopt;
    return p->key;
}

std::optional<JsonValue> ask_answered_by(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                         const std::string& key, const std::string& otherwise) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) return std::nullopt;
    Reading r = ask_read_for_capability(pack, index, *p, tokens, false);
    if (const Procedure* o = otherwise.empty() ? nullptr : pack_find_procedure(pack.procedures, otherwise)) {
        // The condition is what tells this capability from that one: no other word need.
        const std::string told_apart = ", which tells this capability from " + o->name;
        r.doubt.erase(std::remove_if(r.doubt.begin(), r.doubt.end(),
                                     [&](const std::string& d) {
                                         return d.size() > told_apart.size() &&
                                                d.compare(d.size() - told_apart.size(), told_apart.size(), told_apart) == 0 &&
                                                d.rfind("the question does not say '", 0) == 0;
                                     }),
                      r.doubt.end());
        static const std::string names_no_result = "the question does not name a result this capability gives";
        if (const auto named = std::find(r.doubt.begin(), r.doubt.end(), names_no_result); named != r.doubt.end()) {
            const Reading as_otherwise = ask_read_for_capability(pack, index, *o, tokens, false);
            if (std::find(as_otherwise.doubt.begin(), as_otherwise.doubt.end(), names_no_result) == as_otherwise.doubt.end())
                r.doubt.erase(named);
        }
    }
    if (std::optional<std::string> negation = ask_negation_doubt_of(*p, tokens)) r.doubt.push_back(std::move(*negation));
    JsonValue answered = ask_answer_reading(pack, index, QuestionFacts(tokens), std::move(r), "reader", JsonValue::array());
    if (ask_reply_text(answered, "outcome") != SOLVED) return std::nullopt;
    return answered;
}

bool ask_reply_takes_an_exponent(const ModelPack& pack, const JsonValue& reply) {
    const Procedure* p = ask_replied_procedure(pack, reply);
    return p && ask_takes_an_exponent(*p);
}

}  // namespace wy
