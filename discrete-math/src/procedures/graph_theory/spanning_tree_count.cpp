// Kirchhoff's matrix-tree theorem: the number of spanning trees is any cofactor
// of the Laplacian L = D - A. The row and column of the first vertex (in vertex
// order) are deleted and the determinant of the rest taken; a disconnected graph
// gives 0. The body eliminates over exact rationals, the check over integers
// without fractions (Bareiss), both from the same reduced Laplacian.
#include <gmpxx.h>

#include <utility>
#include <vector>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

using Matrix = std::vector<std::vector<int64_t>>;

// L without the row and column of the first vertex; more than 60 vertices are refused.
PyResult<Matrix> reduced_laplacian(const Graph& g) {
    if (g.size() > 60) return value_error("at most 60 vertices");
    const size_t m = g.size() - 1;
    Matrix rows(m, std::vector<int64_t>(m, 0));
    for (size_t i = 0; i < m; ++i) {
        rows[i][i] = static_cast<int64_t>(g.next[i + 1].size());
        for (size_t v : g.next[i + 1])
            if (v > 0) rows[i][v - 1] = -1;
    }
    return rows;
}

// Gaussian elimination over the rationals; a column without a pivot makes the
// matrix singular.
mpz_class rational_determinant(const Matrix& a) {
    const size_t m = a.size();
    std::vector<std::vector<mpq_class>> rows(m);
    for (size_t i = 0; i < m; ++i) rows[i].assign(a[i].begin(), a[i].end());
    mpq_class det = 1;
    for (size_t i = 0; i < m; ++i) {
        size_t r = i;
        while (r < m && rows[r][i] == 0) ++r;
        if (r == m) return 0;
        if (r != i) {
            std::swap(rows[i], rows[r]);
            det = -det;
        }
        det *= rows[i][i];
        for (size_t k = i + 1; k < m; ++k) {
            mpq_class factor = rows[k][i] / rows[i][i];
            if (factor == 0) continue;
            for (size_t j = i; j < m; ++j) rows[k][j] -= factor * rows[i][j];
        }
    }
    return det.get_num();  // det is a whole number: its denominator is 1
}

// Fraction-free elimination: every division is exact.
mpz_class bareiss_determinant(const Matrix& a) {
    const size_t m = a.size();
    if (m == 0) return 1;
    std::vector<std::vector<mpz_class>> A(m);
    for (size_t i = 0; i < m; ++i)
        for (int64_t x : a[i]) A[i].emplace_back(static_cast<long>(x));
    int sign = 1;
    mpz_class prev = 1;
    for (size_t k = 0; k + 1 < m; ++k) {
        if (A[k][k] == 0) {
            size_t r = k + 1;
            while (r < m && A[r][k] == 0) ++r;
            if (r == m) return 0;
            std::swap(A[k], A[r]);
            sign = -sign;
        }
        for (size_t i = k + 1; i < m; ++i)
            for (size_t j = k + 1; j < m; ++j) {
                mpz_class t = A[i][j] * A[k][k] - A[i][k] * A[k][j];
                mpz_divexact(A[i][j].get_mpz_t(), t.get_mpz_t(), prev.get_mpz_t());
            }
        prev = A[k][k];
    }
    return sign * A[m - 1][m - 1];
}

}  // namespace

PyValueResult spanning_tree_count(const Graph& g) {
    Matrix laplacian = TRY(reduced_laplacian(g));
    return make_dict({{"spanning_trees", PyValue(rational_determinant(laplacian))}});
}

PyValueResult check_spanning_tree_count(const Graph& g, const PyValue&, const PyValue& outputs) {
    PyValue count = TRY(item(outputs, "spanning_trees"));
    if (!is_int_value(count)) return false;
    Matrix laplacian = TRY(reduced_laplacian(g));
    return count == PyValue(bareiss_determinant(laplacian));
}

}  // namespace wy::dm
