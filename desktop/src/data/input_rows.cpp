// Capability forms: the declared inputs of a procedure or the symbols of a
// relation, each prefilled from the worked example.
#include "data/input_rows.hpp"

#include <algorithm>

#include "model/dm_model.hpp"
#include "pack/model_pack.hpp"

namespace velmor {

namespace {

// The worked example's texts for one input: its value and unit (the kind's
// unit when the example gives none); an input the example leaves out starts empty.
void fill_from_example(InputRow& row, const CapData* cap) {
    std::string value, unit;
    if (cap) {
        // The example is looked up by the row's name, so the caller must set row.name, and also
        // row.kind_unit, before calling.
        if (auto it = cap->example.find(row.name); it != cap->example.end()) {
            value = it->second.value;
            unit = it->second.unit;
        }
    }
    row.value = row.example_value = value;
    // An example of value "5" with an empty unit, in a kind measured in "m", starts as 5 m. An
    // input missing from the example gets the kind's unit too, beside an empty value.
    row.unit = row.example_unit = unit.empty() ? row.kind_unit : unit;
}

// Makes one row per symbol, the left-hand side included, since any symbol of the relation can be
// the target.
CapabilityForm relation_form(const wy::ModelPack& pack, const wy::Relation& rel, const CapData* cap) {
    CapabilityForm form;
    for (const wy::RelationSymbol& sym : rel.symbols) {
        InputRow row;
        row.name = sym.name;
        if (!sym.desc.empty()) {
            row.label = sym.desc;
        } else {
            // Without a description the kind serves as the label, with underscores turned into
            // spaces: "mole_fraction" shows as "mole fraction".
            row.label = sym.kind;
            std::replace(row.label.begin(), row.label.end(), '_', ' ');
        }
        row.kind_unit = data_kind_unit(pack, sym.kind);
        row.type = "number";
        // A symbol with a default value may be left blank.
        row.required = !sym.default_value.has_value();
        fill_from_example(row, cap);
        form.rows.push_back(std::move(row));
    }
    // The descriptor may choose the target, but only among the relation's own symbols.
    std::string target = rel.lhs;
    // For symbols a, b and c with a on the left, a descriptor target of "b" is taken, while "x"
    // matches nothing and a stays the target.
    if (cap && cap->target) {
        for (const wy::RelationSymbol& sym : rel.symbols)
            if (sym.name == *cap->target) {
                target = *cap->target;
                break;
            }
    }
    form.target = target;
    form.default_target = target;
    form.is_relation = true;
    return form;
}

// Rows follow the declared order of the inputs. The target fields and is_relation are left as
// CapabilityForm initialises them, as a procedure has no symbol to solve for.
CapabilityForm procedure_form(const wy::ModelPack& pack, const wy::Procedure& proc, const CapData* cap) {
    CapabilityForm form;
    for (const wy::InputDecl& decl : proc.inputs) {
        InputRow row;
        row.name = decl.symbol;
        row.label = decl.meaning;
        row.kind_unit = data_kind_unit(pack, decl.kind);
        // A declaration without a type counts as a number.
        row.type = decl.type.empty() ? "number" : decl.type;
        row.choices = decl.choices;
        row.required = decl.required;
        fill_from_example(row, cap);
        form.rows.push_back(std::move(row));
    }
    return form;
}

}  // namespace

// A kind the pack does not list gives an empty unit rather than an error.
std::string data_kind_unit(const wy::ModelPack& pack, std::string_view kind) {
    auto it = pack.kinds.find(std::string(kind));
    return it == pack.kinds.end() ? std::string() : it->second.unit;
}

std::optional<CapabilityForm> data_form_build(const wy::ModelPack& pack, const ModelData& descriptor,
                                              std::string_view key) {
    // Stays null when the descriptor has no record for the key; the form is still built, only
    // without example values or a chosen target.
    const CapData* cap = nullptr;
    if (auto it = descriptor.caps.find(key); it != descriptor.caps.end()) cap = &it->second;

    std::optional<CapabilityForm> form;
    // Relations are searched first, so a key present in both tables gives the relation's form. The
    // result is none only when neither table has the key.
    if (const wy::Relation* rel = wy::pack_find_procedure(pack.relations, key))
        form = relation_form(pack, *rel, cap);
    else if (const wy::Procedure* proc = wy::pack_find_procedure(pack.procedures, key))
        form = procedure_form(pack, *proc, cap);
    if (!form) return std::nullopt;
    form->key = std::string(key);
    form->model = MODELS[0].id;
    return form;
}

// The pack and the descriptor must describe the same model: dm_model is the accessor in MODELS[0],
// and data_model(0) reads that entry's descriptor.
std::optional<CapabilityForm> data_input_rows(std::string_view key) {
    wy::dm::dm_model_force();
    return data_form_build(wy::dm::dm_model(), data_model(0), key);
}

}  // namespace velmor
