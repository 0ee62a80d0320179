#include <exception>

#include "engine/procedure_path.hpp"
#include "engine/relation_path.hpp"
#include "solve/compute.hpp"
#include "text/echo.hpp"

namespace wy {

void solve(Answer& out, const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs,
           std::optional<std::string_view> target) {
    // A defect anywhere below (an exception from a runner, an exhausted
    // allocator) is the engine's fault, never the question's.
    try {
        if (pack_find_procedure(pack.procedures, key)) {
            engine_solve_procedure(out, pack, key, inputs);
        } else if (const Relation* r = pack_find_procedure(pack.relations, key)) {
            engine_solve_relation_path(out, pack, key, *r, inputs, target);
        } else {
            out = answer_new(INVALID_INPUT, "unknown capability '" + text_echo(key) + "'");
        }
    } catch (...) {
        answer_internal_error(out);
    }
}

Answer solve_answer(const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs,
                    std::optional<std::string_view> target) {
    Answer a;
    solve(a, pack, key, inputs, target);
    return a;
}

}  // namespace wy
