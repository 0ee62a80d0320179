// A question said twice, read part by part: the replies to both parts make the
// reply to the whole where the second says the first again.

#include "ask/reply/restated_question.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Words that join a question to the same question in other words, longest first
// where one begins another.
constexpr std::array<std::string_view, 9> RESTATING_WORDS = {
    "or in other words", "in other words", "that is to say", "that is", "that's", "i.e.", "i mean", "namely", "or"};

bool restating_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of the joining word `s` begins with, 0 where none: a whole word,
// its case as typed ("I mean", "In other words").
size_t restating_word_at(std::string_view s) {
    // Looked for after every blank of the question: most words begin with a letter none of these does.
    if (s.empty()) return 0;
    const auto initial = static_cast<char>(std::tolower(static_cast<unsigned char>(s.front())));
    if (std::none_of(RESTATING_WORDS.begin(), RESTATING_WORDS.end(), [&](std::string_view w) { return w.front() == initial; }))
        return 0;
    for (std::string_view w : RESTATING_WORDS) {
        if (s.size() < w.size()) continue;
        bool same = true;
        for (size_t k = 0; k < w.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(s[k])) == static_cast<unsigned char>(w[k]);
        if (!same) continue;
        // "i.e." ends on its own mark; a word ends where no letter follows ("or" is not "order").
        if (w.back() != '.' && s.size() > w.size() && std::isalnum(static_cast<unsigned char>(s[w.size()]))) continue;
        return w.size();
    }
    return 0;
}

// A '.' at `i` that ends an abbreviation ("i.e.", "e.g.", "A."), no sentence.
bool restating_abbreviation_end(std::string_view q, size_t i) {
    size_t from = i;
    while (from > 0 && !restating_blank(q[from - 1])) --from;
    const std::string_view word = q.substr(from, i - from);
    if (word.find('.') != std::string_view::npos) return true;
    return word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]));
}

// Where the sentences of `text` end before its last mark: after a "?", "!" or a "." that ends no
// abbreviation, followed by a blank, outside brackets. The scan stops at the first end where
// `first_only`: the sentence said again is read up to it, however long the text after it.
// None: npos, the first end where `first_only`, else the last.
size_t restating_sentence_end(std::string_view text, bool first_only) {
    size_t found = std::string_view::npos;
    int depth = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') depth = std::max(0, depth - 1);
        else if (depth == 0 && restating_blank(text[i + 1]) &&
                 (c == '?' || c == '!' || (c == '.' && !restating_abbreviation_end(text, i)))) {
            found = i + 1;
            if (first_only) break;
        }
    }
    return found;
}

// Where the last sentence of `text` begins: after the last sentence end before its last mark.
size_t restating_last_sentence_at(std::string_view text) {
    const size_t end = restating_sentence_end(text, false);
    return end == std::string_view::npos ? 0 : end;
}

// Where the first sentence of `text` ends: after its first sentence end, the whole where it has none.
// A question said again says it in a sentence; a part that goes on past it asks more.
size_t restating_first_sentence_end(std::string_view text) {
    const size_t end = restating_sentence_end(text, true);
    return end == std::string_view::npos ? text.size() : end;
}

// The runs of digits of a text, and its words of three letters or more that say
// more than the asking ("what", "many"), in lower case ("phi" and "gcd" are words).
void restating_pieces(std::string_view text, std::vector<std::string_view>& numbers, std::vector<std::string>& words) {
    static constexpr std::array<std::string_view, 36> asking = {
        "what", "many", "much", "does", "have", "find", "with", "this", "that", "there", "from", "into",
        "about", "which", "then", "they", "them", "tell", "know", "want", "the", "and", "how", "are",
        "was", "for", "you", "can", "its", "not", "but", "get", "see", "all", "any", "out"};
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t j = i;
        if (std::isdigit(c)) {
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            numbers.push_back(text.substr(i, j - i));
        } else if (std::isalpha(c)) {
            std::string word;
            while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j])))
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[j++])));
            if (word.size() >= 3 && std::find(asking.begin(), asking.end(), word) == asking.end()) words.push_back(std::move(word));
        } else {
            j = i + 1;
        }
        i = j;
    }
}

