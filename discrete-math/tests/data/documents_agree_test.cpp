// The pack, the descriptor and the catalog describe the same capabilities: the
// same keys and names, the same topics, outputs, example inputs and conditions.
#include <gtest/gtest.h>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

// Collects the member names of an object as a sorted set, so comparisons ignore the order in the
// document. A value that is not an object gives the empty set, so a missing member fails against a
// non-empty expectation instead of stopping the test.
std::set<std::string> member_keys(const JsonValue& object) {
    std::set<std::string> out;
    if (object.is_object())
        for (const auto& [k, v] : object.members()) out.insert(k);
    return out;
}

// A document that failed to load carries its message in `error` and a null value, so it also fails
// the type checks at the end. EXPECT rather than ASSERT lets one run report on all three
// documents.
TEST(Documents, ParseWithoutRepeatedKeys) {
    for (const Document* d : {&pack_document(), &descriptor_document(), &catalog_document()}) {
        EXPECT_EQ(d->error, "");
        EXPECT_FALSE(d->value.has_duplicate_keys());
    }
    EXPECT_TRUE(pack().is_object());
    EXPECT_TRUE(descriptor().is_object());
    EXPECT_TRUE(catalog().is_array());
}

// The model embeds the pack in two parts, its documented forms apart: together
// they are the whole pack, and the first holds no forms of its own.
TEST(Documents, TheEmbeddedPartsMakeThePack) {
    const Document without_forms = read_document("pack_without_forms.json");
    const Document forms = read_document("documented_forms.json");
    // A part that did not load would be null, so the test stops here with the reader's message
    // before anything is joined.
    ASSERT_EQ(without_forms.error, "");
    ASSERT_EQ(forms.error, "");
    // `find` is used instead of `at`, because `at` hands back null for an absent member and could
    // not tell it from a member written as null.
    EXPECT_EQ(without_forms.value.find("forms"), nullptr);
    ASSERT_TRUE(forms.value.is_array());
    JsonValue joined = without_forms.value;
    joined.set("forms", forms.value);
    EXPECT_TRUE(joined == pack());
}

TEST(Documents, PackHeader) {
    EXPECT_EQ(text(at(pack(), "model")), "discrete_math");
    EXPECT_EQ(text(at(pack(), "distribution")), "discrete-math-velmor");
    EXPECT_EQ(text(at(pack(), "version")), "1.0.3");
    const JsonValue& kinds = at(pack(), "kinds");
    ASSERT_EQ(member_keys(kinds), std::set<std::string>{"number"});
    const JsonValue& number = at(kinds, "number");
    EXPECT_EQ(text(at(number, "unit")), "1");
    // The count must hold first: `items` gives an empty list for a missing or non-array value, and
    // the loop below would then pass without checking anything.
    ASSERT_EQ(items(at(number, "dim")).size(), 8u);
    // The exponents are strings; a JSON number 0 would read as "" through `text` and fail.
    for (const JsonValue& e : items(at(number, "dim"))) EXPECT_EQ(text(e), "0");
    EXPECT_TRUE(at(number, "difference").is_bool() && !at(number, "difference").as_bool());
    // `items` is also empty for an absent member, so `is_array` is what makes a missing list fail
    // here and in the table loop below.
    EXPECT_TRUE(at(pack(), "relations").is_array() && items(at(pack(), "relations")).empty());
    EXPECT_TRUE(at(pack(), "labels").is_object() && at(pack(), "labels").members().empty());
    EXPECT_TRUE(at(pack(), "skipped").is_array() && items(at(pack(), "skipped")).empty());
    const JsonValue& terms = at(pack(), "terms");
    for (const char* table : {"context", "implied", "refine", "role_default_tags", "sign", "unsupported"})
        EXPECT_TRUE(at(terms, table).is_array() && items(at(terms, table)).empty()) << table;
    EXPECT_TRUE(at(terms, "kind_tags").is_object());
}

TEST(Documents, SameCapabilitiesAndNamesEverywhere) {
    std::map<std::string, std::string> pack_names, catalog_names;
    // Walks the raw list, since `procedures()` keeps the first of a repeated key and would hide
    // the repeat that `emplace` reports here.
    for (const JsonValue& p : items(at(pack(), "procedures"))) {
        std::string key = text(at(p, "key"));
        EXPECT_TRUE(pack_names.emplace(key, text(at(p, "name"))).second) << "repeated procedure " << key;
    }
    for (const JsonValue* t : catalog_triples()) {
        // Guards the indexing of the triple's three elements below.
        ASSERT_EQ(items(*t).size(), 3u);
        std::string key = text(t->items()[0]);
        EXPECT_EQ(text(t->items()[2]), "procedure") << key;
        EXPECT_TRUE(catalog_names.emplace(key, text(t->items()[1])).second) << "repeated in catalog " << key;
    }
    EXPECT_EQ(pack_names, catalog_names);

    const JsonValue& caps = at(descriptor(), "caps");
    std::set<std::string> pack_keys;
    for (const auto& [k, name] : pack_names) pack_keys.insert(k);
    EXPECT_EQ(member_keys(caps), pack_keys);
    EXPECT_EQ(member_keys(at(descriptor(), "explain")), pack_keys);
    for (const auto& [key, name] : pack_names) {
        // An absent name reads as "" in both documents and would compare equal, so emptiness is
        // refused separately.
        EXPECT_FALSE(name.empty()) << key;
        EXPECT_EQ(text(at(at(caps, key), "name")), name) << key;
    }
}

