/*
 * Checks the solving of relations at two levels. The solver tests build small packs from JSON and
 * call engine_solve_relation with SI numbers, looking at the kind of result and the sentence made
 * from it. The path tests give named texts to engine_solve_relation_path, which also matches
 * names, converts units, picks the target, fills in defaults and turns the result into an Answer.
 * A relation carries closed forms for a symbol and residual terms that sum to zero at a solution,
 * so a pack written here must keep the two in agreement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/relation_path.hpp"
#include "engine/relation_solver.hpp"
#include "fixture_pack.hpp"

namespace wy {
namespace {

using fixture::text_input;

// The key must name a relation of the fixture pack, because the result of the lookup is
// dereferenced without a test. With no target given, the path chooses the unknown itself.
Answer relation_run(std::string_view key, const std::vector<NamedInput>& inputs, std::optional<std::string_view> target = std::nullopt) {
    const ModelPack& pack = fixture::pack();
    Answer a;
    engine_solve_relation_path(a, pack, key, *pack_find_procedure(pack.relations, key), inputs, target);
    return a;
}

// A pack with the kinds number, length and energy and one relation.
ModelPack relation_pack(const std::string& relation) {
    // The relation text is pasted in as the sole element of "relations", which is why the tests
    // can take relations[0]. A kind used by a symbol has to be among the four declared here.
    auto p = pack_load(R"({"kinds": {"number": {"unit": "1"}, "length": {"dim": ["0", "1"], "unit": "m"},
        "energy": {"dim": ["1", "2", "-2"], "unit": "J"}, "angular_velocity": {"dim": ["0", "0", "-1"], "unit": "rad/s"}},
        "relations": [)" + relation + "]}");
    EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.error().message);
    return std::move(p).value();
}

// x² + b x + c = 0 solved by its two closed forms, x of kind length with the given sign.
std::string quadratic(const std::string& sign) {
    // The square root of b² - 4c, written as a power of 1/2. Both forms share this text and differ
    // only in the factor -1 in front of it.
    const std::string root = R"({"^": [{"+": [{"^": [{"s": "b"}, {"n": 2}]}, {"*": [{"n": -4}, {"s": "c"}]}]}, {"q": [1, 2]}]})";
    // The forms are (-b + root) / 2 and then (-b - root) / 2. Their order matters to the tests:
    // candidates are expected in it, and a refusal quotes the first one.
    return R"({"key": "q", "name": "Q", "lhs": "x", "dimensions_consistent": true,
        "symbols": {"x": {"kind": "length", "sign": ")" + sign + R"("}, "b": {"kind": "number"}, "c": {"kind": "number"}},
        "order": ["x", "b", "c"],
        "forms": {"x": [
            {"form": {"*": [{"q": [1, 2]}, {"+": [{"*": [{"n": -1}, {"s": "b"}]}, )" + root + R"(]}]}, "terms": [], "bounded_terms": []},
            {"form": {"*": [{"q": [1, 2]}, {"+": [{"*": [{"n": -1}, {"s": "b"}]}, {"*": [{"n": -1}, )" + root + R"(]}]}]}, "terms": [], "bounded_terms": []}]},
        "residual_terms": [{"^": [{"s": "x"}, {"n": 2}]}, {"*": [{"s": "b"}, {"s": "x"}]}, {"s": "c"}], "residual_bounded": []})";
}

// y = sign · exp(x), y of kind energy with the given constraint.
std::string exponential(const std::string& sign, int factor) {
    const std::string f = std::to_string(factor);
    // The second residual term takes the factor with its sign turned, so that y - factor · exp(x)
    // is zero at the solution.
    return R"({"key": "e", "name": "E", "lhs": "y", "dimensions_consistent": true,
        "symbols": {"y": {"kind": "energy", "sign": ")" + sign + R"("}, "x": {"kind": "number"}}, "order": ["y", "x"],
        "forms": {"y": [{"form": {"*": [{"n": )" + f + R"(}, {"f": "exp", "a": [{"s": "x"}]}]}, "terms": [], "bounded_terms": []}]},
        "residual_terms": [{"s": "y"}, {"*": [{"n": )" + std::to_string(-factor) + R"(}, {"f": "exp", "a": [{"s": "x"}]}]}],
        "residual_bounded": []})";
}

// Passes no given texts, so a message about an input has to write the value from its SI number. It
// reads the symbols of the first relation and therefore suits packs that hold just one.
std::string message(const ModelPack& p, const RelSolveResult& r) {
    return engine_relation_message(p.relations[0].symbols, p, r, {});
}

TEST(RelationSolver, QuadraticRootsAndSigns) {
    ModelPack any = relation_pack(quadratic("any"));
    // The root is √(1 + 24) = 5, which gives (-1 + 5) / 2 = 2 and (-1 - 5) / 2 = -3. With no sign
    // to choose between them, both are returned and the result is ambiguous.
    RelSolveResult both = engine_solve_relation(any.relations[0], "x", {{"b", 1}, {"c", -6}});
    EXPECT_EQ(both.kind, RelSolveResult::Kind::Ambiguous);
    EXPECT_EQ(both.values, (std::vector<double>{2, -3}));

    ModelPack positive = relation_pack(quadratic("positive"));
    // The same inputs with x declared positive: -3 is dropped, and the single value left counts as
    // solved.
    RelSolveResult one = engine_solve_relation(positive.relations[0], "x", {{"b", 1}, {"c", -6}});
    EXPECT_EQ(one.kind, RelSolveResult::Kind::Solved);
    EXPECT_EQ(one.value, 2);

    // The root is √(25 - 24) = 1, so the candidates are -2 and -3. Both are real but neither is
    // positive, which is a different result from having no real candidate, and the message quotes
    // -2.
    RelSolveResult none = engine_solve_relation(positive.relations[0], "x", {{"b", 5}, {"c", 6}});
    ASSERT_EQ(none.kind, RelSolveResult::Kind::NoAdmissible);
    EXPECT_EQ(message(positive, none),
              "with these inputs, length (x) would come out as -2 m, which is impossible: it must be greater than zero. "
              "These inputs cannot all hold at once: check each value and its unit.");

    // A double root: the two forms agree, one answer.
    RelSolveResult twice = engine_solve_relation(any.relations[0], "x", {{"b", -4}, {"c", 4}});
    // The root of 16 - 16 is 0 and both forms give 2; equal candidates must be merged, or this
    // would be reported as ambiguous.
    EXPECT_EQ(twice.kind, RelSolveResult::Kind::Solved);
    EXPECT_EQ(twice.value, 2);

    // Here the root would be that of -4, so neither form gives a real value.
    RelSolveResult complex_roots = engine_solve_relation(any.relations[0], "x", {{"b", 0}, {"c", 1}});
    ASSERT_EQ(complex_roots.kind, RelSolveResult::Kind::NoSolution);
    EXPECT_EQ(message(any, complex_roots),
              "with these inputs, no real value of length (x) satisfies the formula (it would need, for example, the "
              "square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold at "
              "once: check each value and its unit.");
}

TEST(RelationSolver, GivenSignsAreCheckedFirst) {
    ModelPack p = relation_pack(quadratic("positive"));
    // The positive sign of x excludes zero. The relation has no form for b, so the violation can
    // only be reported if the given values are checked before a form is looked for.
    RelSolveResult r = engine_solve_relation(p.relations[0], "b", {{"x", 0}, {"c", 1}});
    ASSERT_EQ(r.kind, RelSolveResult::Kind::SignViolated);
    // With the text as typed at hand the message repeats "0 km"; without it, the SI value and unit
    // are written as "0 m".
    EXPECT_EQ(engine_relation_message(p.relations[0].symbols, p, r, {{"x", "0 km"}}),
              "length (x) must be greater than zero, but it was given as 0 km. Check this input.");
    EXPECT_EQ(message(p, r), "length (x) must be greater than zero, but it was given as 0 m. Check this input.");
    // The counterpart with a valid x: the sign check passes, and the lack of a form for b then
    // shows as no solution.
    EXPECT_EQ(engine_solve_relation(p.relations[0], "b", {{"x", 1}, {"c", 1}}).kind, RelSolveResult::Kind::NoSolution);
}

TEST(RelationSolver, BeyondTheRangeOfADouble) {
    ModelPack up = relation_pack(exponential("any", 1));
    RelSolveResult big = engine_solve_relation(up.relations[0], "y", {{"x", 1000}});
    ASSERT_EQ(big.kind, RelSolveResult::Kind::OutOfRange);
    // The magnitude is a base-10 logarithm: exp(1000) is 10 to the power 1000 · 0.434294 =
    // 434.294. This lets the message state a size that no double can hold.
    EXPECT_NEAR(big.magnitude, 434.294, 1e-3);
    EXPECT_EQ(message(up, big),
              "with these inputs, energy (y) comes out at about 1e434 J, larger than the largest number this program can "
              "represent (about 1e308).");

    // The value is -exp(1000) while y must not be negative. The sign rule wins over the range: the
    // inputs are called impossible, not merely too large for the program.
    ModelPack down = relation_pack(exponential("nonnegative", -1));
    RelSolveResult impossible = engine_solve_relation(down.relations[0], "y", {{"x", 1000}});
    ASSERT_EQ(impossible.kind, RelSolveResult::Kind::ImpossibleMagnitude);
    EXPECT_EQ(message(down, impossible),
              "with these inputs, energy (y) would come out at about -1e434 J, which is impossible: it must be zero or "
              "more. These inputs cannot all hold at once: check each value and its unit.");

    ModelPack small = relation_pack(exponential("positive", 1));
    // The exponent is -434.294 and the text says 1e-435, so it is rounded down, not to the nearest
    // whole number. The sign is satisfied here, which leaves only the range to report.
    RelSolveResult tiny = engine_solve_relation(small.relations[0], "y", {{"x", -1000}});
    ASSERT_EQ(tiny.kind, RelSolveResult::Kind::OutOfRange);
    EXPECT_EQ(message(small, tiny),
              "with these inputs, energy (y) comes out at about 1e-435 J, smaller than the smallest number this program "
              "can represent (about 1e-308): it is effectively zero.");
}

TEST(RelationSolver, NearlyRealCandidates) {
    // Builds a relation whose only form is a constant, with the residual y - 1, so that a
    // candidate near 1 also satisfies the formula. No inputs are needed.
    auto single = [](const char* form) {
        return relation_pack(std::string(R"({"key": "k", "symbols": {"y": {"kind": "angular_velocity"}}, "order": ["y"],
            "forms": {"y": [{"form": )") + form + R"(, "terms": [], "bounded_terms": []}]},
            "residual_terms": [{"s": "y"}, {"n": -1}], "residual_bounded": []})");
    };
    // The second number of the pair is the imaginary part. At 1e-3 it is too large to be rounding
    // noise and the candidate is skipped; at 1e-12, below, it is ignored and the real part 1 is
    // the solution.
    ModelPack skipped = single(R"({"c": [1, 1e-3]})");
    RelSolveResult r = engine_solve_relation(skipped.relations[0], "y", {});
    EXPECT_EQ(r.kind, RelSolveResult::Kind::NoSolution);
    // The compared beginning stops inside the word "velocity"; it shows that the underscore of the
    // kind's name is written as a blank.
    EXPECT_EQ(message(skipped, r).substr(0, 51), "with these inputs, no real value of angular velocit");
    ModelPack real = single(R"({"c": [1, 1e-12]})");
    EXPECT_EQ(engine_solve_relation(real.relations[0], "y", {}).kind, RelSolveResult::Kind::Solved);
}

TEST(RelationTexts, Lists) {
    const ModelPack& pack = fixture::pack();
    const Relation& r = *pack_find_procedure(pack.relations, "uniform_speed");
    EXPECT_EQ(engine_symbol_list_texts(r, pack, {"d", "t"}), (std::vector<std::string>{"d (length, m)", "t (travel time, s)"}));
    EXPECT_EQ(engine_example_args(r, pack, "v"), (std::vector<std::string>{"d='... m'", "t='... s'"}));
    // Numbers in messages are rounded to four significant digits, so 1234.5678 reads as 1235.
    EXPECT_EQ(engine_value_with_unit(1234.5678, "m"), "1235 m");
    EXPECT_EQ(engine_values_text({2, -3.25}), (std::vector<std::string>{"2", "-3.25"}));
}

TEST(RelationPath, SolvesTheTargetFromGivenValues) {
    // Inputs may be named by something other than their symbol: "length" stands for d, and " Time
    // " for t in spite of its blanks and capital. The target is found by a longer name as well.
    Answer a = relation_run("uniform_speed", {text_input("length", "3 km"), text_input(" Time ", "1 h")}, "speed/plain");
    ASSERT_EQ(a.outcome, SOLVED) << a.message;
    EXPECT_NEAR(*a.value, 3000.0 / 3600.0, 1e-15);
    ASSERT_EQ(a.given.size(), 2u);
    // The answer keeps the input as it was typed, not the converted 3000 m.
    EXPECT_EQ(a.given[0].text, "3 km");
    EXPECT_EQ(a.given[1].unit, "s");

    // Bare numbers are taken in the symbol's own unit. With d and v given and no target, t is the
    // only unknown left, so it is solved for: 10 / 2 = 5.
    Answer by_label = relation_run("uniform_speed", {text_input("Distance_Travelled", "10"), text_input("v", "2")});
    ASSERT_EQ(by_label.outcome, SOLVED) << by_label.message;
    EXPECT_EQ(by_label.solved_for, "t");
    EXPECT_EQ(by_label.value, 5);
}

TEST(RelationPath, Refusals) {
    struct Case {
        std::vector<NamedInput> inputs;
        std::optional<std::string_view> target;
        const char* outcome;
        const char* message;
    };
    // With d alone, v is taken as the target because it is the left-hand side, so only t is asked
    // for. A quantity that is both given and the target is refused, as is a call that gives all
    // three. The zero time passes the reading of units and is stopped by the solver, whose
    // sentence then gets the relation's name in front.
    const Case cases[] = {
        {{text_input("speed/fast", "1")}, std::nullopt, "INVALID_INPUT",
         "'speed/fast' is not an input of uniform_speed. It takes: v (speed, m/s), d (length, m), t (time, s)."},
        {{text_input("d", "3 kg")}, std::nullopt, "INVALID_INPUT", "d is a length: its unit must be like m, not 'kg'."},
        {{text_input("d", "x")}, std::nullopt, "INVALID_INPUT",
         "cannot read d='x': give a number and a unit of length (e.g. '3 m')."},
        {{text_input("d", "1")}, "w", "INVALID_INPUT",
         "target 'w' is not a quantity of uniform_speed. It has: v (speed, m/s), d (length, m), t (time, s)."},
        {{text_input("d", "1")}, "d", "INVALID_INPUT", "d is given as an input and asked for as the target."},
        {{text_input("d", "1"), text_input("t", "1"), text_input("v", "1")}, std::nullopt, "INVALID_INPUT",
         "every quantity of uniform_speed is given; leave out the one to compute (or pass target=)."},
        {{text_input("d", "1")}, std::nullopt, "NEEDS_INPUT",
         "uniform_speed needs t (travel time, s). Example: solve('uniform_speed', d='... m', t='... s')."},
        // Two unknowns, neither of them the left-hand side: no target.
        {{text_input("v", "1")}, std::nullopt, "NEEDS_INPUT",
         "uniform_speed needs d (length, m), t (travel time, s). Example: solve('uniform_speed', d='... m', t='... s')."},
        {{text_input("v", "1"), text_input("t", "1")}, "d", "SOLVED", ""},
        {{text_input("d", "1 m"), text_input("t", "0 s")}, std::nullopt, "INVALID_INPUT",
         "Uniform speed: travel time (t) must be greater than zero, but it was given as 0 s. Check this input."},
    };
    for (const Case& c : cases) {
        Answer a = relation_run("uniform_speed", c.inputs, c.target);
        EXPECT_EQ(a.outcome, c.outcome) << c.message;
        EXPECT_EQ(a.message, c.message);
    }
}

TEST(RelationPath, DefaultsFillUnstatedQuantities) {
    Answer a = relation_run("quadratic", {text_input("c", "-6")}, "x");
    EXPECT_EQ(a.outcome, AMBIGUOUS);
    // b was not given and takes its default of 1. It is listed after the given c, although it
    // takes part in the solution like any other input.
    EXPECT_EQ(a.si, (NamedNumbers{{"c", -6}, {"b", 1}}));
    // A given b replaces the default, and the target is left out: x is the only quantity without a
    // value that was given.
    Answer one = relation_run("quadratic", {text_input("c", "-6"), text_input("b", "-1")});
    EXPECT_EQ(one.outcome, AMBIGUOUS);
    // The beginning is enough to show the count of values and the relation's name; the cut falls
    // in the middle of a word.
    EXPECT_EQ(one.message.substr(0, 46), "Quadratic: these inputs allow 2 values of numb");
    // With b and c both zero the two candidates are both 0, so this is one answer and not an
    // ambiguity.
    Answer solved = relation_run("quadratic", {text_input("c", "0"), text_input("b", "0")});
    EXPECT_EQ(solved.outcome, SOLVED);
    EXPECT_EQ(solved.value, 0);
    Answer defaulted = relation_run("quadratic", {text_input("c", "0.25")});  // b = 1 by default: a double root
    ASSERT_EQ(defaulted.outcome, SOLVED) << defaulted.message;
    // The discriminant is 1 - 4 · 0.25 = 0. A default that was used must be visible to the reader,
    // so it appears both as an assumption and among the given values, marked as a default.
    EXPECT_EQ(defaulted.assumptions, std::vector<std::string>{"b is one"});
    EXPECT_EQ(defaulted.given.at(1).text, "default: b is one");
}

TEST(RelationPath, WithoutConsistentDimensionsNeverSolved) {
    // The relation leaves out "dimensions_consistent". Its form y = x would give 2 and satisfy the
    // residual, so the missing flag alone must hold the value back.
    ModelPack p = relation_pack(R"({"key": "k", "name": "K", "symbols": {"y": {"kind": "number"}, "x": {"kind": "number"}},
        "order": ["y", "x"], "forms": {"y": [{"form": {"s": "x"}, "terms": [], "bounded_terms": []}]},
        "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"s": "x"}]}], "residual_bounded": []})");
    Answer a;
    engine_solve_relation_path(a, p, "k", p.relations[0], {text_input("x", "2")}, std::nullopt);
    EXPECT_EQ(a.outcome, INTERNAL_ERROR);
    EXPECT_EQ(a.message, CHECK_FAILED_MESSAGE);
    EXPECT_FALSE(a.value);
    // The target is still named in the failed answer, so solved_for is no sign that a value
    // exists.
    EXPECT_EQ(a.solved_for, "y");
}

TEST(RelationPath, CancellationLeavesFewDigits) {
    ModelPack p = relation_pack(R"({"key": "k", "name": "K", "dimensions_consistent": true,
        "symbols": {"y": {"kind": "length"}, "a": {"kind": "length"}, "b": {"kind": "length"}},
        "order": ["y", "a", "b"], "forms": {"y": [{"form": {"+": [{"s": "a"}, {"*": [{"n": -1}, {"s": "b"}]}]}, "terms": [], "bounded_terms": []}]},
        "residual_terms": [{"s": "y"}, {"*": [{"n": -1}, {"s": "a"}]}, {"s": "b"}], "residual_bounded": []})");
    // The difference is about 1e-11, while doubles near 1 are about 2e-16 apart. The rounding of a
    // alone thus leaves roughly five certain digits, and the path declines instead of showing the
    // rest as if they were exact.
    Answer a;
    engine_solve_relation_path(a, p, "k", p.relations[0], {text_input("a", "1.00000000001"), text_input("b", "1")}, std::nullopt);
    EXPECT_EQ(a.outcome, OUT_OF_SCOPE);
    // Only the middle of the sentence is compared, which leaves the stated number of digits open.
    EXPECT_NE(a.message.find("significant digits of length (y) are certain"), std::string::npos) << a.message;
}

}  // namespace
}  // namespace wy