// Whether `second` may ask `first` again, by what each writes, before either is
// read: it shares a number or a word with it, and a part after a bare sentence's
// end writes no number the first does not ("He seems nice." after the question
// shares nothing; "Count the primes under 50." after "below 100" writes 50).
bool restating_may_say_again(std::string_view first, std::string_view second, bool said_again) {
    // What is said again is the sentence just before ("Hello all. Is 97 prime? I mean, is 97 prime?").
    first = first.substr(restating_last_sentence_at(first));
    std::vector<std::string_view> first_numbers, second_numbers;
    std::vector<std::string> first_words, second_words;
    restating_pieces(first, first_numbers, first_words);
    restating_pieces(second, second_numbers, second_words);
    const auto in = [](const auto& list, const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); };
    bool shares = false;
    for (std::string_view n : second_numbers) {
        if (in(first_numbers, n)) shares = true;
        else if (!said_again) return false;
    }
    for (const std::string& w : second_words) shares = shares || in(first_words, w);
    return shares;
}

// The cut whose second part begins at `rest` (the joining words and the part
// after them), the first part being `first`; none where nothing is asked after.
std::optional<RestatementCut> restating_cut(std::string_view q, std::string_view first, size_t rest) {
    RestatementCut cut;
    cut.first = trim_white_space(first);
    std::string_view second = trim_white_space(q.substr(rest));
    const char* joining_begin = second.data();
    if (!second.empty() && second.front() == '(' && second.back() == ')') {
        cut.closing = second.substr(second.size() - 1);
        second = trim_white_space(second.substr(1, second.size() - 2));
    }
    if (!second.empty() && (second.front() == ',' || second.front() == ';')) second = trim_white_space(second.substr(1));
    if (const size_t word = restating_word_at(second)) {
        cut.said_again = true;
        second.remove_prefix(word);
        while (!second.empty() && (restating_blank(second.front()) || second.front() == ',' || second.front() == ':'))
            second.remove_prefix(1);
    }
    second = trim_white_space(second);
    // A question says itself again in a sentence; what follows it ("Thanks!") is read with the first part.
    if (cut.closing.empty()) {
        const size_t end = restating_first_sentence_end(second);
        cut.rest = trim_white_space(second.substr(end));
        second = trim_white_space(second.substr(0, end));
    }
    // What follows is a word beside the question ("Thanks!"), one sentence that asks nothing and
    // writes no number; a part that goes on asking is no question said again. The marks are looked
    // for first: in a story's early sentences they end the test at once.
    if (cut.rest.find_first_of("?0123456789") != std::string_view::npos ||
        restating_first_sentence_end(cut.rest) != cut.rest.size())
        return std::nullopt;
    if (cut.first.empty() || second.empty() || !restating_may_say_again(cut.first, second, cut.said_again))
        return std::nullopt;
    cut.joining = trim_white_space(std::string_view(joining_begin, static_cast<size_t>(second.data() - joining_begin)));
    cut.second = second;
    return cut;
}

// The reply's account, an empty array where it has none.
JsonValue restating_account(const JsonValue& reply) {
    const JsonValue* account = reply.find("account");
    return account && account->is_array() ? *account : JsonValue::array();
}

JsonValue restating_span(std::string_view text, std::string_view role) {
    JsonValue span = JsonValue::object();
    span.set("text", JsonValue::string(std::string(text)));
    span.set("role", JsonValue::string(std::string(role)));
    return span;
}

// The whole question's account: the first part's, the joining words claimed as
// a restatement, the second part's, and the bracket that closes it.
JsonValue restating_joined_account(const JsonValue& first, const JsonValue& second, const RestatementCut& cut) {
    // The first part's spans stand before the joining words up to its own end, and after the
    // sentence said again where they are of what follows it.
    const std::string read = ask_restated_first_text(cut);
    const JsonValue asked = restating_account(first);
    JsonValue account = JsonValue::array();
    JsonValue after = JsonValue::array();
    size_t from = 0;
    for (const JsonValue& span : asked.items()) {
        const std::string text = ask_reply_text(span, "text");
        const size_t at = read.find(text, from);
        if (at != std::string::npos) from = at + text.size();
        (at != std::string::npos && at >= cut.first.size() ? after : account).push_back(span);
    }
    if (!cut.joining.empty()) account.push_back(restating_span(cut.joining, "restatement"));
    const JsonValue said_again = restating_account(second);
    for (const JsonValue& span : said_again.items()) account.push_back(span);
    if (!cut.closing.empty()) account.push_back(restating_span(cut.closing, "typography"));
    for (const JsonValue& span : after.items()) account.push_back(span);
    return account;
}

