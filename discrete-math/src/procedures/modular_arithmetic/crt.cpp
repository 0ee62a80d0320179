// x ≡ r_i (mod m_i) for 2 to 12 congruences, merged one after another through
// the gcd of the running modulus and the next one, so the moduli need not be
// coprime. After each pair M is the lcm so far and x its solution in 0..M-1.
#include <vector>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

namespace {

// The lcm of the moduli, x in 0..lcm-1, and x ≡ r_i (mod m_i) for every pair,
// every pair judged before the verdict.
PyResult<bool> crt_holds(const PyValue& inputs, const PyValue& outputs) {
    auto [residues_in, moduli_in] = TRY(items(inputs, "residues", "moduli"));
    std::vector<PyValue> residues, moduli;
    for (const PyValue& v : TRY(py_iter_items(residues_in)))
        residues.push_back(TRY(py_int(v)));
    for (const PyValue& v : TRY(py_iter_items(moduli_in)))
        moduli.push_back(TRY(py_int(v)));
    auto [x, modulus] = TRY(items(outputs, "x", "modulus"));
    if (!is_int_value(x) || !is_int_value(modulus)) return false;
    if (modulus != TRY(py_gcd_lcm("lcm", moduli))) return false;
    if (!TRY(0 <= x) || !TRY(x < modulus)) return false;
    std::vector<bool> holds;
    for (size_t i = 0; i < residues.size() && i < moduli.size(); ++i)
        holds.push_back(TRY((x - residues[i]) % moduli[i]) == 0);
    for (bool h : holds)
        if (!h) return false;
    return true;
}

}  // namespace

PyValueResult crt(const PyValue& residues_in, const PyValue& moduli_in) {
    PyValue residues = TRY(require_int_list(residues_in, "residues", None(), INPUT_LIMIT(), 2, 12));
    PyValue moduli = TRY(require_int_list(moduli_in, "moduli", 1, INPUT_LIMIT(), 2, 12));
    const auto& rs = residues.list_items();
    const auto& ms = moduli.list_items();
    if (rs.size() != ms.size()) return value_error("give one residue for each modulus");
    PyValue x = 0, M = 1;
    for (size_t i = 0; i < rs.size(); ++i) {
        const PyValue& r = rs[i];
        const PyValue& m = ms[i];
        PyValue g = TRY(py_gcd2(M, m));
        if (TRY((r - x) % g) != 0)
            return value_error("the congruences are inconsistent: no integer satisfies all of them");
        PyValue m1 = TRY(floordiv(m, g));
        PyValue t = TRY(floordiv(r - x, g));
        bool merges = TRY(1 < m1);
        PyValue inv = 0;
        if (merges) {
            PyValue reduced = TRY(floordiv(M, g) % m1);
            inv = TRY(inverse_mod(reduced, m1));
        }
        PyValue k = TRY(t * inv % (merges ? m1 : PyValue(1)));
        x = TRY(x + M * k);
        M = TRY(M * m1);
        x = TRY(x % M);
    }
    return make_dict({{"x", x}, {"modulus", M}});
}

double check_crt(const PyValue& inputs, const PyValue& outputs) { return float_residual(crt_holds(inputs, outputs)); }

}  // namespace wy::dm
