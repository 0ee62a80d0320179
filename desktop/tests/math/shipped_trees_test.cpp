// The formula trees of the descriptor the program ships: every capability's
// formula and every condition tree that is not null typesets, at the sizes the
// pages and the self-test use. Caught here when the data changes, rather than
// when a page first shows the tree or the self-test fails.
#include <fstream>
#include <sstream>

#include "math_fixture.hpp"

namespace velmor::test {
namespace {

std::optional<std::string> shipped_tree_descriptor() {
    std::ifstream in(std::string(VELMOR_DATA_DIR) + "/descriptor.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? std::optional<std::string>(text.str()) : std::nullopt;
}

// The error text, or "" when the tree typesets.
std::string typeset_error(const wy::JsonValue& tree, float size) {
    const auto r = math_check_formula(test_fonts(), tree, size);
    return std::holds_alternative<MathExtent>(r) ? "" : std::get<std::string>(r);
}

TEST(ShippedTrees, EveryFormulaAndConditionTreeTypesets) {
    const std::optional<std::string> text = shipped_tree_descriptor();
    ASSERT_TRUE(text) << "the shipped descriptor is not in " VELMOR_DATA_DIR;
    const wy::JsonValue descriptor = J(*text);
    const wy::JsonValue* caps = descriptor.is_object() ? descriptor.find("caps") : nullptr;
    ASSERT_TRUE(caps && caps->is_object());
    ASSERT_FALSE(caps->members().empty());
    for (const auto& [key, record] : caps->members()) {
        ASSERT_TRUE(record.is_object()) << key;
        const wy::JsonValue* math = record.find("math");
        ASSERT_TRUE(math && !math->is_null()) << key << ": no formula tree";
        EXPECT_EQ(typeset_error(*math, 21.0f), "") << key;
        const wy::JsonValue* trees = record.find("cond_math");
        if (!trees || trees->is_null()) continue;
        ASSERT_TRUE(trees->is_array()) << key;
        // A null entry shows its condition as text.
        for (const wy::JsonValue& tree : trees->items()) {
            if (!tree.is_null()) {
                EXPECT_EQ(typeset_error(tree, 15.5f), "") << key << " (condition)";
            }
        }
    }
}

}  // namespace
}  // namespace velmor::test
