#pragma once
// The check every classical cipher shares: the body run again on the same
// inputs gives the same result, and run in the opposite mode on that result
// gives back the message's letters A-Z as capitals, selected here afresh.
#include "py/value.hpp"

namespace wy::dm {

// The cipher's body on `message` and `mode`, its other inputs read from `inputs` as given.
using CipherRun = PyValueResult (*)(const PyValue& inputs, const PyValue& message, const PyValue& mode);

PyValueResult cipher_round_trip(const PyValue& inputs, const PyValue& outputs, CipherRun run);

}  // namespace wy::dm
