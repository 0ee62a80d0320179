// Whether a list of whole numbers is the degree sequence of a simple graph:
// the Havel-Hakimi reduction, checked by the Erdős-Gallai inequalities.
#include <algorithm>
#include <functional>

#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

PyValueResult graphical_sequence(const PyValue& degrees_in) {
    PyValue degrees = TRY(require_int_list(degrees_in, "degrees", PyValue(int64_t{0}), PyValue(int64_t{10000}),
                                           PyValue(int64_t{1}), PyValue(int64_t{2000})));
    std::vector<int64_t> d;
    for (const PyValue& x : degrees.list_items()) d.push_back(x.int_value());
    std::sort(d.begin(), d.end(), std::greater<>());
    // Join the largest degree to the next largest ones, and repeat on what is left.
    while (!d.empty() && d.front() > 0) {
        const auto k = static_cast<size_t>(d.front());
        d.erase(d.begin());
        if (k > d.size()) return make_dict({{"is_graphical", PyValue(false)}});
        for (size_t i = 0; i < k; ++i)
            if (--d[i] < 0) return make_dict({{"is_graphical", PyValue(false)}});
        std::sort(d.begin(), d.end(), std::greater<>());
    }
    return make_dict({{"is_graphical", PyValue(true)}});
}

// An even sum, and for every k: the k largest degrees add up to at most
// k(k - 1) + the sum of min(d, k) over the rest.
PyValueResult check_graphical_sequence(const PyValue& inputs, const PyValue& outputs) {
    PyValue degrees = TRY(item(inputs, "degrees"));
    std::vector<int64_t> d;
    for (const PyValue& x : TRY(py_iter_items(degrees))) {
        PyValue whole = TRY(py_int(x));
        d.push_back(TRY(py_to_i64(whole)));
    }
    std::sort(d.begin(), d.end(), std::greater<>());
    int64_t total = 0;
    for (int64_t x : d) total += x;
    bool ok = total % 2 == 0;
    int64_t head = 0;
    for (size_t k = 1; ok && k <= d.size(); ++k) {
        head += d[k - 1];
        int64_t rest = 0;
        for (size_t j = k; j < d.size(); ++j) rest += std::min(d[j], static_cast<int64_t>(k));
        ok = head <= static_cast<int64_t>(k * (k - 1)) + rest;
    }
    PyValue is_graphical = TRY(item(outputs, "is_graphical"));
    return py_is(is_graphical, PyValue(ok));
}

}  // namespace wy::dm