// Both parts' texts left aside, the first's first.
JsonValue restating_left_aside(const JsonValue& first, const JsonValue& second) {
    JsonValue out = JsonValue::array();
    for (const JsonValue* reply : {&first, &second})
        if (const JsonValue* aside = reply->find("left_aside"); aside && aside->is_array())
            for (const JsonValue& text : aside->items()) out.push_back(text);
    return out;
}

const JsonValue& restating_member(const JsonValue& reply, std::string_view key) {
    static const JsonValue none;
    const JsonValue* v = reply.find(key);
    return v ? *v : none;
}

// The lower-case text of a span.
std::string restating_lower(const JsonValue& span) { return ask_lower(ask_reply_text(span, "text")); }

// The second part asks again what the first answers and writes nothing of its
// own: no value, no condition, no word read by no step, and no name the first
// does not say; it names the result or the capability ("Count triangles in
// it." after the graph's question; "Answer in binary." after "Convert 255 into
// hex." names another base).
bool restating_without_values(const JsonValue& first, const JsonValue& second) {
    const JsonValue* inputs = second.find("inputs");
    if (!inputs || !inputs->is_object() || !inputs->members().empty()) return false;
    std::vector<std::string> named;
    const JsonValue first_account = restating_account(first);
    for (const JsonValue& span : first_account.items()) {
        const std::string role = ask_reply_text(span, "role");
        if (role == "result" || role == "capability") named.push_back(restating_lower(span));
    }
    bool names = false;
    const JsonValue account = restating_account(second);
    for (const JsonValue& span : account.items()) {
        const std::string role = ask_reply_text(span, "role");
        if (role == "result" || role == "capability") {
            if (std::find(named.begin(), named.end(), restating_lower(span)) == named.end()) return false;
            names = true;
        } else if (role != "asking" && role != "end" && role != "typography") {
            return false;
        }
    }
    return names;
}

// Whether a part's account names what it asks: a result or the capability.
bool restating_names_asked(const JsonValue& reply) {
    const JsonValue account = restating_account(reply);
    return std::any_of(account.items().begin(), account.items().end(), [](const JsonValue& span) {
        const std::string role = ask_reply_text(span, "role");
        return role == "result" || role == "capability";
    });
}

// Whether the result `target` of a solved reply is a yes or a no.
bool restating_yes_or_no(const JsonValue& reply, const std::string& target) {
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    if (!values || !values->is_array()) return false;
    for (const JsonValue& row : values->items())
        if (row.is_array() && row.items().size() >= 2 && row.items()[0].is_string() && row.items()[0].as_string() == target)
            return row.items()[1].is_bool();
    return false;
}

// Two parts ask for the same result where neither names one, or only one does,
// or both name the same.
bool restating_same_result(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() || first == second;
}

}  // namespace

