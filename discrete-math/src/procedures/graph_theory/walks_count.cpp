// The number of walks of exactly k edges from a source to a target: the
// (source, target) entry of the k-th power of the adjacency matrix, without
// building the matrix.
#include <gmpxx.h>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

// Counts move forward from the source one step at a time: after j steps each
// vertex holds the number of walks of length j from the source that end there.
// The counts grow to hundreds of digits on dense graphs; they are added in
// place as multi-precision integers.
PyValueResult walks_count(const Graph& g, const PyValue& source, const PyValue& target, const PyValue& length) {
    PyValue k = TRY(require_int(length, "length", PyValue(int64_t{0}), PyValue(int64_t{200})));
    const size_t s = TRY(vertex_named(g, source));
    const size_t t = TRY(vertex_named(g, target));
    std::vector<mpz_class> counts(g.size());
    counts[s] = 1;
    for (int64_t step = 0; step < k.int_value(); ++step) {
        std::vector<mpz_class> next(counts.size());
        for (size_t v = 0; v < counts.size(); ++v)
            if (counts[v] != 0)
                for (size_t w : g.next[v]) next[w] += counts[v];
        counts = std::move(next);
    }
    return make_dict({{"walks", py_int_from_bigint(counts[t])}});
}

// Counts move backward from the target instead: after j steps each vertex holds
// the number of walks of length j from it to the target.
PyResult<NumberResidual> check_walks_count(const Graph& g, const PyValue& inputs, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        auto [source, target, length] = TRY(items(inputs, "source", "target", "length"));
        const size_t s = TRY(vertex_named(g, source));
        const size_t t = TRY(vertex_named(g, target));
        PyValue steps = TRY(py_int(length));
        const int64_t k = TRY(py_to_i64(steps));
        std::vector<mpz_class> to_target(g.size());
        to_target[t] = 1;
        for (int64_t step = 0; step < k; ++step) {
            std::vector<mpz_class> next(to_target.size());
            for (size_t v = 0; v < to_target.size(); ++v)
                for (size_t w : g.next[v]) next[v] += to_target[w];
            to_target = std::move(next);
        }
        PyValue walks = TRY(item(outputs, "walks"));
        return is_int_value(walks) && walks == py_int_from_bigint(to_target[s]);
    }());
}

}  // namespace wy::dm
