#include "procedures/runner.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "py/exchange.hpp"

namespace wy::dm {

namespace {

template <class F>
struct Arity;
template <class R, class... A>
struct Arity<R (*)(A...)> {
    static constexpr size_t value = sizeof...(A);
};

// Calls a body written with one parameter per input with the runner's values.
template <auto F>
PyValueResult body(std::span<const PyValue> a) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return F(a[I]...);
    }(std::make_index_sequence<Arity<decltype(F)>::value>{});
}

const ProcedureRow kTable[] = {
    {"base_convert", {{"digits"}, {"from_base"}, {"to_base"}}, body<base_convert>, finish_base_convert},
    {"carmichael_lambda", {{"n"}}, body<carmichael_lambda>, finish_carmichael_lambda},
    {"cf_rational", {{"numerator"}, {"denominator"}}, body<cf_rational>, finish_cf_rational},
    {"cf_sqrt", {{"d"}}, body<cf_sqrt>, finish_cf_sqrt},
    {"divisor_functions", {{"n"}}, body<divisor_functions>, finish_divisor_functions},
    {"euler_phi", {{"n"}}, body<euler_phi>, finish_euler_phi},
    {"extended_gcd", {{"a"}, {"b"}}, body<extended_gcd>, finish_extended_gcd},
    {"gcd_lcm", {{"numbers"}}, body<gcd_lcm>, finish_gcd_lcm},
    {"integer_sqrt", {{"n"}}, body<integer_sqrt>, finish_integer_sqrt},
    {"is_prime", {{"n"}}, body<is_prime>, finish_is_prime},
    {"jacobi_symbol", {{"a"}, {"n"}}, body<jacobi_symbol>, finish_jacobi_symbol},
    {"legendre_symbol", {{"a"}, {"p"}}, body<legendre_symbol>, finish_legendre_symbol},
    {"linear_diophantine", {{"a"}, {"b"}, {"c"}}, body<linear_diophantine>, finish_linear_diophantine},
    {"mobius", {{"n"}}, body<mobius>, finish_mobius},
    {"next_prime", {{"n"}}, body<next_prime>, finish_next_prime},
    {"nth_prime", {{"n"}}, body<nth_prime>, finish_nth_prime},
    {"pell_equation", {{"d"}}, body<pell_equation>, finish_pell_equation},
    {"previous_prime", {{"n"}}, body<previous_prime>, finish_previous_prime},
    {"prime_counting", {{"x"}}, body<prime_counting>, finish_prime_counting},
    {"prime_factorization", {{"n"}}, body<prime_factorization>, finish_prime_factorization},
    {"sqrt_mod", {{"a"}, {"p"}}, body<sqrt_mod>, finish_sqrt_mod},
    {"two_squares", {{"n"}}, body<two_squares>, finish_two_squares},
    {"twos_complement", {{"n"}, {"bits"}}, body<twos_complement>, finish_twos_complement},
};

PyValue fallback_value(Fallback f) {
    switch (f) {
        case Fallback::False: return PyValue(false);
        case Fallback::Zero: return PyValue(int64_t{0});
        default: return PyValue();
    }
}

}  // namespace

std::span<const ProcedureRow> procedure_table() { return kTable; }

void dm_run(RunOutcome& out, std::string_view key, const InputMap& inputs) {
    auto table = procedure_table();
    auto row = std::lower_bound(table.begin(), table.end(), key,
                                [](const ProcedureRow& r, std::string_view k) { return r.key < k; });
    if (row == table.end() || row->key != key) {
        out = RunOutcome::no_answer();
        return;
    }
    std::vector<PyValue> args;
    args.reserve(row->inputs.size());
    for (const InputSpec& spec : row->inputs) {
        auto it = inputs.find(std::string(spec.symbol));
        if (it != inputs.end()) {
            args.push_back(py_from_input(it->second));
        } else if (spec.fallback != Fallback::Required) {
            args.push_back(fallback_value(spec.fallback));
        } else {
            out = RunOutcome::no_answer();
            return;
        }
    }
    row->finish(out, row->body(args), inputs);
}

}  // namespace wy::dm
