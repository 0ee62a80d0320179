// The engine's edge lists: names numbered once in order of first appearance,
// edges read back as given.
#include <gtest/gtest.h>

#include <string>

#include "input/records.hpp"

namespace wy {
namespace {

// Walks the list and writes each edge as "u-v;", with any weight after a space, so one string
// checks the names and the order together.
std::string listed(const EdgeList& list) {
    std::string out;
    for (const Edge& e : list) out += e.u + "-" + e.v + (e.weight ? " " + std::to_string(*e.weight) : "") + ";";
    return out;
}

TEST(EdgeList, NamesNumberedInOrderOfFirstAppearance) {
    // C-A gives C number 0 and A number 1; B-C then adds only B, as 2. Edge 1 therefore has the
    // ends 2 and 0.
    EdgeList list{{"C", "A", std::nullopt}, {"B", "C", std::nullopt}, {"A", "B", std::nullopt}};
    ASSERT_EQ(list.name_count(), 3u);
    EXPECT_EQ(list.name(0), "C");
    EXPECT_EQ(list.name(1), "A");
    EXPECT_EQ(list.name(2), "B");
    EXPECT_EQ(list.ends(1).u, 2u);
    EXPECT_EQ(list.ends(1).v, 0u);
    EXPECT_EQ(listed(list), "C-A;B-C;A-B;");
    EXPECT_FALSE(list.weighted());
    // Names are texts: "1" and "01" are two names, and so are "a" and "a ".
    EdgeList texts{{"1", "01", std::nullopt}, {"a", "a ", std::nullopt}};
    EXPECT_EQ(texts.name_count(), 4u);
}

TEST(EdgeList, WeightsOnceAnEdgeHasOne) {
    EdgeList list;
    // The unweighted edge comes first on purpose: it must still read as having no weight after a
    // later edge makes the list weighted.
    list.add("A", "B", std::nullopt);
    list.add("B", "C", 2.5);
    EXPECT_TRUE(list.weighted());
    EXPECT_EQ(list.weight(0), std::nullopt);
    EXPECT_EQ(list.weight(1), 2.5);
    EXPECT_EQ(list.at(1).weight, 2.5);
    EdgeList first{{"A", "B", 1.0}};
    EXPECT_EQ(first.at(0).weight, 1.0);
}

TEST(EdgeList, ManyNamesStayApart) {
    EdgeList list;
    // A chain: the first edge brings two names and each later edge one, so name i gets number i.
    for (int i = 0; i < 100000; ++i) list.add(std::to_string(i), std::to_string(i + 1), std::nullopt);
    EXPECT_EQ(list.size(), 100000u);
    EXPECT_EQ(list.name_count(), 100001u);
    EXPECT_EQ(list.at(99999).u + "-" + list.at(99999).v, "99999-100000");
    EXPECT_EQ(list.ends(99999).u, 99999u);
}

TEST(EdgeList, EqualWhenTheSameEdgesInTheSameOrder) {
    EdgeList a{{"A", "B", std::nullopt}, {"B", "C", std::nullopt}};
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(a, (EdgeList{{"A", "B", std::nullopt}, {"B", "C", std::nullopt}}));
    EXPECT_FALSE(a == (EdgeList{{"B", "C", std::nullopt}, {"A", "B", std::nullopt}}));
    EXPECT_FALSE(a == (EdgeList{{"A", "B", 1.0}, {"B", "C", 1.0}}));
}

}  // namespace
}  // namespace wy
