// Which capability a condition the best reading leaves over names: its
// keyword phrases written whole, and the words of its name and keywords that
// the best reading's capability never writes.
#include "ask/choose/condition_capability.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "ask/ask.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/index_memo.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/tokens.hpp"
#include "text/utf8.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// A word that many capabilities' keywords write tells none of them apart.
constexpr size_t kTellingStemOwners = 3;
// How far from a condition a negation still reaches it ("not by flipping",
// "flipping is not allowed").
constexpr size_t kNegationReach = 3;

bool condition_negation_word(std::string_view folded) {
    return std::find(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end(), folded) != ASK_NEGATION_WORDS.end();
}

bool negated(const QuestionFacts& question, size_t first, size_t last) {
    for (const QuestionFacts::Piece& p : question.pieces)
        if (p.negation && p.token + kNegationReach >= first && p.token <= last + kNegationReach) return true;
    return false;
}

// Persons counted: things any count of things may count, whatever the capability's texts call them.
bool condition_persons(std::string_view word) {
    static constexpr std::array<std::string_view, 5> kPersons = {"people", "men", "women", "children", "persons"};
    return std::find(kPersons.begin(), kPersons.end(), word) != kPersons.end();
}

std::optional<size_t> capability_of(const AskIndex& index, std::string_view key) {
    for (size_t c = 0; c < index.capabilities.size(); ++c)
        if (index.capabilities[c].key == key) return c;
    return std::nullopt;
}

// A capability of the same topic that takes what `p` takes, so a question's
// values fit both alike.
bool a_variant(const Procedure& p, const Procedure& other) {
    return &p != &other && p.topic == other.topic &&
           ask_input_signature(p.inputs, true) == ask_input_signature(other.inputs, true);
}

// The kinds of value a question's form may ask: any, a number, a truth value.
constexpr const char* kWanted[] = {nullptr, "number", "boolean"};

// The field a topic belongs to ("combinatorics" of "combinatorics / set partitions").
std::string_view condition_topic_head(std::string_view topic) {
    return topic.substr(0, topic.find(" / "));
}

// The variants of the asked capability `own`: of the same topic, they take
// what it takes, so the question's values fit them alike, and give the kind
// of value the question's form asks (kWanted[kind]).
CapabilityVariants variants_of(const ModelPack& pack, const AskIndex& index, const Procedure& procedure, size_t own,
                               size_t kind) {
    const char* wanted = kWanted[kind];
    CapabilityVariants out;
    out.pack = &pack;
    const InputSignature takes = ask_input_signature(procedure.inputs, true);
    out.of.assign(index.capabilities.size(), 0);
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        const Procedure* p = c == own ? nullptr : pack_find_procedure(pack.procedures, index.capabilities[c].key);
        const bool alike = p && ask_input_signature(p->inputs, true) == takes &&
                           (!wanted || std::any_of(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) { return o.kind == wanted; }));
        out.of[c] = !alike ? 0 : p->topic == procedure.topic ? 1 : condition_topic_head(p->topic) == condition_topic_head(procedure.topic) ? 2 : 0;
        if (out.of[c]) out.members.push_back(c);
    }
    for (size_t k = 0; k < index.keyword_phrases.size(); ++k) {
        const std::vector<size_t>& of = index.keyword_phrases[k].capabilities;
        if (std::any_of(of.begin(), of.end(), [&](size_t c) { return out.of[c] != 0; })) out.phrases.push_back(k);
    }
    return out;
}

// The same, worked out once per index: a capability's variants never change,
// and every question refused on it asks for them.
std::shared_ptr<const CapabilityVariants> kept_variants(const ModelPack& pack, const AskIndex& index,
                                                        const Procedure& procedure, size_t own, size_t kind) {
    AskIndexMemo& memo = *index.memo;
    const size_t key = own * 3 + kind;
    {
        const std::lock_guard<std::mutex> guard(memo.variants_lock);
        if (auto it = memo.variants.find(key); it != memo.variants.end() && it->second->pack == &pack) return it->second;
    }
    auto made = std::make_shared<const CapabilityVariants>(variants_of(pack, index, procedure, own, kind));
    const std::lock_guard<std::mutex> guard(memo.variants_lock);
    memo.variants[key] = made;
    return made;
}

