#pragma once
// The inputs of a reply made earlier, as a reading made again from them takes
// them: each with where the reply's account claims it as written, so that the
// new reading's account keeps the record of the step that read it.
#include <cstdint>
#include <utility>
#include <vector>

#include "input/records.hpp"
#include "json/json.hpp"

namespace wy {

// {"inputs": {"n": 12}, "account": [{"text": "12", "role": "value", "input": "n",
// "begin": 9, "end": 11}, ...]}  ->  [{n, 12, written [9, 11)}]
std::vector<NamedInput> ask_reply_inputs(const JsonValue& reply);

// The bytes [begin, end) of the spans a reply's reading read: each span its account claims as
// asking, a name, a result or a value ("/" of "(6/11)" read as the symbol's bar). None where
// the reply has no account.
std::vector<std::pair<uint32_t, uint32_t>> ask_reply_read_spans(const JsonValue& reply);

}  // namespace wy
