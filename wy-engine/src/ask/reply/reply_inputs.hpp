#pragma once
// The inputs of a reply made earlier, as a reading made again from them takes
// them: each with where the reply's account claims it as written, so that the
// new reading's account keeps the record of the step that read it.
#include <vector>

#include "input/records.hpp"
#include "json/json.hpp"

namespace wy {

// {"inputs": {"n": 12}, "account": [{"text": "12", "role": "value", "input": "n",
// "begin": 9, "end": 11}, ...]}  ->  [{n, 12, written [9, 11)}]
std::vector<NamedInput> ask_reply_inputs(const JsonValue& reply);

}  // namespace wy
