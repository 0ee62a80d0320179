#include "ask/reply/form_account.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"

namespace wy {

namespace {

// "n, k" -> {"n", "k"}: a span read for two inputs at once names both.
std::vector<std::string> form_account_inputs(const std::string& names) {
    std::vector<std::string> out;
    for (size_t from = 0; from <= names.size();) {
        const size_t comma = names.find(", ", from);
        out.push_back(names.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    return out;
}

std::optional<int64_t> form_account_integer(std::string_view text) {
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Whether the form holds for `input` the value a span claims for it. A number
// the span writes in bare digits is the form's value or the one next to it
// (a bound: "less than 31" holds 30); any other span (words, marks, lists)
// stands for what its step read.
bool form_account_holds(const JsonValue& inputs, const std::string& input, const std::string& text) {
    const JsonValue* value = inputs.find(input);
    if (!value) return false;
    const std::optional<int64_t> written = form_account_integer(text);
    if (!written || !value->is_number()) return true;
    const std::optional<int64_t> held = form_account_integer(value->number_text());
    return !held || (*written >= *held ? *written - *held : *held - *written) <= 1;
}

bool form_account_digit(char c) { return c >= '0' && c <= '9'; }
bool form_account_letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '^' || c == '.'; }

// The bytes [first, last) of `text` from its first to its last number written
// alone (not glued to a letter or a power: "x1", "^2") that `own` does not
// call the wording's own.
template <class Own>
std::optional<std::pair<size_t, size_t>> form_account_numbers(const std::string& text, const Own& own) {
    std::optional<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < text.size();) {
        if (!form_account_digit(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && form_account_digit(text[j])) ++j;
        // A point between digits is the number's own ("17.5"); one after them ends a sentence.
        if (j + 1 < text.size() && text[j] == '.' && form_account_digit(text[j + 1]))
            for (++j; j < text.size() && form_account_digit(text[j]);) ++j;
        const bool alone = (i == 0 || !form_account_letter(text[i - 1])) && (j == text.size() || !form_account_letter(text[j]) ||
                                                                             (text[j] == '.' && (j + 1 == text.size() || text[j + 1] == ' ')));
        if (alone && !own(i, j)) out = out ? std::make_pair(out->first, j) : std::make_pair(i, j);
        i = j;
    }
    return out;
}

// ASCII letters lower-cased only: the documented texts are searched for every span that writes a
// number, and a full Unicode mapping of each would cost more than the question.
std::string form_account_folded(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether a documented question or template of the capability writes `text`
// as a stretch of words ("from 1 to" of "integers from 1 to 1000"), where a
// number in it is the wording's own, not one the question gives.
bool form_account_documented(const Procedure* procedure, const std::string& text) {
    if (!procedure) return false;
    const std::string folded = form_account_folded(text);
    const auto writes = [&](const std::string& documented) { return ask_writes_whole(form_account_folded(documented), folded); };
    return std::any_of(procedure->questions.begin(), procedure->questions.end(), writes) ||
           std::any_of(procedure->templates.begin(), procedure->templates.end(), writes);
}

JsonValue form_account_span(std::string text, std::string_view role) {
    JsonValue span = JsonValue::object();
    span.set("text", JsonValue::string(std::move(text)));
    span.set("role", JsonValue::string(std::string(role)));
    return span;
}

std::string form_account_trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

void ask_account_as_the_form(const ModelPack& pack, JsonValue& reply) {
    const JsonValue* outcome = reply.find("outcome");
    const JsonValue* account = reply.find("account");
    const JsonValue* inputs = reply.find("inputs");
    if (!outcome || !outcome->is_string() || outcome->as_string() != NEEDS_INPUT || !account || !account->is_array() || !inputs ||
        !inputs->is_object())
        return;
    const JsonValue* capability = reply.find("capability");
    const Procedure* procedure =
        capability && capability->is_string() ? pack_find_procedure(pack.procedures, capability->as_string()) : nullptr;
    JsonValue changed = JsonValue::array();
    bool any = false;
    for (const JsonValue& span : account->items()) {
        const JsonValue* role = span.find("role");
        const JsonValue* input = span.find("input");
        const JsonValue* text = span.find("text");
        if (!role || !role->is_string() || !text || !text->is_string()) {
            changed.push_back(span);
            continue;
        }
        // A value's span names only the inputs whose value the form holds; one that names none was read
        // but is no input's value now.
        if (role->as_string() == "value" && input && input->is_string()) {
            std::string held;
            for (const std::string& name : form_account_inputs(input->as_string()))
                if (form_account_holds(*inputs, name, text->as_string())) held += (held.empty() ? "" : ", ") + name;
            if (held == input->as_string()) {
                changed.push_back(span);
                continue;
            }
            any = true;
            if (held.empty()) {
                changed.push_back(form_account_span(text->as_string(), "unclaimed"));
            } else {
                JsonValue kept = span;
                kept.set("input", JsonValue::string(held));
                changed.push_back(std::move(kept));
            }
            continue;
        }
        // A number the question gives is no word of asking, unless the documented wording writes it so.
        // The wording writes a number where it writes it after the same sign standing apart ("= 1" of
        // "x^2 - 61y^2 = 1"); after a word or a bracket it may be a value of the documented question's own
        // ("divisible by 2", "[2, 3, 2]").
        const std::string& typed = text->as_string();
        const auto own = [&](size_t first, size_t last) {
            size_t from = first;
            while (from > 0 && typed[from - 1] == ' ') --from;
            const size_t sign_end = from;
            while (from > 0 && typed[from - 1] != ' ') --from;
            const bool sign = from < sign_end && std::none_of(typed.begin() + static_cast<std::ptrdiff_t>(from),
                                                              typed.begin() + static_cast<std::ptrdiff_t>(sign_end),
                                                              [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
            return sign && sign_end < first && form_account_documented(procedure, typed.substr(from, last - from));
        };
        // Most spans of asking write no number: the documented wording is searched only for those that do.
        const auto none = [](size_t, size_t) { return false; };
        const bool words = std::any_of(typed.begin(), typed.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        std::optional<std::pair<size_t, size_t>> numbers =
            role->as_string() == "asking" ? form_account_numbers(typed, none) : std::nullopt;
        if (numbers) numbers = words && form_account_documented(procedure, typed) ? std::nullopt : form_account_numbers(typed, own);
        if (!numbers) {
            changed.push_back(span);
            continue;
        }
        any = true;
        const std::string& t = text->as_string();
        if (std::string before = form_account_trimmed(std::string_view(t).substr(0, numbers->first)); !before.empty())
            changed.push_back(form_account_span(std::move(before), "asking"));
        changed.push_back(form_account_span(t.substr(numbers->first, numbers->second - numbers->first), "unclaimed"));
        if (std::string after = form_account_trimmed(std::string_view(t).substr(numbers->second)); !after.empty())
            changed.push_back(form_account_span(std::move(after), "asking"));
    }
    // A text the form holds that a step read inside a word of asking ("encrypt" of "Caesar-encrypt") is
    // claimed there as its input's value.
    for (const auto& [input_name, value] : inputs->members()) {
        if (!value.is_string() || value.as_string().size() < 2) continue;
        const std::string& name = input_name;
        const auto claims = [&](const JsonValue& span) {
            const JsonValue* input = span.find("input");
            if (!input || !input->is_string()) return false;
            const std::vector<std::string> names = form_account_inputs(input->as_string());
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (std::any_of(changed.items().begin(), changed.items().end(), claims)) continue;
        const std::string wanted = form_account_folded(value.as_string());
        JsonValue claimed = JsonValue::array();
        bool found = false;
        for (const JsonValue& span : changed.items()) {
            const JsonValue* role = span.find("role");
            const std::string text = span.find("text") && span.find("text")->is_string() ? span.find("text")->as_string() : "";
            const std::string folded = form_account_folded(text);
            size_t at = found || !role || !role->is_string() || role->as_string() != "asking" ? std::string::npos : folded.find(wanted);
            for (; at != std::string::npos; at = folded.find(wanted, at + 1)) {
                const size_t end = at + wanted.size();
                if ((at == 0 || !std::isalnum(static_cast<unsigned char>(folded[at - 1]))) &&
                    (end == folded.size() || !std::isalnum(static_cast<unsigned char>(folded[end]))))
                    break;
            }
            if (at == std::string::npos) {
                claimed.push_back(span);
                continue;
            }
            found = true;
            if (std::string before = form_account_trimmed(std::string_view(text).substr(0, at)); !before.empty())
                claimed.push_back(form_account_span(std::move(before), "asking"));
            JsonValue read = form_account_span(text.substr(at, wanted.size()), "value");
            read.set("input", JsonValue::string(name));
            claimed.push_back(std::move(read));
            if (std::string after = form_account_trimmed(std::string_view(text).substr(at + wanted.size())); !after.empty())
                claimed.push_back(form_account_span(std::move(after), "asking"));
        }
        if (!found) continue;
        changed = std::move(claimed);
        any = true;
    }
    if (any) reply.set("account", std::move(changed));
}

}  // namespace wy