// The index's keyword phrases by the stem of their first word, made once per index.
const std::unordered_map<std::string, std::vector<size_t>>& phrases_by_first_stem(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.phrase_stems_made, [&] {
        for (size_t k = 0; k < index.keyword_phrases.size(); ++k)
            if (!index.keyword_phrases[k].stems.empty())
                memo.phrases_by_first_stem[index.keyword_phrases[k].stems.front()].push_back(k);
    });
    return memo.phrases_by_first_stem;
}

// The capabilities whose names or one-word keywords have the stem, in the index's order.
const std::vector<size_t>& capabilities_named_by_stem(const AskIndex& index, const std::string& stem) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.stem_owners_made, [&] {
        for (size_t c = 0; c < index.naming_stems.size(); ++c)
            for (const std::string& s : index.naming_stems[c]) memo.capabilities_by_naming_stem[s].push_back(c);
    });
    static const std::vector<size_t> kNone;
    const auto it = memo.capabilities_by_naming_stem.find(stem);
    return it == memo.capabilities_by_naming_stem.end() ? kNone : it->second;
}

float condition_weight(const AskIndex& index, const std::string& folded) {
    auto it = index.word_weights.find(folded);
    return it == index.word_weights.end() ? 1.0f : it->second;
}

}  // namespace

std::optional<std::string> ask_condition_result(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                                                const Procedure& procedure, const std::string& target) {
    if (target == procedure.primary) return std::nullopt;
    const std::optional<size_t> own = capability_of(index, procedure.key);
    if (!own) return std::nullopt;
    const std::vector<std::string>& words = question.pair_words;
    for (const Procedure& other : pack.procedures) {
        if (other.primary != target || !a_variant(procedure, other)) continue;
        const std::optional<size_t> variant = capability_of(index, other.key);
        if (!variant) continue;
        // A word the capability's texts say and the variant's never do.
        for (const QuestionFacts::Piece& piece : question.pieces) {
            if (piece.harmless || piece.negation || piece.number_word || piece.data || ask_is_stop_word(piece.folded) ||
                ask_char_count(piece.folded) < 3 || negated(question, piece.token, piece.token))
                continue;
            const std::string stem = ask_word_stem(piece.folded);
            if (index.said_stems[*own].count(stem) && !index.said_stems[*variant].count(stem)) return procedure.primary;
        }
        // A keyword phrase of the capability that the variant has not, written whole.
        for (const KeywordPhrase& phrase : index.keyword_phrases) {
            const auto has = [&](size_t c) {
                return std::find(phrase.capabilities.begin(), phrase.capabilities.end(), c) != phrase.capabilities.end();
            };
            if (!has(*own) || has(*variant)) continue;
            const size_t n = phrase.words.size();
            for (size_t i = 0; i + n <= words.size(); ++i) {
                bool same = true;
                for (size_t k = 0; k < n && same; ++k)
                    same = !words[i + k].empty() && ask_word_stem(words[i + k]) == phrase.stems[k];
                if (same && !negated(question, i, i + n - 1)) return procedure.primary;
            }
        }
    }
    return std::nullopt;
}

