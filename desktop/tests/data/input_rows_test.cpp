// Capability forms: rows from the pack's declarations, starting texts from the
// worked example, relations before procedures, and keys compared byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/input_rows.hpp"
#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"

namespace velmor {
namespace {

// The carried model over this binary's fixture descriptor, whose "euler_phi"
// example is n = 36.
TEST(InputRows, CarriedModelFillsTheWorkedExample) {
    std::optional<CapabilityForm> form = data_input_rows("euler_phi");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->key, "euler_phi");
    EXPECT_EQ(form->model, "discrete_math");
    EXPECT_FALSE(form->is_relation);
    EXPECT_FALSE(form->target);
    EXPECT_FALSE(form->default_target);
    ASSERT_EQ(form->rows.size(), 1u);
    const InputRow& n = form->rows[0];
    EXPECT_EQ(n.name, "n");
    EXPECT_EQ(n.label, "the whole number n (at least 1)");
    EXPECT_EQ(n.type, "integer");
    EXPECT_EQ(n.kind_unit, "1");
    EXPECT_EQ(n.value, "36");
    EXPECT_EQ(n.example_value, "36");
    EXPECT_EQ(n.unit, "1");  // the example gives no unit: the kind's
    EXPECT_EQ(n.example_unit, "1");
    EXPECT_TRUE(n.required);
    EXPECT_TRUE(n.choices.empty());
}

TEST(InputRows, UndeclaredKeysGiveNoForm) {
    EXPECT_FALSE(data_input_rows("bell_number"));  // described by the fixture, not declared by the pack
    EXPECT_FALSE(data_input_rows("Euler_phi"));
    EXPECT_FALSE(data_input_rows("euler_phi "));
    EXPECT_FALSE(data_input_rows(""));
}

// The shipped descriptor with the real pack: both worked-example values, in
// declaration order.
TEST(InputRows, ShippedExampleOfTwosComplement) {
    std::ifstream in(std::string(VELMOR_DATA_DIR) + "/descriptor.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(in);
    const ModelData shipped = data_model_parse(text.str());
    std::optional<CapabilityForm> form = data_form_build(wy::dm::dm_model(), shipped, "twos_complement");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->rows.size(), 2u);
    EXPECT_EQ(form->rows[0].name, "n");
    EXPECT_EQ(form->rows[0].value, "-5");
    EXPECT_EQ(form->rows[1].name, "bits");
    EXPECT_EQ(form->rows[1].value, "8");
    EXPECT_EQ(form->rows[1].label, "the word length b (2..64)");
}

// A hand-made pack covers what the carried model does not declare: relations,
// choices, kinds without a unit, optional inputs and example units.
class InputRowsPack : public ::testing::Test {
protected:
    void SetUp() override {
        pack.kinds["number"] = wy::QuantityKind{"number", "1", {}, false};
        pack.kinds["length"] = wy::QuantityKind{"length", "m", {}, false};

        wy::Procedure p;
        p.key = "mixed";
        auto decl = [](std::string symbol, std::string kind, std::string type, bool required,
                       std::vector<std::string> choices = {}) {
            wy::InputDecl d;
            d.symbol = std::move(symbol);
            d.kind = std::move(kind);
            d.meaning = "meaning of " + d.symbol;
            d.type = std::move(type);
            d.required = required;
            d.choices = std::move(choices);
            return d;
        };
        p.inputs = {decl("mode", "text", "choice", true, {"encrypt", "decrypt"}),
                    decl("flag", "number", "boolean", false),
                    decl("g", "graph", "edges", true),
                    decl("d", "length", "", true),
                    decl("e", "length", "number", false)};
        pack.procedures.push_back(p);

        wy::Relation r;
        r.key = "orbit";
        r.lhs = "v";
        wy::RelationSymbol v{"v", "orbital_speed", "", "", "", std::nullopt};
        wy::RelationSymbol m{"m", "number", "", "", "the mass of the body", wy::SymbolDefault{}};
        r.symbols = {v, m};
        pack.relations.push_back(r);
        wy::Procedure shadow;  // a procedure of the same key: the relation comes first
        shadow.key = "orbit";
        pack.procedures.push_back(shadow);

        CapData mixed;
        mixed.name = "Mixed";
        mixed.example = {{"mode", {"encrypt", ""}}, {"d", {"3", "km"}}, {"e", {"2", ""}}, {"stray", {"1", "kg"}}};
        descriptor.caps["mixed"] = mixed;
    }

