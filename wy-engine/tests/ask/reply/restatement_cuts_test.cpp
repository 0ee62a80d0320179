// Where a question may be said again: the parts a cut makes, the words that
// join them, and the places that cut nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/reply/restated_question.hpp"

namespace wy {
namespace {

// Each cut as "first|joining|second|closing", a '*' where the joining words say it again, and "+rest"
// where words follow the part said again.
std::vector<std::string> shown_cuts(std::string_view q) {
    std::vector<std::string> out;
    for (const RestatementCut& c : ask_restatement_cuts(q))
        out.push_back(std::string(c.first) + "|" + std::string(c.joining) + "|" + std::string(c.second) + "|" +
                      std::string(c.closing) + (c.said_again ? "*" : "") + (c.rest.empty() ? "" : "+" + std::string(c.rest)));
    return out;
}

TEST(RestatementCuts, EachPlaceASecondWordingMayBegin) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Is 221 a prime? I mean, is 221 prime or is it composite?",
         {"Is 221 a prime?|I mean,|is 221 prime or is it composite?|*"}},
        // A bracket that holds the rest is cut once, its closing kept apart.
        {"Find the GCD of 48 and 180. (In other words, the GCD of 48 and 180 is what?)",
         {"Find the GCD of 48 and 180.|(In other words,|the GCD of 48 and 180 is what?|)*"}},
        {"what is phi(100), i.e. the totient of 100", {"what is phi(100)|, i.e.|the totient of 100|*"}},
        {"Find gcd(20, 28) or in other words the gcd of 20 and 28.",
         {"Find gcd(20, 28)|or in other words|the gcd of 20 and 28.|*"}},
        // A bare sentence after it may say it again, or ask another thing.
        {"Count primes below 50. Count the primes under 50.", {"Count primes below 50.||Count the primes under 50.|"}},
        // Words beside the question after it stay with the first part; a part that goes on asking cuts nothing.
        {"Is 97 prime? I mean, is 97 prime? Thanks!", {"Is 97 prime?|I mean,|is 97 prime?|*+Thanks!"}},
        {"Is 97 prime? I mean, is 97 prime? Is 98?", {}},
        {"Is 97 prime? I mean, is 97 prime? Thanks. Bye now.", {}},
        // Joining words in any case; a word that only begins as one does joins nothing.
        {"Is 97 prime? NAMELY, is 97 prime?", {"Is 97 prime?|NAMELY,|is 97 prime?|*"}},
        {"Is 97 prime? Thus is 97 prime?", {"Is 97 prime?||Thus is 97 prime?|"}},
        // No cut inside brackets, at the marks of an abbreviation or a number, or at a word inside another.
        {"gcd(12, 18. 5)", {}},
        {"Is 3.5 prime, e.g. in order?", {}},
        {"Is the ordering fine or not?", {}},
        {"Is 97 prime?", {}},
    };
    for (const auto& [q, cuts] : cases) {
        SCOPED_TRACE(q);
        EXPECT_EQ(shown_cuts(q), cuts);
    }
}

}  // namespace
}  // namespace wy
