// Framings in the asker's everyday words that hold a word looking like one of
// the model's, or a word typed wrong: an adjective formed from a model word
// ("a powerful question"), a place named after a mathematician ("the Gauss
// café"), an apology the dictionary ranks poorly ("(sory, ...)"), a thing of
// the asker's world set aside in words the reader has no class for ("Office
// gossip aside,"), and the question presented as the day's ("Puzzle of the
// week:"). Each keeps the question's reading and is named in "left_aside";
// the same shapes where the part acts on the answer or the inputs never keep
// the bare reading.
//
// The walks put each kind around a seeded sample of the documented questions;
// WY_ASK_CONTEXT_ALL=1 tries every answered documented question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "documented_answers.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::left_aside;
using testing::same_reading;
using testing::solved;
using testing::text_at;

constexpr uint64_t kSeed = 73;
constexpr size_t kSample = 200;

bool names(const std::vector<std::string>& aside, const std::string& text) {
    return std::find(aside.begin(), aside.end(), text) != aside.end();
}

std::string first(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

std::string with_mark(const std::string& q) {
    const char last = q.empty() ? ' ' : q.back();
    return last == '.' || last == '?' || last == '!' ? q : q + ".";
}

// Each kind around one question: the reading of the bare question, and the
// part named as left aside exactly as typed.
TEST(AskFramingEverydayWords, EachKindKeepsTheReadingAndIsNamed) {
    const struct {
        const char* framed;
        const char* bare;
        const char* aside;
    } cases[] = {
        // an adjective in "-ful" of a model word ("colour", "power", "use") describes its noun
        {"A colourful question for you: is 221 a prime?", "Is 221 a prime?", "A colourful question for you"},
        {"Here's a powerful little puzzle: convert 255 into hex.", "Convert 255 into hex.",
         "Here's a powerful little puzzle"},
        {"My colourful mug has nothing to do with this, but is 221 a prime?", "Is 221 a prime?",
         "My colourful mug has nothing to do with this"},
        {"Convert 255 into hex. Thanks, my resourceful friend.", "Convert 255 into hex.",
         "Thanks, my resourceful friend."},
        {"A mysterious one: is 221 a prime?", "Is 221 a prime?", "A mysterious one"},  // "-ous" as "-ful"
        {"A wonderfully tricky puzzle: convert 255 into hex.", "Convert 255 into hex.", "A wonderfully tricky puzzle"},
        // a capital name inside the part, before a place, names that place
        {"Sitting in the Gauss café: is 221 a prime?", "Is 221 a prime?", "Sitting in the Gauss café"},
        {"Greetings from the Catalan bakery! Convert 255 into hex.", "Convert 255 into hex.",
         "Greetings from the Catalan bakery!"},
        {"Studying at the Fermat Memorial Library: is 221 a prime?", "Is 221 a prime?",
         "Studying at the Fermat Memorial Library"},
        {"Written at the Pascal hostel: convert 255 into hex.", "Convert 255 into hex.",
         "Written at the Pascal hostel"},
        {"Visiting the Hilbert Hotel today. Is 221 a prime?", "Is 221 a prime?", "Visiting the Hilbert Hotel today."},
        {"Convert 255 into hex. (typing at Café Fibonacci)", "Convert 255 into hex.", "(typing at Café Fibonacci)"},
        // an apology typed wrong, its word far down the dictionary's list, or a device typed wrong beside one
        {"Is 221 a prime? (sory, typing on a train)", "Is 221 a prime?", "(sory, typing on a train)"},
        {"(sorry for the typos, on mobil) Convert 255 into hex.", "Convert 255 into hex.",
         "(sorry for the typos, on mobil)"},
        {"Is 221 a prime? (srory, on my fone)", "Is 221 a prime?", "(srory, on my fone)"},
        // a thing of the asker's world set aside in everyday words
        {"Office gossip aside, is 221 a prime?", "Is 221 a prime?", "Office gossip aside"},
        {"Keyboard shortcuts aside, convert 255 into hex.", "Convert 255 into hex.", "Keyboard shortcuts aside"},
        {"The mural in our hall has nothing to do with this, but is 221 a prime?", "Is 221 a prime?",
         "The mural in our hall has nothing to do with this"},
        {"Rainy commutes aside, is 221 a prime?", "Is 221 a prime?", "Rainy commutes aside"},
        // the question presented as the day's, the week's, a teaser
        {"The trickiest question of the day: is 221 a prime?", "Is 221 a prime?", "The trickiest question of the day"},
        {"Tonight's brain teaser: convert 255 into hex.", "Convert 255 into hex.", "Tonight's brain teaser"},
        {"Riddle of the week: is 221 a prime?", "Is 221 a prime?", "Riddle of the week"},
        {"A brain teaser for your Monday: convert 255 into hex.", "Convert 255 into hex.",
         "A brain teaser for your Monday"},
        // a polite request of the one answering, up to the verb that asks
        {"I should be most grateful if you would kindly ascertain whether the integer 1009 is a prime number.",
         "Is 1009 prime?", "I should be most grateful if you would kindly"},
        {"I'd be very glad if you could compute phi(97).", "Compute phi(97).", "I'd be very glad if you could"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "capability") << " " << text_at(framed, "inputs")
                                                << ": " << text_at(framed, "message");
        EXPECT_TRUE(names(left_aside(framed), c.aside)) << "left aside: " << first(left_aside(framed));
    }
}

// The same shapes where the part acts: a step or a notation beside the
// adjective or the place, a model word that names no place, an apology beside
// a step, a value, a count or an operation set aside, a presented question
// that is changed. Each asks, naming the part.
TEST(AskFramingEverydayWords, TheSameShapesThatActStay) {
    const struct {
        const char* question;
        const char* named;
    } cases[] = {
        {"A colourful question, in binary: convert 255 into hex.", "in binary"},
        {"A powerful question: double it. Is 221 a prime?", "double it"},
        {"Sitting in the Gauss café, halve it: what is phi(36)?", "halve it"},
        {"Using the Euler totient: 9 choose 4", "Using the Euler totient"},  // a model word before no place
        {"In the Fibonacci sequence, 9 choose 4", "In the Fibonacci sequence"},
        {"Is 221 a prime? (sory, twins only)", "(sory, twins only)"},
        {"(sory, reversed) Convert 255 into hex.", "reversed"},
        {"Signs aside, is 221 a prime?", "Signs aside"},          // no word of the asker's world
        {"Exam rounding aside, what is phi(36)?", "Exam rounding aside"},  // "rounding" of "round"
        {"Leading zeros aside, convert 255 into hex.", "Leading zeros aside"},
        {"Few weekends aside, is 221 a prime?", "Few weekends aside"},  // a quantity
        // what is set aside is a thing the question counts
        {"Coffee spills aside, how many ways to arrange 3 coffee spills in a row?", "Coffee spills aside"},
        {"The question of the day, reversed: convert 255 into hex.", "reversed"},
        {"The smallest one of the day: is 221 a prime?", "The smallest one of the day"},
        {"Previous one of the day: convert 255 into hex.", "Previous one of the day"},  // an ordering, no description
        {"Numerous ones aside, is 221 a prime?", "Numerous ones aside"},
        {"Previously asked: is 221 a prime?", "Previously asked"},
        {"The modulus has nothing to do with this, but what is 17 mod 5?", "nothing"},
        {"The sign has nothing to do with this, but what is 17 mod 5?", "sign"},
        // the asker's doing that says how the answer is read or written, not where it was done
        {"Read as unsigned, what is the 16-bit two's complement pattern of -2?", "unsigned"},
        {"Written as signed, what is the 8-bit two's complement pattern of -2?", "Written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.named), std::string::npos) << text_at(r, "message");
    }
}

// Where a framing stands around the question.
enum class Place : uint8_t { Before, After, BeforeBut };

struct Framing {
    const char* text;
    Place place;
};

using Answered = testing::DocumentedAnswer;
const std::vector<Answered>& answered() { return testing::documented_answers(); }

std::vector<size_t> sample(Draws& d) {
    std::vector<size_t> chosen(answered().size());
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
    const char* all = std::getenv("WY_ASK_CONTEXT_ALL");
    if (all && std::string_view(all) == "1") return chosen;
    std::shuffle(chosen.begin(), chosen.end(), d.engine());
    chosen.resize(std::min(kSample, chosen.size()));
    return chosen;
}

std::string framed(const Framing& f, const std::string& q) {
    switch (f.place) {
        case Place::After: return with_mark(q) + " " + f.text;
        case Place::BeforeBut: {
            // "..., but is ...": a plain first word lower-cased.
            std::string out = q;
            const size_t end = out.find(' ');
            const std::string w = out.substr(0, end);
            const bool plain = end != std::string::npos && w.size() > 1 &&
                               std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
                               std::all_of(w.begin() + 1, w.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
            if (plain) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
            return std::string(f.text) + " " + out;
        }
        case Place::Before: break;
    }
    return std::string(f.text) + " " + q;
}

// The framing as the reply names it: without the colon, comma or "but" that join it to the question.
std::string named_text(std::string framing) {
    for (const std::string end : {", but", ":", ","})
        if (framing.size() > end.size() && framing.ends_with(end)) {
            framing.resize(framing.size() - end.size());
            break;
        }
    return framing;
}

struct Kind {
    const char* name;
    std::vector<Framing> harmless;  // never changes what is asked
    std::vector<Framing> acting;    // the same shape, acting on the answer or the inputs
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> out = {
        {"an adjective formed from a model word",
         {{"A delightful question for you:", Place::Before}, {"Another colourful one for you:", Place::Before},
          {"A powerful little puzzle:", Place::Before}, {"Thanks, my resourceful friend.", Place::After},
          {"My colourful mug has nothing to do with this, but", Place::BeforeBut},
          {"Here's a playful one:", Place::Before}},
         {{"A colourful answer, in binary:", Place::Before}, {"A powerful step: double it.", Place::Before},
          {"A useful twist: halve the answer.", Place::Before}, {"Colourful hint: reverse it.", Place::After}}},
        {"a place named after a mathematician",
         {{"Sitting in the Gauss café:", Place::Before}, {"Greetings from the Catalan bakery!", Place::Before},
          {"Studying at the Fermat library:", Place::Before}, {"Written at the Pascal hostel:", Place::Before},
          {"Waiting at the Euler station:", Place::Before}, {"(typing at the Stirling Arms pub)", Place::After}},
         {{"Sitting in the Gauss café, halve it:", Place::Before}, {"Greetings from the Catalan bakery! Double it.", Place::Before},
          {"At the Euler café, in binary:", Place::Before}, {"(typing at the Stirling pub, reversed)", Place::After}}},
        {"an apology typed wrong",
         {{"(sory, typing on a train)", Place::After}, {"(sorry for the typos, on mobil)", Place::After},
          {"(srory, on my fone)", Place::After}, {"(soory, on a bus)", Place::After},
          {"(sory for the typos)", Place::After}, {"(apolgies, on my fone)", Place::After}},
         {{"(sory, reversed)", Place::After}, {"(sory, halve it)", Place::After},
          {"(sorry for typos, in binary)", Place::After}, {"(soory, double it)", Place::After}}},
        {"an everyday thing of the asker's world set aside",
         {{"Office gossip aside,", Place::BeforeBut}, {"Keyboard shortcuts aside,", Place::BeforeBut},
          {"Rainy commutes aside,", Place::BeforeBut}, {"Exam nerves aside,", Place::BeforeBut},
          {"Homework deadlines aside,", Place::BeforeBut}, {"Coffee spills aside,", Place::BeforeBut}},
         {{"Zero aside,", Place::BeforeBut}, {"Exam rounding aside,", Place::BeforeBut},
          {"Leading zeros aside,", Place::BeforeBut}, {"Signs aside,", Place::BeforeBut},
          {"Even numbers aside,", Place::BeforeBut}, {"Few weekends aside,", Place::BeforeBut}}},
        {"the question presented as the day's",
         {{"The trickiest question of the day:", Place::Before}, {"Tonight's brain teaser:", Place::Before},
          {"Riddle of the week:", Place::Before}, {"Puzzle of the day:", Place::Before},
          {"The easiest problem of the month:", Place::Before}, {"This week's brain teaser:", Place::Before}},
         {{"The question of the day, reversed:", Place::Before}, {"Today's puzzle, in binary:", Place::Before},
          {"Puzzle of the week (double it):", Place::Before}, {"The trickiest one of the day: halve it.", Place::Before}}},
    };
    return out;
}

// Every framing of each kind around documented questions keeps their reading
// and is named as typed; the figures say how many kept it.
TEST(AskFramingEverydayWords, EachKindAroundADocumentedQuestionKeepsItsReading) {
    uint64_t seed = kSeed;
    for (const Kind& kind : kinds()) {
        Draws d(seed++);
        size_t tried = 0, kept = 0;
        std::vector<std::string> wrong, lost, unnamed;
        for (size_t i : sample(d)) {
            const Answered& a = answered()[i];
            const Framing& f = kind.harmless[static_cast<size_t>(d.integer(0, static_cast<int64_t>(kind.harmless.size()) - 1))];
            const std::string q = framed(f, a.question);
            const JsonValue r = ask_question(dm_model(), q);
            ++tried;
            if (same_reading(r, a.reply)) {
                ++kept;
                if (!names(left_aside(r), named_text(f.text))) unnamed.push_back(q);
            } else if (solved(r)) {
                wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
            } else {
                lost.push_back(q + "  ->  " + text_at(r, "message"));
            }
        }
        std::cout << kind.name << ": " << tried << " questions framed, " << kept << " kept their reading\n";
        for (size_t i = 0; i < lost.size() && i < 3; ++i) std::cout << "    " << lost[i] << "\n";
        EXPECT_TRUE(wrong.empty()) << kind.name << ": " << wrong.size() << " answered otherwise, the first: " << first(wrong);
        EXPECT_TRUE(unnamed.empty()) << kind.name << ": " << unnamed.size() << " not named as left aside, the first: "
                                     << first(unnamed);
    }
}

// The acting versions of each kind around documented questions never keep the
// bare reading.
TEST(AskFramingEverydayWords, EachKindThatActsNeverKeepsTheBareReading) {
    uint64_t seed = kSeed + 20;
    for (const Kind& kind : kinds()) {
        if (kind.acting.empty()) continue;
        Draws d(seed++);
        size_t tried = 0;
        std::vector<std::string> kept;
        for (size_t i : sample(d)) {
            const Answered& a = answered()[i];
            const Framing& f = kind.acting[static_cast<size_t>(d.integer(0, static_cast<int64_t>(kind.acting.size()) - 1))];
            const std::string q = framed(f, a.question);
            const JsonValue r = ask_question(dm_model(), q);
            ++tried;
            if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
        }
        std::cout << kind.name << ", acting: " << tried << " questions framed, " << kept.size()
                  << " kept the bare reading\n";
        EXPECT_TRUE(kept.empty()) << kind.name << ": " << kept.size() << " kept the bare answer, the first: " << first(kept);
    }
}

}  // namespace
}  // namespace wy::dm