TEST(Documents, DescriptorMirrorsTheCatalogEntry) {
    const JsonValue& entry = catalog_entry();
    ASSERT_TRUE(entry.is_object());
    EXPECT_EQ(text(at(descriptor(), "id")), "discrete_math");
    EXPECT_EQ(text(at(descriptor(), "dist")), "discrete-math-velmor");
    for (const char* field : {"display", "field", "summary", "version"}) {
        // Two absent fields would both read as "" and agree, hence this check before the
        // comparison.
        EXPECT_FALSE(text(at(entry, field)).empty()) << field;
        EXPECT_EQ(text(at(descriptor(), field)), text(at(entry, field))) << field;
    }
    EXPECT_EQ(text(at(entry, "display")), "Discrete Math");
    EXPECT_EQ(text(at(entry, "version")), "1.0.3");

    const auto& ours = items(at(descriptor(), "topics"));
    const auto& theirs = items(at(entry, "topics"));
    // The loop indexes both lists with the size of the first, so unequal sizes must end the test.
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(text(at(ours[i], "name")), text(at(theirs[i], "name")));
        // Vectors, not sets: the capabilities of a topic must also come in the same order. The
        // descriptor lists bare keys, while the catalog's key is the first element of its triple.
        std::vector<std::string> a, b;
        for (const JsonValue& k : items(at(ours[i], "caps"))) a.push_back(text(k));
        for (const JsonValue& t : items(at(theirs[i], "caps"))) b.push_back(items(t).empty() ? "" : text(t.items()[0]));
        EXPECT_EQ(a, b) << text(at(ours[i], "name"));
    }
}

TEST(Documents, OutputsAgreeInSymbolMeaningAndOrder) {
    for (const auto& [key, proc] : procedures()) {
        const JsonValue& rec = at(at(descriptor(), "caps"), key);
        EXPECT_EQ(symbols(at(rec, "outputs")), symbols(at(*proc, "outputs"))) << key;
        const auto& ours = items(at(rec, "outputs"));
        const auto& theirs = items(at(*proc, "outputs"));
        // The symbol comparison above does not stop the test, so the loop stays within the shorter
        // list.
        for (size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
            EXPECT_EQ(text(at(ours[i], "meaning")), text(at(theirs[i], "meaning"))) << key;
            EXPECT_TRUE(at(ours[i], "unit").is_string() && text(at(ours[i], "unit")).empty()) << key;
        }
    }
}

TEST(Documents, ExamplesNameExactlyTheDeclaredInputs) {
    for (const auto& [key, proc] : procedures()) {
        const JsonValue& example = at(at(at(descriptor(), "caps"), key), "example");
        ASSERT_TRUE(example.is_object()) << key;
        std::set<std::string> declared;
        std::vector<std::string> given_in_order;
        for (const JsonValue& in : items(at(*proc, "inputs"))) {
            std::string sym = text(at(in, "symbol"));
            declared.insert(sym);
            // An input counts as required unless `required` is explicitly false; an absent or
            // non-boolean value means required.
            bool required = !at(in, "required").is_bool() || at(in, "required").as_bool();
            // Filled in the pack's declaration order, whatever the order in the example; the
            // structured example is searched in this order below.
            if (example.find(sym)) given_in_order.push_back(sym);
            else EXPECT_FALSE(required) << key << ": no example value for " << sym;
        }
        for (const auto& [sym, pair] : example.members()) {
            EXPECT_TRUE(declared.count(sym)) << key << ": example names " << sym;
            ASSERT_EQ(items(pair).size(), 2u) << key << "." << sym;
            EXPECT_FALSE(text(pair.items()[0]).empty()) << key << "." << sym;
            EXPECT_TRUE(pair.items()[1].is_string() && text(pair.items()[1]).empty()) << key << "." << sym;
        }
        // The structured example quotes the same inputs, in declaration order.
        std::string structured = text(at(*proc, "structured_example"));
        EXPECT_EQ(structured.rfind("solve('" + key + "'", 0), 0u) << structured;
        // `back()` on an empty string is undefined, so a space stands in and fails the comparison.
        EXPECT_EQ(structured.empty() ? ' ' : structured.back(), ')') << structured;
        // Each search starts just past the previous hit, which enforces the order. In "solve('k',
        // a=1, b=2)", ", a=" is found at 9 and ", b=" at 14; with the two swapped, ", a=" is found
        // at 14 and ", b=" is no longer found. A missing symbol leaves `from` unchanged, so later
        // ones are still checked.
        size_t from = 0;
        for (const std::string& sym : given_in_order) {
            size_t hit = structured.find(", " + sym + "=", from);
            EXPECT_NE(hit, std::string::npos) << structured << " lacks " << sym;
            if (hit != std::string::npos) from = hit + 1;
        }
    }
}

TEST(Documents, ConditionsAreTheAssumptions) {
    for (const auto& [key, proc] : procedures()) {
        const JsonValue& rec = at(at(descriptor(), "caps"), key);
        EXPECT_EQ(at(rec, "conditions"), at(*proc, "assumptions")) << key;
        // `cond_math` is optional, but when present it needs as many entries as there are
        // conditions.
        if (const JsonValue* trees = rec.find("cond_math")) {
            EXPECT_EQ(items(*trees).size(), items(at(rec, "conditions")).size()) << key;
        }
    }
}

}  // namespace
}  // namespace wy::dm_data_test
