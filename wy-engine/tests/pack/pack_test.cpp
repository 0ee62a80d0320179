/*
 * Feeds small JSON texts to the pack loader and checks the records, defaults and error messages
 * that come out, then checks finding a procedure or relation by key. Most tests build a text,
 * sometimes by wrapping one fragment in a minimal pack, load it through a helper, and inspect the
 * resulting structure. The cases separate input that stops the load with a message from input that
 * is skipped or replaced by a default. The last test needs no pack: it changes lists between
 * lookups, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include "pack/model_pack.hpp"

namespace wy {
namespace {

// A failed load is reported with its message but does not stop the test, which goes on with an
// empty pack. Callers therefore reach the first element through at(0), which throws on an empty
// list where an index would be undefined behaviour.
ModelPack load(const std::string& text) {
    auto r = pack_load(text);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? std::move(r).value() : ModelPack{};
}

// The marker "(loaded)" stands for success, so a text that loads unexpectedly shows up as a
// mismatch against the expected message.
std::string load_error(const std::string& text) {
    auto r = pack_load(text);
    return r.ok() ? "(loaded)" : r.error().message;
}

// A pack with one procedure whose single input object is `input`.
std::string with_input(const std::string& input) {
    // Kinds and relations are present, though empty, because the loader refuses a pack that lacks
    // either.
    return R"({"kinds": {}, "relations": [], "procedures": [{"key": "p", "inputs": [)" + input + "]}]}";
}

// A pack with one relation whose body is `relation`.
std::string with_relation(const std::string& relation) {
    return R"({"kinds": {}, "relations": [)" + relation + "]}";
}

TEST(PackLoad, MinimalPack) {
    ModelPack p = load(R"({"kinds": {}, "relations": []})");
    EXPECT_TRUE(p.procedures.empty());
    EXPECT_TRUE(p.labels.empty());
    EXPECT_TRUE(p.model.empty() && p.version.empty() && p.distribution.empty());
    EXPECT_TRUE(p.terms.is_null());
    EXPECT_TRUE(p.forms.empty());
    EXPECT_FALSE(p.runner);
}

TEST(PackLoad, FailuresCarryTheirMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The relation rows add one member at a time, so each gets past the previous complaint and
    // reaches the next: no symbols, then no forms, then the missing list of residual terms.
    const Case cases[] = {
        {R"({"relations": []})", "no kinds"},
        {R"({"kinds": []})", "no kinds"},
        {R"({"kinds": {}})", "no relations"},
        {R"({"kinds": {"x": {"dim": ["abc"]}}, "relations": []})", "bad dimension of x"},
        {with_relation(R"({"key": "r"})"), "no symbols"},
        {with_relation(R"({"key": "r", "symbols": {}})"), "no forms"},
        {with_relation(R"({"key": "r", "symbols": {}, "forms": {"x": 1}})"), "bad forms"},
        {with_relation(R"({"key": "r", "symbols": {}, "forms": {}})"), "expected a list"},  // no residual_terms
        {with_relation(R"({"key": "r", "symbols": {"v": {"default": {"value": "abc"}}}, "order": ["v"], "forms": {}})"),
         "invalid float literal"},
        {with_relation(R"({"key": "r", "symbols": {"v": {"default": {"value": "  "}}}, "order": ["v"], "forms": {}})"),
         "cannot parse float from empty string"},
        {with_relation(R"({"key": "r", "symbols": {"v": {"default": {"value": true}}}, "order": ["v"], "forms": {}})"),
         "r: bad default"},
        {R"({"kinds": {}, "relations": [], "procedures": [{"conditions": [{"text": "t"}]}]})",
         "an expression node must be an object"},
    };
    for (const Case& c : cases) EXPECT_EQ(load_error(c.text), c.message) << c.text;
    // For broken JSON only the presence of a position is checked, not the wording around it.
    EXPECT_NE(load_error("{\"kinds\": {}").find(" at line 1 column "), std::string::npos);
    EXPECT_NE(load_error(R"({"kinds": {}, "relations": []} x)"), "(loaded)");
}

TEST(PackLoad, KindDimensions) {
    ModelPack p = load(R"({"kinds": {"k": {"dim": ["1/2", 5, "0", "-1"], "unit": "u", "difference": true}}, "relations": []})");
    const QuantityKind& k = p.kinds.at("k");
    // The number 5 is not a text and is skipped: the three texts are the first three exponents.
    EXPECT_EQ(k.dim.exponents[0], (Rational{1, 2}));
    // "0" is third in the list but second among the texts, so it fills exponent 1, and "-1" fills
    // exponent 2.
    EXPECT_EQ(k.dim.exponents[1], (Rational{0, 1}));
    EXPECT_EQ(k.dim.exponents[2], (Rational{-1, 1}));
    for (size_t i = 3; i < 8; ++i) EXPECT_EQ(k.dim.exponents[i], (Rational{0, 1}));
    EXPECT_EQ(k.unit, "u");
    EXPECT_TRUE(k.difference);
}

TEST(PackLoad, InputFieldsAndTheirDefaults) {
    // Returns a copy of the input, since the pack it comes from is a temporary that is gone once
    // the lambda returns.
    auto input = [&](const std::string& json) { return load(with_input(json)).procedures.at(0).inputs.at(0); };
    // Only a JSON false makes an input optional; a missing member or a text such as "no" leaves it
    // required.
    EXPECT_TRUE(input(R"({"symbol": "n"})").required);
    EXPECT_TRUE(input(R"({"required": "no"})").required);
    EXPECT_FALSE(input(R"({"required": false})").required);

    InputDecl bounds = input(R"({"min": 0, "max": 2.50})");
    // A bound keeps both a number and a text, and the text is not the source spelling: 2.50
    // becomes "2.5" and 1e3 becomes "1000.0", while an integer stays without a point.
    EXPECT_EQ(bounds.min->value, 0.0);
    EXPECT_EQ(bounds.min->text, "0");
    EXPECT_EQ(bounds.max->text, "2.5");
    EXPECT_EQ(input(R"({"max": 1e3})").max->text, "1000.0");
    EXPECT_EQ(input(R"({"min": -1000000})").min->text, "-1000000");
    EXPECT_FALSE(input(R"({"min": "5"})").min);

    // A length must be written as a plain non-negative integer. 1e2 is refused although its value
    // is whole, and 18446744073709551616 is 2 to the 64th, one more than 64 unsigned bits hold. A
    // refused length is left unset and the load still succeeds.
    EXPECT_EQ(input(R"({"min_length": 3})").min_length, 3u);
    EXPECT_FALSE(input(R"({"min_length": -1})").min_length);
    EXPECT_FALSE(input(R"({"min_length": 2.5})").min_length);
    EXPECT_FALSE(input(R"({"max_length": 1e2})").max_length);
    EXPECT_FALSE(input(R"({"max_length": 18446744073709551616})").max_length);

    EXPECT_EQ(input(R"({"choices": ["a", 1, "b"]})").choices, (std::vector<std::string>{"a", "b"}));
}

TEST(PackLoad, ProceduresAndOutputs) {
    ModelPack p = load(R"({"kinds": {}, "relations": [], "procedures": [
        7,
        {"key": "p", "native": true, "outputs": [{"symbol": "y", "expr": null}, {"symbol": "z", "expr": {"n": 1}}],
         "equations": [{"lhs": {"s": "y"}, "rhs": {"n": 2}}], "assumptions": ["a", null]},
        {"key": "p", "name": "second"}]})");
    // The 7 still takes a place in the list, so the positions of later procedures match those in
    // the text.
    ASSERT_EQ(p.procedures.size(), 3u);
    EXPECT_EQ(p.procedures[0].key, "");  // not an object: a record of defaults
    EXPECT_TRUE(p.procedures[1].native);
    // A null expression counts as none, whereas an object is built into one.
    EXPECT_FALSE(p.procedures[1].outputs[0].expr);
    EXPECT_TRUE(p.procedures[1].outputs[1].expr);
    EXPECT_EQ(p.procedures[1].assumptions, std::vector<std::string>{"a"});
    EXPECT_EQ(pack_find_procedure(p.procedures, "p"), &p.procedures[1]);  // the first of two
    EXPECT_EQ(pack_find_procedure(p.procedures, "P"), nullptr);
}

TEST(PackLoad, Relations) {
    ModelPack p = load(with_relation(R"({
        "key": "r", "lhs": "v", "dimensions_consistent": true,
        "symbols": {"v": {"kind": "speed", "sign": "positive", "default": {"value": " 2.5 ", "unit": "m/s", "assumption": "slow"}},
                    "d": {"kind": "length", "role": ""}, "unused": {}},
        "order": ["v", "d"],
        "forms": {"v": [{"form": {"s": "d"}, "alt": 3, "terms": [], "bounded_terms": []}]},
        "residual_terms": [{"s": "v"}], "residual_bounded": []})"));
    const Relation& r = p.relations.at(0);
    ASSERT_EQ(r.symbols.size(), 2u);  // only the symbols named in "order", in its order
    EXPECT_EQ(r.symbols[0].name, "v");
    // Blanks around the number are accepted here, though a text of blanks alone fails the load.
    EXPECT_EQ(r.symbols[0].default_value->value, 2.5);
    EXPECT_EQ(r.symbols[0].default_value->assumption, "slow");
    // An empty role and an absent sign both get their defaults, "plain" and "any".
    EXPECT_EQ(r.symbols[1].role, "plain");
    EXPECT_EQ(r.symbols[1].sign, "any");
    EXPECT_FALSE(r.forms.at("v").at(0).alt);  // an "alt" that is no object
    EXPECT_TRUE(r.dimensions_consistent);
    EXPECT_EQ(pack_find_procedure(p.relations, "r"), &r);
}

TEST(PackLoad, LabelsIdsAndMatcherParts) {
    ModelPack p = load(R"({"kinds": {}, "relations": [], "labels": {"a": ["k", "r"], "b": ["k"], "c": [1, "r"]},
        "model": "m", "distribution": "d", "version": "1.0", "terms": {"x": 1}, "forms": [{"q": "?"}, 2]})");
    // Label "b" is dropped for having one item instead of two; "c" stays, with its non-text first
    // item read as an empty string.
    EXPECT_EQ(p.labels.size(), 2u);
    EXPECT_EQ(p.labels.at("a"), (std::pair<std::string, std::string>{"k", "r"}));
    EXPECT_EQ(p.labels.at("c").first, "");
    EXPECT_EQ(p.model, "m");
    EXPECT_TRUE(p.terms.is_object());
    EXPECT_EQ(p.forms.size(), 2u);
}

// Procedures are found through an index of their keys: it must follow the list as it is now,
// a key renamed in place, a list grown, another list, never an answer from the list it was built on.
TEST(PackFind, ProceduresFollowTheListAsItIsNow) {
    std::vector<Procedure> list(3);
    list[0].key = "a", list[1].key = "b", list[2].key = "c";
    EXPECT_EQ(pack_find_procedure(list, "b"), &list[1]);
    // The list keeps its address and size here, so an index that watched only those would still
    // answer "b".
    list[1].key = "d";
    EXPECT_EQ(pack_find_procedure(list, "b"), nullptr);
    EXPECT_EQ(pack_find_procedure(list, "d"), &list[1]);
    // Growing may move the elements to new storage, so a remembered pointer could dangle. The
    // added copy is renamed from "a" to "e", leaving the first element as the only "a".
    list.push_back(list[0]);
    list.back().key = "e";
    EXPECT_EQ(pack_find_procedure(list, "e"), &list[3]);
    EXPECT_EQ(pack_find_procedure(list, "a"), &list[0]);
    // Both keys also occur in the first list but at other positions, so an answer from that list's
    // index would be wrong here.
    std::vector<Procedure> other(2);
    other[0].key = "e", other[1].key = "a";
    EXPECT_EQ(pack_find_procedure(other, "a"), &other[1]);
    EXPECT_EQ(pack_find_procedure(other, "c"), nullptr);
    // Going back to the first list must work after a lookup in another one, which has just
    // answered that it has no "c".
    EXPECT_EQ(pack_find_procedure(list, "c"), &list[2]);
}

}  // namespace
}  // namespace wy