std::vector<RestatementCut> ask_restatement_cuts(std::string_view question) {
    std::vector<RestatementCut> cuts;
    const std::string_view q = trim_white_space(question);
    const auto add = [&](std::optional<RestatementCut> cut) {
        // A sentence's end before a bracket and the bracket itself cut the question alike.
        if (cut && cuts.size() < ASK_RESTATEMENT_CUTS && (cuts.empty() || cuts.back().first != cut->first))
            cuts.push_back(*cut);
    };
    int depth = 0;
    for (size_t i = 0; i < q.size() && cuts.size() < ASK_RESTATEMENT_CUTS; ++i) {
        const char c = q[i];
        if (c == '(' || c == '[' || c == '{') {
            // A bracket that holds the rest of the question ("... 180. (In other words, ...)").
            if (c == '(' && depth == 0 && i > 0 && restating_blank(q[i - 1]) && q.back() == ')') {
                int inner = 0;
                size_t close = q.size();
                for (size_t k = i; k < q.size(); ++k) {
                    if (q[k] == '(') ++inner;
                    else if (q[k] == ')' && --inner == 0) {
                        close = k;
                        break;
                    }
                }
                if (close == q.size() - 1) {
                    add(restating_cut(q, q.substr(0, i), i));
                    break;
                }
            }
            ++depth;
            continue;
        }
        if (c == ')' || c == ']' || c == '}') {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth != 0) continue;
        const bool blank_after = i + 1 < q.size() && restating_blank(q[i + 1]);
        if ((c == '?' || c == '!' || (c == '.' && !restating_abbreviation_end(q, i))) && blank_after) {
            add(restating_cut(q, q.substr(0, i + 1), i + 1));
        } else if ((c == ',' || c == ';') && blank_after) {
            const std::string_view after = trim_white_space(q.substr(i + 1));
            if (const size_t word = restating_word_at(after)) {
                add(restating_cut(q, q.substr(0, i), i));
                i = static_cast<size_t>(after.data() - q.data()) + word - 1;  // "or in other words" cuts once
            }
        } else if (restating_blank(c) && i > 0 && !restating_blank(q[i - 1]) && q[i - 1] != ',' && q[i - 1] != ';') {
            // "gcd(20, 28) or in other words the gcd of 20 and 28": words that say so, no comma before.
            const std::string_view after = q.substr(i + 1);
            const size_t word = restating_word_at(after);
            if (word && after.substr(0, word) != "or" && after.substr(0, word) != "Or") {
                add(restating_cut(q, q.substr(0, i), i));
                i += word;  // "or in other words" cuts once
            }
        }
    }
    return cuts;
}

std::string ask_restated_first_text(const RestatementCut& cut) {
    std::string text(cut.first);
    if (!cut.rest.empty()) text += " " + std::string(cut.rest);
    return text;
}

bool ask_may_say_again(const JsonValue& second) {
    const std::string outcome = ask_reply_text(second, "outcome");
    if (outcome == SOLVED) return true;
    if (outcome != NEEDS_INPUT) return false;
    const JsonValue* inputs = second.find("inputs");
    if (!inputs || !inputs->is_object() || !inputs->members().empty()) return false;
    const JsonValue account = restating_account(second);
    return std::none_of(account.items().begin(), account.items().end(), [](const JsonValue& span) {
        const std::string role = ask_reply_text(span, "role");
        return role != "result" && role != "capability" && role != "asking" && role != "end" && role != "typography";
    });
}

bool ask_first_part_may_answer(const JsonValue& second) {
    if (ask_reply_text(second, "outcome") != NEEDS_INPUT) return true;
    const JsonValue account = restating_account(second);
    return std::any_of(account.items().begin(), account.items().end(), [](const JsonValue& span) {
        const std::string role = ask_reply_text(span, "role");
        return role == "result" || role == "capability";
    });
}

std::optional<JsonValue> ask_restated_reply(const JsonValue& first, const JsonValue& second, const RestatementCut& cut) {
    if (ask_reply_text(first, "outcome") != SOLVED || ask_reply_text(second, "capability") != ask_reply_text(first, "capability"))
        return std::nullopt;
    const std::string asked_first = ask_reply_text(first, "target");
    const std::string asked_second = ask_reply_text(second, "target");
    if (!restating_same_result(asked_first, asked_second)) return std::nullopt;
    // The part that names the result asked answers for both ("What is 10 choose 3? In other words, C(10, 3).").
    const JsonValue* answering = &first;
    if (ask_reply_text(second, "outcome") == SOLVED) {
        const JsonValue* a = first.find("answer");
        const JsonValue* b = second.find("answer");
        if (!a || !b || restating_member(first, "inputs") != restating_member(second, "inputs") ||
            restating_member(*a, "values") != restating_member(*b, "values"))
            return std::nullopt;
        // A yes or no named by one part is asked again only by a part that names it too: a part
        // asking by a word no step reads as a result may ask its opposite ("Is 97 prime? In
        // other words, is 97 composite?").
        if (asked_first.empty() != asked_second.empty() &&
            restating_yes_or_no(first, asked_first.empty() ? asked_second : asked_first) &&
            (!restating_names_asked(first) || !restating_names_asked(second)))
            return std::nullopt;
        if (asked_first.empty()) answering = &second;
    } else if (ask_reply_text(second, "outcome") != NEEDS_INPUT || !restating_without_values(first, second) ||
               (asked_first.empty() && !asked_second.empty())) {
        return std::nullopt;
    }
    JsonValue reply = *answering;
    reply.set("left_aside", restating_left_aside(first, second));
    reply.set("account", restating_joined_account(first, second, cut));
    return reply;
}

