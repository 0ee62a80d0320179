#pragma once
// The model's native runner: the operation that computes a procedure
// capability. The engine calls it with the capability key and the coerced
// inputs; it fills one RunOutcome on the calling thread, with that thread's
// runtime state, and takes no lock.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/records.hpp"
#include "json/json.hpp"

namespace wy {

struct RunOutcome {
    enum class Kind : uint8_t {
        RUN_INVALID_INPUT,  // the capability refused its inputs: `message` is its Value error's text
        RUN_NO_ANSWER,      // no such procedure, a missing input, a result that is no dict, any other failure
        RUN_OUTPUTS,        // `outputs` in the order of the result dict, and the check's residual
    };
    Kind kind = Kind::RUN_NO_ANSWER;
    std::string message;
    std::vector<std::pair<std::string, JsonValue>> outputs;
    double residual = NAN;  // NaN when the check itself failed

    static RunOutcome invalid_input(std::string message) {
        RunOutcome o;
        o.kind = Kind::RUN_INVALID_INPUT;
        o.message = std::move(message);
        return o;
    }
    static RunOutcome no_answer() { return RunOutcome{}; }
    static RunOutcome solved(std::vector<std::pair<std::string, JsonValue>> outputs, double residual) {
        RunOutcome o;
        o.kind = Kind::RUN_OUTPUTS;
        o.outputs = std::move(outputs);
        o.residual = residual;
        return o;
    }
};

// run(outcome out, capability key, inputs by symbol). Looks each declared input
// up by symbol in declaration order and supplies the default of an absent
// optional input.
using NativeRunner = std::function<void(RunOutcome& out, std::string_view key, const InputMap& inputs)>;

}  // namespace wy
