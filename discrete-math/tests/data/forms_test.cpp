// Documented forms: a SOLVED form names a procedure and states values for its
// inputs, and each of its checks changes exactly one of them, or every input
// written in one number tuple (that is how the question matcher proves which
// words are slots); every other form carries only its question and outcome.
// The descriptor's question is the form of its worked example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

bool is_integer(const JsonValue& v) {
    if (!v.is_number()) return false;
    const std::string& t = v.number_text();
    return t.find_first_of(".eE") == std::string::npos;
}

// Whether a documented value has the JSON shape the input's type reads.
bool fits(const JsonValue& decl, const JsonValue& v) {
    const std::string type = text(at(decl, "type"));
    if (type == "integer") return is_integer(v);
    if (type == "vector") {
        if (!v.is_array()) return false;
        for (const JsonValue& x : v.items())
            if (!x.is_number()) return false;
        return true;
    }
    if (type == "boolean") return v.is_bool();
    if (type == "edges") return v.is_array();
    return v.is_string();  // text and choice
}

// A documented value as the worked example writes it.
std::string example_text(const JsonValue& v) {
    if (v.is_number()) return v.number_text();
    if (v.is_bool()) return v.as_bool() ? "true" : "false";
    if (!v.is_array()) return text(v);
    std::string out;
    for (const JsonValue& x : v.items()) out += (out.empty() ? "" : ", ") + example_text(x);
    return out;
}

// An edge list as the worked example writes it: "A-B, A-C", whether the example
// says "A-B", "A->B" or "A B" (all read alike by the engine).
bool is_edge_list(const JsonValue& v) { return v.is_array() && !v.items().empty() && v.items()[0].is_array(); }
std::string edge_list_text(const JsonValue& v) {
    std::string out;
    for (const JsonValue& e : v.items()) {
        std::string edge;
        for (const JsonValue& end : e.items()) edge += (edge.empty() ? "" : "-") + example_text(end);
        out += (out.empty() ? "" : ", ") + edge;
    }
    return out;
}
std::string normal_edge_text(const std::string& example) {
    std::string out, piece;
    auto flush = [&] {
        size_t a = piece.find_first_not_of(' '), b = piece.find_last_not_of(' ');
        std::string t = a == std::string::npos ? "" : piece.substr(a, b - a + 1);
        for (size_t at; (at = t.find("->")) != std::string::npos;) t.replace(at, 2, "-");
        for (char& c : t)
            if (c == ' ') c = '-';
        out += (out.empty() ? "" : ", ") + t;
        piece.clear();
    };
    for (char c : example) {
        if (c == ',') flush();
        else piece += c;
    }
    flush();
    return out;
}

std::set<std::string> names(const JsonValue& object) {
    std::set<std::string> out;
    if (object.is_object())
        for (const auto& [k, v] : object.members()) out.insert(k);
    return out;
}

TEST(Forms, SolvedFormsStateDeclaredInputs) {
    const auto procs = procedures();
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        if (text(at(f, "outcome")) != "SOLVED") continue;
        std::string q = text(at(f, "q")), key = text(at(f, "key"));
        ASSERT_TRUE(procs.count(key)) << q << ": no procedure " << key;
        const JsonValue& inputs = at(f, "inputs");
        ASSERT_TRUE(inputs.is_object()) << q;
        std::set<std::string> declared;
        for (const JsonValue& decl : items(at(*procs.at(key), "inputs"))) {
            std::string sym = text(at(decl, "symbol"));
            declared.insert(sym);
            const JsonValue* v = inputs.find(sym);
            if (!v) {
                EXPECT_TRUE(at(decl, "required").is_bool() && !at(decl, "required").as_bool()) << q << ": no " << sym;
                continue;
            }
            EXPECT_TRUE(fits(decl, *v)) << q << ": " << sym << " = " << json_write(*v);
        }
        for (const std::string& sym : names(inputs)) EXPECT_TRUE(declared.count(sym)) << q << ": " << sym;
    }
}

