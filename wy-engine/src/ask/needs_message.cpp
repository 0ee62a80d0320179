// The causes of a NEEDS_INPUT reply, most telling first.
#include "ask/needs_message.hpp"

#include <algorithm>

#include "ask/written_numbers.hpp"
#include "text/echo.hpp"

namespace wy {

namespace {

std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

// The question's text, lower-cased and without apostrophes, as a doubt quotes it.
std::string question_text(const QuestionTokens& t) {
    std::string out;
    for (const QuestionToken& tok : t) {
        if (tok.space_before) out += ' ';
        out += tok.kind == TokenKind::WordToken ? ask_without_apostrophes(tok.text) : tok.text;
    }
    return out;
}

// A negation, a word read as another, and what the question asks against
// what the capability gives ("the question asks which Fibonacci number is
// 233") change the question most: they come first.
bool first_of_all(const std::string& doubt) {
    return doubt.rfind("the word '", 0) == 0 || doubt.find("' is read as '") != std::string::npos ||
           doubt.find("' are read as '") != std::string::npos || doubt.rfind("the question asks ", 0) == 0 ||
           doubt.rfind("the question says both ", 0) == 0 || doubt.rfind("the question names base ", 0) == 0;
}

// Whether the doubt quotes words the question writes ("the question says
// 'rounded', ..."), rather than a word of the capability it lacks ("the
// question does not say 'next', ...").
bool quotes_the_question(const std::string& doubt, const std::string& question) {
    const size_t open = doubt.find('\'');
    if (open == std::string::npos) return false;
    const size_t close = doubt.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1) return false;
    std::string quoted = ask_lower(doubt.substr(open + 1, close - open - 1));
    std::erase(quoted, '\'');
    // A long text is quoted by its start ("777…").
    static const std::string ellipsis = "\u2026";
    if (quoted.size() > ellipsis.size() && quoted.ends_with(ellipsis)) quoted.resize(quoted.size() - ellipsis.size());
    std::string spaced = question;
    // The doubt quotes the words as written; the question's tokens may sit closer or farther apart.
    std::erase(quoted, ' ');
    std::erase(spaced, ' ');
    if (ask_char_count(quoted) == 1) return (" " + question + " ").find(" " + quoted + " ") != std::string::npos;
    return spaced.find(quoted) != std::string::npos;
}

bool arithmetic(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken &&
           (t.raw == "+" || t.raw == "-" || t.raw == "*" || t.raw == "/" || t.raw == "^" || t.raw == "\u00D7");
}

// The numbers and lists of the question the reading placed on no input, as
// written: arithmetic on numbers whole ("2^61 - 1"), so that the cause can say so.
struct Unplaced {
    std::vector<std::string> values, expressions;
};

Unplaced unplaced_values(const Reading& reading, const QuestionTokens& t) {
    Unplaced out;
    if (reading.read.size() != t.size()) return out;
    auto value = [&](size_t k) {
        return k < t.size() && (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken);
    };
    for (size_t i = 0; i < t.size(); ++i) {
        if (!value(i) || reading.read[i]) continue;
        size_t end = i + 1;
        while (end + 1 < t.size() && arithmetic(t[end]) && value(end + 1)) end += 2;
        std::string text;
        for (size_t k = i; k < end; ++k) text += (k > i && t[k].space_before ? " " : "") + ask_as_written(t[k]);
        (end > i + 1 ? out.expressions : out.values).push_back(text_echo(text));
        i = end - 1;
    }
    return out;
}

}  // namespace

std::string ask_needs_message(std::string_view name, const Reading& reading, const QuestionTokens& question) {
    const std::string text = question_text(question);
    std::vector<std::string> causes;
    for (const std::string& d : reading.doubt)
        if (first_of_all(d) && (quotes_the_question(d, text) || d.rfind("the question ", 0) == 0)) causes.push_back(d);
    for (const std::string& d : reading.doubt)
        if (!first_of_all(d) && quotes_the_question(d, text)) causes.push_back(d);
    const Unplaced unplaced = reading.unread > 0 ? unplaced_values(reading, question) : Unplaced{};
    for (const std::string& e : unplaced.expressions)
        causes.push_back("'" + e + "' is arithmetic, which this reader does not work out");
    if (!reading.needs.empty()) causes.push_back("the question does not give " + listed(reading.needs));
    if (reading.unread > 0) {
        const std::vector<std::string>& values = unplaced.values;
        if (!values.empty() && values.size() <= 3)
            causes.push_back(values.size() == 1 ? "the value " + values[0] + " has no place here"
                                                : "the values " + listed(values) + " have no place here");
        else if (unplaced.expressions.empty())
            causes.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
    }
    for (const std::string& d : reading.doubt)
        if (!quotes_the_question(d, text) && !(first_of_all(d) && d.rfind("the question ", 0) == 0)) causes.push_back(d);
    // A cause of two clauses ("the question asks how many cycles; this
    // capability gives whether ...") counts as two.
    size_t kept = 0, clauses = 0;
    for (; kept < causes.size(); ++kept) {
        size_t n = 1;
        for (size_t at = causes[kept].find("; "); at != std::string::npos; at = causes[kept].find("; ", at + 2)) ++n;
        if (kept > 0 && clauses + n > ASK_MESSAGE_CAUSES) break;
        clauses += n;
    }
    causes.resize(kept);
    std::string joined;
    for (size_t i = 0; i < causes.size(); ++i) joined += (i ? "; " : "") + causes[i];
    return "This looks like " + std::string(name) + ", but " + joined + ". Check the inputs and solve it from the form.";
}

}  // namespace wy
