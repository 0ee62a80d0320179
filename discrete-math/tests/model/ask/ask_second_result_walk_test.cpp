// A result of another capability named after the asked one, joined by a word
// that only joins ("What is phi(36) also prime"): the reply may not answer the
// first result as if the second were a word of asking.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

std::string text_of(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    return m && m->is_string() ? m->as_string() : "";
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The words of a text, in small letters: its runs of letters and digits.
std::set<std::string> lowered_words(const std::string& text) {
    std::set<std::string> words;
    std::string w;
    for (char c : lower(text) + " ")
        if (std::isalnum(static_cast<unsigned char>(c))) w += c;
        else if (!w.empty()) words.insert(w), w.clear();
    return words;
}

// Every word a capability is named by whole: its name's, its key's, its results' symbols' and
// its one-word keywords ("prime" is the primality test's, though the totient speaks of primes).
std::set<std::string> own_words(const Procedure& p) {
    std::string all = p.name + " " + p.key + " " + p.primary;
    for (const std::string& k : p.keywords)
        if (k.find(' ') == std::string::npos) all += " " + k;
    for (const OutputDecl& o : p.outputs) all += " " + o.symbol;
    return lowered_words(all);
}

// Every word of a capability's keywords and results' meanings: what its texts speak of.
std::set<std::string> spoken_words(const Procedure& p) {
    std::string all;
    for (const std::string& k : p.keywords) all += " " + k;
    for (const OutputDecl& o : p.outputs) all += " " + o.meaning;
    return lowered_words(all);
}

// The account span that holds the byte at `at`, its role; empty where none does.
std::string role_at(const JsonValue& reply, const std::string& q, size_t at) {
    const JsonValue* account = reply.find("account");
    if (!account || !account->is_array()) return "";
    size_t from = 0;
    for (const JsonValue& span : account->items()) {
        const std::string t = text_of(span, "text");
        const size_t found = q.find(t, from);
        if (found == std::string::npos) continue;
        if (found <= at && at < found + t.size()) return text_of(span, "role");
        from = found + t.size();
    }
    return "";
}

TEST(AskSecondResult, ResultOfAnotherCapabilityAfterTheAskedOneAsks) {
    const std::vector<std::string> questions = {
        "What is phi(36) also prime", "What is phi(36) also prime?", "Is phi(36) also prime?",
        "What is phi(36) ok prime", "What is phi(36) then prime", "What is phi(36) plus prime",
        "What is phi(36) too prime", "What is phi(36) and then prime", "Compute gcd(20, 28) also prime",
        "Compute gcd(20, 28) as well as the totient",
        // Set apart by marks only, one or a run of them, past a sentence end or not.
        "Carmichael function of 15. ; the totient", "Reduced totient function of 15. ; the totient",
        "Carmichael function of 15; the totient", "Carmichael function of 15. the totient",
        "Carmichael function of 15 \u2014 the totient", "Carmichael function of 15. also the totient",
        "Find lambda(36). also, the totient", "Fibonacci number F(10). ; the Lucas number",
        "Compute gcd(12, 18); the lcm"};
    for (const std::string& q : questions) {
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_NE(text_of(r, "outcome"), "SOLVED") << q << " -> " << json_write(r);
    }
}

// A tail that names nothing, after the same marks, leaves the question answered as asked.
TEST(AskSecondResult, TailNamingNoResultStillAnswers) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Carmichael function of 15. Thanks.", "carmichael_lambda"},
        {"Carmichael function of 15. ;)", "carmichael_lambda"},
        {"Carmichael function of 15 \u2014 please", "carmichael_lambda"},
        {"Carmichael function of 15; thanks", "carmichael_lambda"},
        {"Compute gcd(12, 18). the gcd", "gcd_lcm"},
    };
    for (const auto& [q, key] : cases) {
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << q << " -> " << json_write(r);
        EXPECT_EQ(text_of(r, "capability"), key) << q;
    }
}

TEST(AskSecondResult, NoDocumentedQuestionAnswersTheFirstOfTwoResults) {
    const ModelPack& pack = dm_model();
    // One-word keywords of each capability: the names a result is asked by.
    std::vector<std::pair<std::string, std::string>> result_words;  // (capability key, word)
    for (const Procedure& p : pack.procedures)
        for (const std::string& k : p.keywords)
            if (k.find(' ') == std::string::npos && k.size() > 3) result_words.emplace_back(p.key, lower(k));
    ASSERT_FALSE(result_words.empty());
    const std::vector<std::string> joiners = {"also", "plus", "too", "and then", "as well as", "then", "ok"};
    std::vector<const JsonValue*> solved;
    for (const JsonValue& f : pack.forms)
        if (text_of(f, "outcome") == "SOLVED" && !text_of(f, "q").empty()) solved.push_back(&f);
    std::mt19937 rng(3131);
    std::shuffle(solved.begin(), solved.end(), rng);
    if (solved.size() > 1500) solved.resize(1500);
    for (const JsonValue* f : solved) {
        const std::string key = text_of(*f, "key");
        const auto p = std::find_if(pack.procedures.begin(), pack.procedures.end(), [&](const Procedure& q) { return q.key == key; });
        ASSERT_NE(p, pack.procedures.end()) << key;
        std::set<std::string> own = own_words(*p);
        // A word the question writes already restates what it asks: no second result.
        std::string w;
        for (char c : lower(text_of(*f, "q")) + " ")
            if (std::isalnum(static_cast<unsigned char>(c))) w += c;
            else if (!w.empty()) own.insert(w), w.clear();
        // ... in any number or spelling ("primes" after "prime numbers", "colors" after "coloured").
        for (const std::string& o : std::set<std::string>(own)) {
            own.insert(o + "s");
            if (o.rfind("colour", 0) == 0) own.insert("color" + o.substr(6));
        }
        // Half the time another capability's word that this one's texts speak of too ("prime" of the
        // totient's "relatively prime"): the word most easily taken for asking.
        const std::set<std::string> spoken = spoken_words(*p);
        std::vector<std::pair<std::string, std::string>> shared;
        for (const auto& w : result_words)
            if (w.first != key && !own.count(w.second) && spoken.count(w.second)) shared.push_back(w);
        std::pair<std::string, std::string> other;
        if (!shared.empty() && rng() % 2 == 0) other = shared[rng() % shared.size()];
        else do other = result_words[rng() % result_words.size()];
            while (other.first == key || own.count(other.second));
        std::string q = text_of(*f, "q");
        std::string end;
        while (!q.empty() && (q.back() == '?' || q.back() == '.' || q.back() == ' ')) end.insert(end.begin(), q.back()), q.pop_back();
        const std::string asked = q + " " + joiners[rng() % joiners.size()] + " ";
        q = asked + other.second + end;
        const JsonValue r = ask_question(pack, q);
        if (text_of(r, "outcome") != "SOLVED" || text_of(r, "capability") != key) continue;
        // Answered as the first capability: the appended result may not be a word of asking.
        const std::string role = role_at(r, q, asked.size());
        EXPECT_TRUE(role != "asking" && role != "capability" && role != "result")
            << q << " (" << other.first << ") -> " << json_write(r);
    }
}

}  // namespace
}  // namespace wy::dm