// The numbers a question writes, as values ("x ≡ 2 (mod 5)" gives 2 and 5; a
// sign is not read, so -3 gives 3).
std::set<double> written_numbers(const std::string& q) {
    std::set<double> out;
    for (size_t i = 0; i < q.size();) {
        if (!std::isdigit(static_cast<unsigned char>(q[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < q.size() && (std::isdigit(static_cast<unsigned char>(q[end])) ||
                                  (q[end] == '.' && end + 1 < q.size() && std::isdigit(static_cast<unsigned char>(q[end + 1])))))
            ++end;
        out.insert(std::stod(q.substr(i, end - i)));
        i = end;
    }
    return out;
}

// A list the question writes number by number is read element by element, and
// an element the question does not write is answered as documented: every
// documented list element must stand in the question (of the form and of each
// check), or a question with other numbers gets values it never stated.
TEST(Forms, DocumentedListsAreWrittenInTheQuestion) {
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        if (text(at(f, "outcome")) != "SOLVED") continue;
        std::vector<const JsonValue*> stated = {&f};
        if (const JsonValue* checks = f.find("checks"))
            for (const JsonValue& c : items(*checks)) stated.push_back(&c);
        for (const JsonValue* s : stated) {
            const std::string q = text(at(*s, "q"));
            const std::set<double> written = written_numbers(q);
            for (const auto& [name, value] : at(*s, "inputs").members()) {
                if (!value.is_array()) continue;
                for (const JsonValue& x : value.items()) {
                    if (x.is_number()) {
                        EXPECT_TRUE(written.count(std::fabs(std::stod(x.number_text()))))
                            << q << ": " << name << " holds " << x.number_text();
                    }
                }
            }
        }
    }
}

// The numbers of the tuple "(a, b, ...)" of a question that holds the character
// at `at`; empty when no tuple of at least two numbers holds it.
std::vector<std::string> tuple_numbers(const std::string& q, size_t at) {
    size_t open = q.rfind('(', at), close = q.find(')', at);
    if (open == std::string::npos || close == std::string::npos || q.find_first_of("()", open + 1) != close) return {};
    std::vector<std::string> out;
    std::stringstream pieces(q.substr(open + 1, close - open - 1));
    for (std::string piece; std::getline(pieces, piece, ',');) {
        size_t a = piece.find_first_not_of(' '), b = piece.find_last_not_of(' ');
        if (a == std::string::npos) return {};
        piece = piece.substr(a, b - a + 1);
        if (piece.find_first_not_of("+-0123456789") != std::string::npos) return {};
        out.push_back(piece);
    }
    return out.size() >= 2 ? out : std::vector<std::string>{};
}

// Whether the two questions differ only inside one number tuple, which the
// second writes with these numbers ("C(14, 6)" against "C(15, 7)").
bool differ_in_one_tuple(const std::string& q, const std::string& cq, const std::vector<std::string>& numbers) {
    size_t first = 0;
    while (first < q.size() && first < cq.size() && q[first] == cq[first]) ++first;
    size_t tail = 0;
    while (tail < q.size() - first && tail < cq.size() - first && q[q.size() - 1 - tail] == cq[cq.size() - 1 - tail])
        ++tail;
    std::vector<std::string> before = tuple_numbers(q, first), after = tuple_numbers(cq, first);
    if (before.empty() || before.size() != after.size()) return false;
    // The tuple closes at or after the last differing character of both questions.
    if (cq.find(')', first) < cq.size() - tail || q.find(')', first) < q.size() - tail) return false;
    for (const std::string& n : numbers)
        if (std::find(after.begin(), after.end(), n) == after.end()) return false;
    return true;
}

TEST(Forms, EachCheckChangesOneInput) {
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        if (text(at(f, "outcome")) != "SOLVED") continue;
        std::string q = text(at(f, "q"));
        ASSERT_TRUE(at(f, "checks").is_array()) << q;
        for (const JsonValue& c : items(at(f, "checks"))) {
            std::string cq = text(at(c, "q"));
            EXPECT_FALSE(cq.empty()) << q;
            EXPECT_NE(cq, q);
            const JsonValue& ci = at(c, "inputs");
            ASSERT_EQ(names(ci), names(at(f, "inputs"))) << cq;
            std::vector<std::string> changed;  // the changed inputs' new values
            for (const auto& [sym, v] : ci.members())
                if (!(v == at(at(f, "inputs"), sym))) changed.push_back(v.is_number() ? v.number_text() : json_write(v));
            // Several inputs change together only where one tuple holds them all: the
            // matcher proves a tuple's slots by a check that changes exactly its numbers.
            if (changed.size() > 1) EXPECT_TRUE(differ_in_one_tuple(q, cq, changed)) << cq;
            else EXPECT_EQ(changed.size(), 1u) << cq;
        }
    }
}

// Two changed inputs pass only as the numbers of the one tuple the check rewrites.
TEST(Forms, SeveralChangedInputsSitInOneTuple) {
    struct Case {
        const char* form;
        const char* check;
        std::vector<std::string> numbers;
        bool passes;
    };
    const Case cases[] = {
        {"C(14, 6)", "C(15, 7)", {"15", "7"}, true},
        {"Compute S(9, 4).", "Compute S(10, 5).", {"10", "5"}, true},
        {"C(14, 6)", "C(15, 7)", {"15", "8"}, false},                          // a value the tuple does not hold
        {"choose 6 from 14", "choose 7 from 15", {"7", "15"}, false},          // two words, no tuple
        {"from (0, 0) to (6, 2)", "from (1, 0) to (7, 2)", {"1", "7"}, false},  // two tuples
        {"C(14, 6) or C(2, 1)", "C(15, 7) or C(2, 2)", {"15", "7"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(differ_in_one_tuple(c.form, c.check, c.numbers), c.passes) << c.check;
}

TEST(Forms, OtherFormsCarryOnlyQuestionAndOutcome) {
    const std::set<std::string> outcomes = {"INVALID_INPUT", "NEEDS_INPUT", "OUT_OF_SCOPE", "UNRECOGNIZED_FORMAT"};
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        std::string outcome = text(at(f, "outcome"));
        if (outcome == "SOLVED") continue;
        EXPECT_TRUE(outcomes.count(outcome)) << json_write(f);
        EXPECT_EQ(names(f), (std::set<std::string>{"q", "outcome"})) << json_write(f);
    }
}

TEST(Forms, EveryFormIsADocumentedQuestion) {
    const auto procs = procedures();
    std::map<std::string, std::string> question_owner;  // question -> procedure key
    for (const auto& [key, p] : procs)
        for (const JsonValue& q : items(at(*p, "questions"))) question_owner[text(q)] = key;
    std::set<std::string> seen;
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        std::string q = text(at(f, "q")), outcome = text(at(f, "outcome"));
        EXPECT_TRUE(seen.insert(q).second) << "repeated form " << q;
        // Forms about the model as a whole (no reading, out of scope) belong to no capability.
        if (outcome != "SOLVED" && outcome != "INVALID_INPUT") continue;
        EXPECT_TRUE(question_owner.count(q)) << q << " is in no procedure's questions";
        if (outcome == "SOLVED") {
            EXPECT_EQ(question_owner[q], text(at(f, "key"))) << q;
        }
    }
}

TEST(Forms, DescriptorQuestionStatesTheWorkedExample) {
    for (const auto& [key, rec] : at(descriptor(), "caps").members()) {
        std::string question = text(at(rec, "question"));
        const JsonValue* form = nullptr;
        for (const JsonValue& f : items(at(pack(), "forms")))
            if (text(at(f, "q")) == question && text(at(f, "key")) == key) form = &f;
        ASSERT_NE(form, nullptr) << key << ": no SOLVED form for " << question;
        std::map<std::string, std::string> stated, example;
        std::set<std::string> edge_inputs;
        for (const auto& [sym, v] : at(*form, "inputs").members()) {
            stated[sym] = is_edge_list(v) ? edge_list_text(v) : example_text(v);
            if (is_edge_list(v)) edge_inputs.insert(sym);
        }
        for (const auto& [sym, pair] : at(rec, "example").members()) {
            std::string written = items(pair).empty() ? "" : text(pair.items()[0]);
            example[sym] = edge_inputs.count(sym) ? normal_edge_text(written) : written;
        }
        EXPECT_EQ(stated, example) << key;
    }
}

}  // namespace
}  // namespace wy::dm_data_test