    wy::ModelPack pack;
    ModelData descriptor;
};

TEST_F(InputRowsPack, ProcedureRowsFollowTheDeclarations) {
    std::optional<CapabilityForm> form = data_form_build(pack, descriptor, "mixed");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->rows.size(), 5u);  // the example's stray member adds no row
    const InputRow& mode = form->rows[0];
    EXPECT_EQ(mode.choices, (std::vector<std::string>{"encrypt", "decrypt"}));
    EXPECT_EQ(mode.value, "encrypt");
    EXPECT_EQ(mode.kind_unit, "");  // the pack has no kind "text"
    EXPECT_EQ(mode.unit, "");

    const InputRow& flag = form->rows[1];
    EXPECT_EQ(flag.type, "boolean");
    EXPECT_TRUE(flag.choices.empty());
    EXPECT_FALSE(flag.required);
    EXPECT_EQ(flag.value, "");  // no example member
    EXPECT_EQ(flag.unit, "1");

    const InputRow& g = form->rows[2];
    EXPECT_EQ(g.label, "meaning of g");
    EXPECT_EQ(g.kind_unit, "");
    EXPECT_EQ(g.unit, "");

    const InputRow& d = form->rows[3];
    EXPECT_EQ(d.type, "number");  // declared without a type
    EXPECT_EQ(d.kind_unit, "m");
    EXPECT_EQ(d.unit, "km");  // the example's unit wins over the kind's
    EXPECT_EQ(d.example_unit, "km");

    const InputRow& e = form->rows[4];
    EXPECT_EQ(e.value, "2");
    EXPECT_EQ(e.unit, "m");  // an empty example unit gives the kind's
}

TEST_F(InputRowsPack, ADeclaredKeyWithoutRecordStartsEmpty) {
    std::optional<CapabilityForm> form = data_form_build(pack, ModelData{}, "mixed");
    ASSERT_TRUE(form);
    for (const InputRow& row : form->rows) {
        EXPECT_EQ(row.value, "") << row.name;
        EXPECT_EQ(row.unit, row.kind_unit) << row.name;
    }
}

TEST_F(InputRowsPack, RelationRowsAndTarget) {
    std::optional<CapabilityForm> form = data_form_build(pack, descriptor, "orbit");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->is_relation);
    ASSERT_EQ(form->rows.size(), 2u);
    EXPECT_EQ(form->rows[0].label, "orbital speed");  // no description: the kind, "_" shown as " "
    EXPECT_EQ(form->rows[0].type, "number");
    EXPECT_TRUE(form->rows[0].required);
    EXPECT_EQ(form->rows[1].label, "the mass of the body");
    EXPECT_FALSE(form->rows[1].required);  // it declares a default
    EXPECT_EQ(form->target, "v");          // no record: the relation's lhs
    EXPECT_EQ(form->default_target, "v");

    const struct {
        std::optional<std::string> chosen;
        std::string target;
    } cases[] = {
        {"m", "m"},        // one of its symbols
        {"speed", "v"},    // not a symbol: the lhs
        {std::nullopt, "v"},
    };
    for (const auto& c : cases) {
        CapData rec;
        rec.name = "Orbit";
        rec.target = c.chosen;
        descriptor.caps["orbit"] = rec;
        form = data_form_build(pack, descriptor, "orbit");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->target, c.target) << c.chosen.value_or("(none)");
    }
}

TEST(InputRowsKind, UnitOfAKindByExactName) {
    wy::ModelPack pack;
    pack.kinds["number"] = wy::QuantityKind{"number", "1", {}, false};
    EXPECT_EQ(data_kind_unit(pack, "number"), "1");
    EXPECT_EQ(data_kind_unit(pack, "Number"), "");
    EXPECT_EQ(data_kind_unit(pack, ""), "");
}

}  // namespace
}  // namespace velmor
