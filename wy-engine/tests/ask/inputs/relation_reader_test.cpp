// The relation reader on a small pack of formula capabilities: the analysis of
// a question and the readings of each relation.
#include <gtest/gtest.h>

#include "ask/ask.hpp"
#include "ask/inputs/relation_reader.hpp"
#include "../ask_fixture.hpp"

namespace wy {
namespace {

// Questions in plain words go through the relation reader, its analysis step and the ask entry,
// over small formula packs held as JSON, and the results are mostly compared as flat strings. The
// analysis tests look at the notes, tags, quantities and label found in a question; the reader
// tests look at the readings built from them. In the shared pack, kinetic_energy has a mass whose
// kind carries a tag, fall requires one situation and excludes another, and two_speeds has two
// symbols of one kind twice over. A change to a label, description or tag here can therefore
// change several expected strings below.
constexpr const char* kFormulaPack = R"json({
  "model": "formula_tests", "version": "1",
  "kinds": {
    "number": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"},
    "mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"},
    "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
    "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
    "velocity": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
    "acceleration": {"dim": ["0","1","-2","0","0","0","0","0"], "unit": "m/s^2"},
    "energy": {"dim": ["1","2","-2","0","0","0","0","0"], "unit": "J"}
  },
  "labels": {"kinetic energy": ["energy", "plain"], "fall distance": ["length", "plain"],
             "speed": ["velocity", "plain"], "final speed": ["velocity", "final"], "pace": ["time", "plain"],
             "tempo": ["velocity", "plain"]},
  "terms": {
    "unsupported": ["air resistance"],
    "sign": ["slowing", "brake"],
    "context": [{"phrase": "straight line", "tag": "straight_line"}, {"phrase": "in a circle", "tag": "circular"}],
    "kind_tags": {"mass": "has_mass", "number": "pure"},
    "role_default_tags": ["has_mass"],
    "implied": [{"phrase": "free fall", "kind": "acceleration", "value": 9.81, "unit": "m/s^2"}]
  },
  "relations": [
    {"key": "kinetic_energy", "name": "Kinetic energy", "equation": "E = 1/2 m v^2", "lhs": "E", "family": "mechanics",
     "symbols": {"E": {"kind": "energy", "desc": "kinetic energy"}, "m": {"kind": "mass", "desc": "mass"},
                 "v": {"kind": "velocity", "desc": "speed"}},
     "order": ["E", "m", "v"],
     "forms": {"E": [{"form": {"*": [{"q": [1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}, "terms": [], "bounded_terms": []}]},
     "dimensions_consistent": true,
     "residual_terms": [{"s": "E"}, {"*": [{"q": [-1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}],
     "residual_bounded": []},
    {"key": "fall", "name": "Free fall distance", "equation": "d = g t^2 / 2", "lhs": "d", "family": "",
     "symbols": {"d": {"kind": "length", "desc": "fall distance"}, "g": {"kind": "acceleration", "desc": "gravity"},
                 "t": {"kind": "time", "desc": "fall time"}},
     "order": ["d", "g", "t"], "requires": ["straight_line"], "excludes": ["circular"],
     "forms": {"d": [{"form": {"*": [{"q": [1, 2]}, {"s": "g"}, {"^": [{"s": "t"}, {"n": 2}]}]}, "terms": [], "bounded_terms": []}]},
     "dimensions_consistent": true, "residual_terms": [], "residual_bounded": []},
    {"key": "two_speeds", "name": "Two speeds", "equation": "u = w", "lhs": "u",
     "symbols": {"u": {"kind": "velocity", "desc": "first speed"}, "w": {"kind": "velocity", "role": "final", "desc": "final speed",
                       "default": {"value": 1, "unit": "m/s", "unless": ["has_mass"]}},
                 "x": {"kind": "length", "desc": "track length"}, "y": {"kind": "length", "desc": "lane length"}},
     "order": ["u", "w", "x", "y"],
     "forms": {"u": [{"form": {"s": "w"}, "terms": [], "bounded_terms": []}]},
     "dimensions_consistent": true, "residual_terms": [], "residual_bounded": []}
  ],
  "procedures": []
})json";

// The local static is loaded on the first call and then shared, so the tests see one and the same
// pack object.
const ModelPack& formula_pack() {
    static const ModelPack p = ask_fixture::load(kFormulaPack);
    return p;
}

// Flattens a reading into one line in the order key, target, inputs, needs, doubts, so that a
// single comparison also catches an unexpected need or doubt. A missing target prints as "-". Each
// input must hold the Text alternative; for another one std::get throws and the test fails.
std::string show(const Reading& r) {
    std::string out = r.key + " target " + r.target.value_or("-");
    for (const NamedInput& in : r.inputs) out += " " + in.name + "=" + std::get<InputValue::Text>(in.value.v).text;
    for (const std::string& n : r.needs) out += " need:" + n;
    for (const std::string& d : r.doubt) out += " <" + d + ">";
    return out;
}

// Offers the reader every capability of the shared pack with the same score of 1, so the readings
// depend on the wording and not on an earlier ranking. The index pointer is held in a local, which
// keeps the index alive while the reader uses it.
RelationReaderResult read(std::string_view question) {
    std::shared_ptr<const AskIndex> index = ask_index(formula_pack());
    std::vector<ScoredCapability> all;
    for (size_t c = 0; c < index->capabilities.size(); ++c) all.push_back({c, 1.0f});
    return ask_read_relations(formula_pack(), *index, ask_tokenize(question), all);
}

// Puts "; " between the entries, so a list of notes is compared with its order and its length.
std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : "; ") + s;
    return out;
}

// The worked reading: kinds, one relation and one label, no term tables.
constexpr const char* kKineticPack = R"json({
  "model": "kinetic", "version": "1",
  "kinds": {"mass": {"dim": ["1","0","0","0","0","0","0","0"], "unit": "kg"},
            "velocity": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
            "energy": {"dim": ["1","2","-2","0","0","0","0","0"], "unit": "J"}},
  "labels": {"kinetic energy": ["energy", "plain"]},
  "relations": [
    {"key": "kinetic_energy", "name": "Kinetic energy", "equation": "E = 1/2 m v^2", "lhs": "E",
     "symbols": {"E": {"kind": "energy", "desc": "kinetic energy"}, "m": {"kind": "mass", "desc": "mass"},
                 "v": {"kind": "velocity", "desc": "speed"}},
     "order": ["E", "m", "v"],
     "forms": {"E": [{"form": {"*": [{"q": [1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}, "terms": [], "bounded_terms": []}]},
     "dimensions_consistent": true,
     "residual_terms": [{"s": "E"}, {"*": [{"q": [-1, 2]}, {"s": "m"}, {"^": [{"s": "v"}, {"n": 2}]}]}],
     "residual_bounded": []}
  ]
})json";

// Follows one question twice over the small pack, first through the reader alone and then through
// the ask entry, which must turn the same reading into a request and solve it. Capability 0 is the
// pack's only relation, hence the single scored pair handed to the reader.
TEST(RelationReader, KineticEnergyWorkedReading) {
    static const ModelPack pack = ask_fixture::load(kKineticPack);
    const char* question = "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
    std::shared_ptr<const AskIndex> index = ask_index(pack);
    RelationReaderResult r = ask_read_relations(pack, *index, ask_tokenize(question), {{0, 1.0f}});
    ASSERT_EQ(r.readings.size(), 1u);
    EXPECT_EQ(show(r.readings[0]), "kinetic_energy target E m=3 kg v=4 m/s");
    // The pack has no term tables, so nothing in the wording can raise a doubt and the reading
    // counts as complete.
    EXPECT_TRUE(r.readings[0].complete());
    EXPECT_TRUE(r.notes.empty());
    JsonValue reply = ask_question(pack, question);
    EXPECT_EQ(json_write(*reply.find("request")), R"({"key":"kinetic_energy","inputs":{"m":"3 kg","v":"4 m/s"},"target":"E"})");
    EXPECT_EQ(json_write(*reply.find("outcome")), "\"SOLVED\"");
    // 1/2 x 3 x 4^2 = 24, written with a decimal part.
    EXPECT_EQ(json_write(*reply.find("answer")->find("value")), "24.0");

    // A role-default tag that the stated mass activates adds its note to every reading.
    RelationReaderResult noted = read(question);
    ASSERT_EQ(noted.readings.size(), 1u);
    // Same question, but the shared pack maps the kind mass to has_mass and lists that tag under
    // role_default_tags. The 3 kg therefore adds a doubt, while target and inputs stay as they
    // were.
    EXPECT_EQ(show(noted.readings[0]),
              "kinetic_energy target E m=3 kg v=4 m/s <the wording sets which state a stated quantity belongs to>");
}

// Both inputs of the kinetic energy are stated, yet "it" matches no label, so there is no target
// and no reading. Only the last note is compared, which leaves room for notes about the rest of
// the wording before it.
TEST(RelationReader, AskedQuantityNotNamed) {
    RelationReaderResult r = read("A 3 kg object moves at 4 m/s. What is it?");
    EXPECT_TRUE(r.readings.empty());
    EXPECT_EQ(r.notes.back(), "the asked quantity is not named");
}

TEST(RelationReader, SituationsImpliedValuesAndDefaults) {
    RelationReaderResult r = read("In free fall for 2 s, what is the fall distance?");
    ASSERT_EQ(r.readings.size(), 1u);
    // The question never states g: the phrase "free fall" supplies 9.81 m/s^2 through the implied
    // table, and it is shown like a stated input. The missing straight_line tag does not drop the
    // reading, it only adds a doubt; naming the straight line in the next question removes it.
    EXPECT_EQ(show(r.readings[0]), "fall target d g=9.81 m/s^2 t=2 s <the situation 'straight line' is not stated>");
    r = read("In free fall for 2 s along a straight line, what is the fall distance?");
    EXPECT_TRUE(r.readings[0].complete()) << show(r.readings[0]);
    // An excluded situation is stricter than a missing required one: the tag circular removes the
    // reading altogether instead of marking it as doubtful.
    EXPECT_TRUE(read("Going in a circle for 2 s, what is the fall distance?").readings.empty());  // excluded

    // Two stated lengths for two length symbols: their words must tell them apart.
    r = read("A track length of 3 m and a lane length of 5 m. What is the first speed?");
    ASSERT_EQ(r.readings.size(), 1u);
    // "track" and "lane" occur in the descriptions of x and y and pair 3 m with x and 5 m with y;
    // "length" alone fits both. The default of w holds only while has_mass is not active, and no
    // mass is stated here, so w shows up neither as an input nor as a need.
    EXPECT_EQ(show(r.readings[0]), "two_speeds target u x=3 m y=5 m");  // w has a default
    // Without "track" or "lane" nothing says which length is x and which is y, so the reader gives
    // no reading rather than pair them by position.
    EXPECT_TRUE(read("Lengths 3 m and 5 m. What is the first speed?").readings.empty());
}

TEST(RelationReader, TargetsAmongSeveralSymbolsOfTheLabel) {
    // "speed" (role plain) names both velocity symbols; "first" settles it, nothing does in a tie.
    EXPECT_EQ(read("Track length 3 m, lane length 5 m. What is the first speed?").readings[0].target, "u");
    // Nothing is stated here, and a reading still comes back with its target. The kinetic energy
    // relation has a velocity too, but its symbol has no final role, so two_speeds is the only
    // reading.
    EXPECT_EQ(read("What is the final speed?").readings.size(), 1u);  // the two-word label (role final) names w only
    EXPECT_EQ(read("What is the final speed?").readings[0].target, "w");
}

TEST(RelationAnalysis, NotesTagsAndQuantities) {
    RelationQuestion q = ask_analyse_relation_question(
        formula_pack(), ask_tokenize("With air resistance and slowingly braking, a mass 2 kg and [1, 2] and [3], 10^3 times"));
    // The joined text also fixes the order: unsupported wording, sign wording, one note for each
    // bracketed list, then the role note raised by the mass. "slowing" is found inside
    // "slowingly", whereas "braking" does not contain "brake" and adds nothing.
    EXPECT_EQ(join(q.notes),
              "the wording 'air resistance' is not read by this reader; the wording 'slowing' is not read by this reader; "
              "a list of values; a list of values; the wording sets which state a stated quantity belongs to");
    // Numbers inside the brackets are covered by the list notes and are not counted as stated
    // quantities.
    ASSERT_EQ(q.stated.size(), 2u);  // 2 kg and 10; the 3 after "^" is an exponent
    EXPECT_EQ(q.stated[0].value_text, "2 kg");
    EXPECT_EQ(q.stated[1].value_text, "10");
    EXPECT_TRUE(q.active_tags.count("has_mass"));
    // The 10 is a plain number and the pack ties that kind to "pure", so the tag would be active
    // if dimensionless kinds were treated as mass is.
    EXPECT_FALSE(q.active_tags.count("pure"));  // a dimensionless kind never activates its tag

    q = ask_analyse_relation_question(formula_pack(), ask_tokenize("How far does it go with a brakes test?"));
    EXPECT_TRUE(q.notes.empty());  // "brake" has 5 bytes: found only as a whole word
    // The asked words keep their order and their stop words, while asked_set holds only words that
    // can tell one quantity from another.
    EXPECT_EQ(join(q.asked_words), "how; far");
    EXPECT_FALSE(q.asked_set.count("how"));  // a stop word
}

TEST(RelationAnalysis, Labels) {
    // Shows the chosen label as kind/role, or "none" when the analysis settles on no label.
    auto label = [](std::string_view q) {
        RelationQuestion r = ask_analyse_relation_question(formula_pack(), ask_tokenize(q));
        return r.label ? r.label->kind + "/" + r.label->role : std::string("none");
    };
    EXPECT_EQ(label("What is the final speed?"), "velocity/final");  // the longer label wins
    EXPECT_EQ(label("What is the speed?"), "velocity/plain");
    // "pace" is a time and "tempo" a velocity. Neither is longer than the other, so length cannot
    // decide and no label is taken.
    EXPECT_EQ(label("What is the pace tempo?"), "none");             // two one-word labels of different kinds
    EXPECT_EQ(label("What is its kinetic energy?"), "energy/plain");
    EXPECT_EQ(label("Find it."), "none");
}

// Runs the whole way from text to answer on a reading without doubts: the straight line is stated
// and g comes from the implied table, so the request can be solved.
TEST(RelationReader, AskEntryPrefersACompleteFormulaReading) {
    JsonValue r = ask_question(formula_pack(), "In free fall for 2 s along a straight line, what is the fall distance?");
    EXPECT_EQ(json_write(*r.find("capability")), "\"fall\"");
    EXPECT_EQ(json_write(*r.find("kind")), "\"formula\"");
    EXPECT_EQ(json_write(*r.find("request")), R"({"key":"fall","inputs":{"g":"9.81 m/s^2","t":"2 s"},"target":"d"})");
    EXPECT_EQ(json_write(*r.find("outcome")), "\"SOLVED\"");
    // 9.81 x 2^2 / 2 = 19.62.
    EXPECT_EQ(json_write(*r.find("answer")->find("value")), "19.62");
}

}  // namespace
}  // namespace wy