std::optional<ConditionCapability> ask_condition_capability(const ModelPack& pack, const AskIndex& index,
                                                            const QuestionTokens& tokens, const std::string& asked) {
    const Procedure* procedure = pack_find_procedure(pack.procedures, asked);
    if (!procedure) return std::nullopt;
    std::optional<size_t> own;
    for (size_t c = 0; c < index.capabilities.size(); ++c)
        if (index.capabilities[c].key == asked) own = c;
    if (!own) return std::nullopt;

    // The variants of the asked capability: of the same topic, they take what
    // it takes, so the question's values fit them alike, and give what the
    // question's form asks ("Is 221 a prime? Next one." is no question of the
    // next prime). The form alone tells: reading a number written anew only
    // replaces a form that asks for neither kind.
    const AskedForm form = ask_question_form(tokens).form;
    const size_t kind = form == AskedForm::Count                                                           ? 1
                        : form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo ? 2
                                                                                                          : 0;
    const std::shared_ptr<const CapabilityVariants> variants = kept_variants(pack, index, *procedure, *own, kind);
    const std::vector<char>& variant = variants->of;
    const std::vector<std::string> words = ask_pair_words(tokens);
    std::vector<std::string> stems(words.size());
    for (size_t i = 0; i < words.size(); ++i) stems[i] = words[i].empty() ? std::string() : ask_word_stem(words[i]);
    // A question that writes no word of a variant's (most do not) is settled
    // before any reading is made.
    const auto a_variant_word = [&] {
        // Each stem once: a question says "the" and "of" many times over.
        std::vector<std::string> said;
        for (const std::string& stem : stems)
            if (!stem.empty()) said.push_back(stem);
        std::sort(said.begin(), said.end());
        said.erase(std::unique(said.begin(), said.end()), said.end());
        for (const std::string& stem : said)
            for (size_t c : variants->members)
                if (index.naming_stems[c].count(stem)) return true;
        // A stem the question says, looked up among them once each; an empty one stands for no word.
        const auto says = [&](const std::string& stem) {
            return stem.empty() ? std::find(stems.begin(), stems.end(), stem) != stems.end()
                                : std::binary_search(said.begin(), said.end(), stem);
        };
        std::optional<bool> negates;  // whether any word of the question is a negation, found on first need
        for (size_t k : variants->phrases) {
            const KeywordPhrase& phrase = index.keyword_phrases[k];
            // Written whole only where its first word is said at all.
            if ((phrase.stems.empty() || says(phrase.stems[0])) &&
                std::search(stems.begin(), stems.end(), phrase.stems.begin(), phrase.stems.end()) != stems.end())
                return true;
            // A negation apart from the word it rules out ("no digit may repeat").
            if (phrase.stems.size() == 2 && condition_negation_word(phrase.words[0]) && says(phrase.stems[1])) {
                if (!negates)
                    negates = std::any_of(words.begin(), words.end(), [](const std::string& w) { return condition_negation_word(w); });
                if (*negates) return true;
            }
        }
        return false;
    };
    // The asked capability's inputs that take a bare number ("the integer n"), not a count of things.
    std::vector<std::string> bare;
    for (const InputDecl& in : procedure->inputs)
        if (!ask_input_counts_things(*procedure, in.symbol)) bare.push_back(in.symbol);
    // A plural right after a number ("partitions of 7 items") names the things the number counts.
    const auto counted_noun = [&](size_t i) {
        if (i == 0 || i >= tokens.size() || tokens[i].kind != TokenKind::WordToken ||
            tokens[i - 1].kind != TokenKind::NumberToken || tokens[i].raw.find('\'') != std::string::npos)
            return false;
        return ask_fold_word(tokens[i].text) != tokens[i].text || condition_persons(tokens[i].text);
    };
    const auto a_counted_noun = [&] {
        for (size_t i = 1; i < tokens.size(); ++i)
            if (counted_noun(i)) return true;
        return false;
    };
    const bool things = !bare.empty() && a_counted_noun();
    if (variants->members.empty() || (!a_variant_word() && !things)) return std::nullopt;
    const std::shared_ptr<const QuestionFacts> facts = ask_question_facts(tokens);
    const QuestionFacts& question = *facts;

    // What the asked capability's reading of the words leaves over.
    Reading best = ask_read_for_capability(pack, index, *procedure, question.tokens, false);
    ask_account_for_question(pack, index, question, best);
    // A negation may rule out what the reading took as its own ("no digit may repeat"), and a
    // count of things what it took as a bare number ("partitions of 7 items").
    if (best.unaccounted.empty() && !things && std::none_of(question.pieces.begin(), question.pieces.end(),
                                                 [](const QuestionFacts::Piece& q) { return q.negation; }))
        return std::nullopt;
    const auto left = [&](size_t token) {
        return std::binary_search(best.unaccounted.begin(), best.unaccounted.end(), token);
    };
    std::map<size_t, float> named;                  // capability -> how much the condition names it
    std::map<size_t, std::vector<std::pair<size_t, size_t>>> at;  // capability -> the stretches of tokens that name it
    // Capabilities named by a phrase that writes its own negation ("without repetition"): the asked
    // capability counts with what the phrase rules out, so its words name no more than the things counted.
    std::set<size_t> by_negation;
    // Capabilities named by a keyword phrase of two words or more written whole ("set partitions"): a
    // variant of another part of the field ("combinatorics / set partitions" of integer partitions) is
    // named only so, never by a word it shares with many.
    std::set<size_t> by_phrase;
    // Capabilities named by the things a value of a bare number counts ("partitions of 7 items"):
    // the variant that takes that value as a count of things ("size of the set" of Bell numbers).
    std::set<size_t> by_things;
    // ... a phrase that qualifies the noun the asked capability is named by ("set partitions" of
    // Integer partitions), not one of other things ("identical balls" of Stirling numbers).
    std::set<std::string> name_stems;
    for (const std::string& w : ask_words(procedure->name))
        if (!ask_is_stop_word(ask_fold_word(w))) name_stems.insert(ask_word_stem(ask_fold_word(w)));
    const auto shares_the_name = [&](const KeywordPhrase& phrase) {
        return std::any_of(phrase.stems.begin(), phrase.stems.end(), [&](const std::string& stem) { return name_stems.count(stem) > 0; });
    };
    const auto name = [&](size_t c, float weight, size_t first, size_t last) {
        named[c] += weight;
        at[c].emplace_back(first, last);
    };

    // Keyword phrases written whole, in any of their words' forms, some of
    // them left over: of those whose first word the question writes, in the
    // index's order.
    std::vector<size_t> written;
    const std::unordered_map<std::string, std::vector<size_t>>& by_first_stem = phrases_by_first_stem(index);
    for (size_t i = 0; i < words.size(); ++i)
        if (auto it = by_first_stem.find(stems[i]); !words[i].empty() && it != by_first_stem.end())
            written.insert(written.end(), it->second.begin(), it->second.end());
    // Of a question that negates, the phrases led by a negation too: another negation may say them.
    if (std::any_of(question.pieces.begin(), question.pieces.end(), [](const QuestionFacts::Piece& q) { return q.negation; }))
        for (size_t k = 0; k < index.keyword_phrases.size(); ++k)
            if (index.keyword_phrases[k].words.size() == 2 && condition_negation_word(index.keyword_phrases[k].words[0]))
                written.push_back(k);
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    // The tokens that hold a negation, marked once: every phrase asks at every place.
    std::vector<char> negation_tokens;
    for (const QuestionFacts::Piece& q : question.pieces)
        if (q.negation) {
            if (q.token >= negation_tokens.size()) negation_tokens.resize(q.token + 1, 0);
            negation_tokens[q.token] = 1;
        }
    const auto negation_at = [&](size_t token) { return token < negation_tokens.size() && negation_tokens[token]; };
    for (size_t p : written) {
        const KeywordPhrase& phrase = index.keyword_phrases[p];
        const size_t n = phrase.words.size();
        for (size_t i = 0; i + n <= words.size(); ++i) {
            bool same = true, any_left = false;
            size_t last = i + n - 1;
            bool apart = false;
            for (size_t k = 0; k < n && same; ++k) {
                same = !words[i + k].empty() && stems[i + k] == phrase.stems[k];
                any_left = any_left || (same && left(i + k));  // looked up only where the phrase goes on
            }
            // A negation and the one word it rules out may stand apart, its thing between them, and
            // any negation says it ("no digit may repeat", "digits cannot repeat" say "no repeats").
            // Not where the asked capability's own texts write that negation ("choose 5 from 9 without
            // repetition" of Combinations): there it says what the capability holds.
            if (!same && n == 2 && negation_at(i) && condition_negation_word(phrase.words[0]) &&
                !index.said_stems[*own].count(stems[i]))
                for (size_t j = i + 1; j < words.size() && j <= i + kNegationReach && !same; ++j)
                    if (!words[j].empty() && stems[j] == phrase.stems[1] && !negation_at(j))
                        same = true, last = j, apart = true;
            // Or the word before the negation, which denies that it is allowed ("repetition not
            // allowed", "repetitions are not permitted").
            size_t first = i;
            if (!same && n == 2 && negation_at(i) && condition_negation_word(phrase.words[0]) &&
                !index.said_stems[*own].count(stems[i]) && i + 1 < words.size() && ask_is_modal_word(words[i + 1]))
                for (size_t j = i; j > 0 && j + kNegationReach > i && !same; --j) {
                    if (words[j - 1].empty() || negation_at(j - 1)) break;
                    if (stems[j - 1] == phrase.stems[1]) same = true, first = j - 1, last = i + 1, apart = true;
                }
            // A phrase that writes its own negation ("without repetition") is said as it stands, where
            // the asked capability's texts say what it rules out ("Sequences with repetition"); of
            // one that says nothing of it ("7 choose 3 without repetition") it names no other.
            const bool own_negation =
                same && negation_at(i) &&
                std::all_of(phrase.stems.begin() + 1, phrase.stems.end(),
                            [&](const std::string& stem) { return ask_is_stop_word(stem) || index.said_stems[*own].count(stem) > 0; });
            // Apart, the negation rules out what the asked capability's own words allow ("may repeat"),
            // whether or not its reading took them.
            if (!same || (!any_left && !(apart && own_negation)) || (!own_negation && negated(question, i, last))) continue;
            if (std::find(phrase.capabilities.begin(), phrase.capabilities.end(), *own) != phrase.capabilities.end()) continue;
            float weight = 0;
            for (const std::string& w : phrase.words) weight += condition_weight(index, w);
            for (size_t c : phrase.capabilities) {
                name(c, weight, first, last);
                if (own_negation) by_negation.insert(c);
                if (n >= 2 && shares_the_name(phrase)) by_phrase.insert(c);
            }
        }
    }
    // The things a number counts, where the asked capability takes that number bare: the variant
    // that takes the same inputs, those counting things, and says the word the question names the
    // asked capability by ("partitions"), is meant. A plural the asked capability's texts say ("7 parts") is its own.
    if (things)
        for (size_t i = 1; i < question.tokens.size(); ++i) {
            if (!counted_noun(i) || index.said_stems[*own].count(stems[i])) continue;
            const bool persons = condition_persons(question.tokens[i].text);
            for (size_t c : variants->members) {
                // Things the variant's texts count ("items", "objects"), or persons ("people"); named
                // already by a phrase ("set partitions"), it is named by that.
                if (named.count(c) || (!persons && !index.said_stems[c].count(stems[i]))) continue;
                const Procedure* p = pack_find_procedure(pack.procedures, index.capabilities[c].key);
                if (!p || !std::all_of(bare.begin(), bare.end(), [&](const std::string& s) { return ask_input_counts_things(*p, s); }) ||
                    std::none_of(stems.begin(), stems.end(), [&](const std::string& stem) {
                        return !stem.empty() && index.naming_stems[*own].count(stem) && index.said_stems[c].count(stem);
                    }))
                    continue;
                name(c, condition_weight(index, ask_fold_word(question.tokens[i].text)), i, i);
                by_things.insert(c);
            }
        }
    // A word of a name, or a keyword of one word, in any of its forms.
    for (const QuestionFacts::Piece& piece : question.pieces) {
        if (!left(piece.token) || piece.harmless || piece.negation || piece.number_word || piece.data) continue;
        if (ask_is_stop_word(piece.folded) || ask_char_count(piece.folded) < 3 || negated(question, piece.token, piece.token))
            continue;
        const std::string stem = ask_word_stem(piece.folded);
        if (index.said_stems[*own].count(stem)) continue;
        const std::vector<size_t>& owners = capabilities_named_by_stem(index, stem);
        if (owners.empty() || owners.size() > kTellingStemOwners) continue;
        for (size_t c : owners) name(c, condition_weight(index, piece.folded), piece.token, piece.token);
    }

    if (std::getenv("WY_ASK_DEBUG"))
        for (const auto& [c, weight] : named)
            std::fprintf(stderr, "condition names %s weight %.3f by %zu stretch(es) from %s\n", index.capabilities[c].key.c_str(), static_cast<double>(weight), at[c].size(), roles::written(question.tokens, at[c].front().first, at[c].front().second + 1).c_str());
    // The variant named most whose texts say the words that name the asked
    // capability ("necklaces" of Bracelets, "choose" of Permutations), so the
    // condition is all that tells them apart.
    // A verb of taking ("pick", "select") says what "choose" says: a variant whose texts write one
    // of them says the others.
    static const std::array<std::string, 3> kTaking = {ask_word_stem("choose"), ask_word_stem("pick"), ask_word_stem("select")};
    const auto says_the_rest = [&](size_t c) {
        const auto said = [&](const std::string& stem) {
            if (index.said_stems[c].count(stem)) return true;
            return std::find(kTaking.begin(), kTaking.end(), stem) != kTaking.end() &&
                   std::any_of(kTaking.begin(), kTaking.end(), [&](const std::string& t) { return index.said_stems[c].count(t) > 0; });
        };
        for (const QuestionFacts::Piece& piece : question.pieces)
            if (!left(piece.token) && index.keyword_stems[*own].count(ask_word_stem(piece.folded)) && !said(ask_word_stem(piece.folded)))
                return false;
        return true;
    };
    std::optional<ConditionCapability> chosen;
    float chosen_weight = 0;
    for (const auto& [c, weight] : named) {
        const Procedure* p = pack_find_procedure(pack.procedures, index.capabilities[c].key);
        if (!p || !variant[c] || (variant[c] == 2 && !by_phrase.count(c) && !by_things.count(c)) || weight <= chosen_weight ||
            (!by_negation.count(c) && !says_the_rest(c)))
            continue;
        // Stretches that overlap or touch are one naming; apart, each is quoted on its own.
        std::vector<std::pair<size_t, size_t>> stretches = at[c];
        std::sort(stretches.begin(), stretches.end());
        std::vector<std::pair<size_t, size_t>> joined;
        for (const auto& s : stretches)
            if (!joined.empty() && s.first <= joined.back().second + 1) joined.back().second = std::max(joined.back().second, s.second);
            else joined.push_back(s);
        std::vector<std::string> said;
        for (const auto& [first, last] : joined) said.push_back(roles::written(question.tokens, first, last + 1));
        chosen = ConditionCapability{p->key, std::move(said)};
        chosen_weight = weight;
    }
    return chosen;
}

std::string ask_condition_words(const std::vector<std::string>& said) {
    std::string out;
    for (size_t i = 0; i < said.size(); ++i)
        out += std::string(i == 0 ? "'" : i + 1 == said.size() ? " and '" : ", '") + said[i] + "'";
    return out + (said.size() == 1 ? " is a word of this capability" : " are words of this capability");
}

}  // namespace wy