std::optional<JsonValue> ask_restated_differently(const JsonValue& whole, const JsonValue& first, const JsonValue& second,
                                                  const RestatementCut& cut) {
    if (!cut.said_again || ask_reply_text(whole, "outcome") != NEEDS_INPUT || ask_reply_text(first, "outcome") != SOLVED ||
        ask_reply_text(second, "outcome") != SOLVED)
        return std::nullopt;
    const std::string capability = ask_reply_text(first, "capability");
    if (capability.empty() || ask_reply_text(second, "capability") != capability ||
        ask_reply_text(whole, "capability") != capability)
        return std::nullopt;
    const JsonValue& a = restating_member(first, "inputs");
    const JsonValue& b = restating_member(second, "inputs");
    if (!a.is_object() || !b.is_object()) return std::nullopt;
    // What differs: a value, or (the values the same) the result asked.
    JsonValue kept = JsonValue::object();
    JsonValue needs = JsonValue::array();
    // Kept only where both parts write it: a value taken by convention ("from_base" 10) is no value given.
    const auto written = [](const JsonValue& reply, const std::string& name) {
        const JsonValue account = restating_account(reply);
        return std::any_of(account.items().begin(), account.items().end(), [&](const JsonValue& span) {
            return ask_reply_text(span, "role") == "value" && ask_reply_text(span, "input") == name;
        });
    };
    for (const auto& [name, value] : a.members()) {
        if (const JsonValue* other = b.find(name); other && *other == value && written(first, name) && written(second, name))
            kept.set(name, value);
        else needs.push_back(JsonValue::string(name));
    }
    const bool values_differ = !needs.items().empty() || b.members().size() != a.members().size();
    if (!values_differ && restating_same_result(ask_reply_text(first, "target"), ask_reply_text(second, "target")))
        return std::nullopt;
    const std::string name = ask_reply_text(first, "name");
    JsonValue reply = JsonValue::object();
    for (const auto& [key, value] : first.members()) {
        if (key == "answer") continue;
        if (key == "outcome") reply.set(key, JsonValue::string(std::string(NEEDS_INPUT)));
        else if (key == "message")
            reply.set(key, JsonValue::string("This looks like " + name + ", but '" + std::string(cut.first) + "' and '" +
                                             std::string(cut.second) + "' ask it " +
                                             (values_differ ? "of different values" : "for different results") +
                                             "; say which one is meant. Check the inputs and solve it from the form."));
        else if (key == "inputs") reply.set(key, kept);
        else if (key == "request") {
            JsonValue request = value;
            if (request.is_object()) request.set("inputs", kept);
            reply.set(key, std::move(request));
        } else reply.set(key, value);
    }
    reply.set("needs", std::move(needs));
    reply.set("left_aside", restating_left_aside(first, second));
    // The account claims what the form holds: a value the form does not keep is claimed by no input.
    JsonValue account = JsonValue::array();
    const JsonValue joined = restating_joined_account(first, second, cut);
    for (const JsonValue& span : joined.items()) {
        if (ask_reply_text(span, "role") == "value" && !kept.find(ask_reply_text(span, "input")))
            account.push_back(restating_span(ask_reply_text(span, "text"), "unclaimed"));
        else
            account.push_back(span);
    }
    reply.set("account", std::move(account));
    return reply;
}

}  // namespace wy
