// engine_solve_relation and the residual test.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/relation_solver.hpp"
#include "expr/bounds.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

using SolveKind = RelSolveResult::Kind;

bool finite(Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// The exponent field is all zeros for both zero and subnormals, hence the separate test for zero.
// So 1e-310 is subnormal, while 0 and 1e-300 are not.
bool subnormal(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return x != 0 && ((bits >> 52) & 0x7ff) == 0;
}

// One admissible root. The uncertainty is absolute, in the unit of the value, and is infinity when
// no bound could be found.
struct Accepted {
    double value;
    double uncertainty;
};

// What the forms contributed, decided once all are processed.
struct Tally {
    std::vector<Accepted> accepted;
    std::vector<double> rejected;
    bool out_of_range = false;
    // A log10, not the value itself: about -310 for 1e-310. A later form that goes out of range
    // overwrites it.
    double out_of_range_magnitude = 0;
    bool impossible = false;
    int impossible_sign = 1;
    double impossible_magnitude = 0;
    bool unreliable = false;

    void record_out_of_range(double l) {
        out_of_range = true;
        out_of_range_magnitude = l;
    }
};

// Runs the forms of one target one after another. Only the tally carries anything from form to
// form. The other members are references or views, so the relation, target text, constraint string
// and environment must outlive the solver.
class FormSolver {
public:
    FormSolver(const Relation& r, std::string_view target, const std::string& constraint, const RelEnv& env, Tally& tally)
        : r_(r), target_(target), constraint_(constraint), env_(env), tally_(tally) {}

    // Chooses one expression of the form, screens its value, then refines and accepts it. An early
    // return drops this form only, leaving at most a note in the tally, and later forms can still
    // supply a value.
    void process(const RelationForm& f) {
        const RelExpr* cand = nullptr;
        Complex cv;
        // Sets cand and cv together, and only on success, so they always belong to the same
        // expression.
        auto try_candidate = [&](const RelExpr& e) {
            auto z = expr_eval(e, env_);
            if (!z.ok() || !finite(z.value())) return false;
            cand = &e;
            cv = z.value();
            return true;
        };
        // The first finite value wins, in the order form, alternative, variants.
        if (!try_candidate(f.form) && !(f.alt && try_candidate(*f.alt))) {
            for (const RelExpr& v : f.variants)
                if (try_candidate(v)) break;
        }
        if (!cand) {
            overflow_analysis(f);
            return;
        }

        // The variant with the smallest relative error estimate.
        for (const RelExpr& v : f.variants) {
            // The candidate's bound is computed anew each round because an earlier variant may
            // have replaced it. With an error of 1e-3 on 10 the candidate has 1e-4; a variant with
            // 1e-12 on 10 has 1e-13 and takes over. A candidate of exactly 0 counts as infinitely
            // imprecise.
            auto bv = expr_eval_bounded(v, env_);
            auto bc = expr_eval_bounded(*cand, env_);
            if (!bv.ok() || !bc.ok() || !finite(bv.value().value)) continue;
            double mv = expr_hypot(bv.value().value.re, bv.value().value.im);
            if (!(mv > 0)) continue;
            double mc = expr_hypot(cv.re, cv.im);
            double candidate_relative = mc == 0 ? INFINITY : bc.value().err / mc;
            if (bv.value().err / mv < candidate_relative) {
                cand = &v;
                cv = bv.value().value;
            }
        }

        // A small error estimate does not outweigh the reliability test: the first reliable
        // variant with a finite value replaces an unreliable choice. If there is none, the choice
        // stays and the checks below judge it.
        if (!expr_is_reliable(*cand, env_)) {
            for (const RelExpr& v : f.variants) {
                if (!expr_is_reliable(v, env_)) continue;
                auto z = expr_eval(v, env_);
                if (!z.ok() || !finite(z.value())) continue;
                cand = &v;
                cv = z.value();
                break;
            }
        }

        // A subnormal has already lost significant bits, so its magnitude is reported instead of
        // its digits.
        if (cv.im == 0 && subnormal(cv.re)) {
            tally_.record_out_of_range(soft_log10(std::fabs(cv.re)));
            return;
        }
        if (cv.re == 0 && cv.im == 0 && exact_zero_ends_form(f, *cand)) return;
        // Rounding can leave a tiny imaginary part on a real root. For a real part of 2 the limit
        // is 2e-9, and for real parts below 1 in size it stays at 1e-9. Anything larger is a
        // complex root and is dropped without a note.
        if (std::fabs(cv.im) > std::fmax(std::fabs(cv.re), 1) * 1e-9) return;

        // Without a bound, refine gets no error and skips its swallowed-by-rounding test, while
        // accept gets infinity. The conditional on cv.re also turns a negative zero into 0.
        auto bounded = expr_eval_bounded(*cand, env_);
        double err = bounded.ok() ? bounded.value().err : INFINITY;
        double u = INFINITY;
        double x = refine(cv.re == 0 ? 0.0 : cv.re, bounded.ok() ? std::optional<double>(err) : std::nullopt, u);
        accept(x, u, err);
    }

private:
    bool positive() const { return constraint_ == "positive"; }
    bool nonnegative() const { return constraint_ == "nonnegative"; }

    // The first reliable expression among the form and then its variants.
    const RelExpr* reliable_expression(const RelationForm& f) const {
        if (expr_is_reliable(f.form, env_)) return &f.form;
        for (const RelExpr& v : f.variants)
            if (expr_is_reliable(v, env_)) return &v;
        return nullptr;
    }

    // An exact zero may be an underflow (for a positive target) or a cancellation
    // inside log1p; true when that ends the form.
    bool exact_zero_ends_form(const RelationForm& f, const RelExpr& cand) {
        // The zero itself proves nothing here, so a reliable expression of the same form is asked
        // for the magnitude. Below 1e-307 the zero was an underflow; otherwise, for a positive
        // target, the result is marked unreliable.
        if (!expr_is_reliable(cand, env_) && expr_has_log1p(cand)) {
            const RelExpr* e = reliable_expression(f);
            if (!e) {
                tally_.unreliable = true;
                return true;
            }
            if (positive()) {
                auto l = expr_log10_magnitude(*e, env_);
                if (l && *l < -307) tally_.record_out_of_range(*l);
                else tally_.unreliable = true;
                return true;
            }
        }
        // Without this step accept would list 0 as a rejected value, although the true value is
        // positive and merely too small, such as 1e-400.
        if (positive()) {
            auto l = expr_log10_magnitude(cand, env_);
            if (l && *l < -307) {
                tally_.record_out_of_range(*l);
                return true;
            }
        }
        return false;
    }

    // First is the signed sum of the residual terms with the target set to t, second the error
    // bound refine weighs it against.
    std::optional<std::pair<double, double>> residual_sum(double t) const {
        return expr_residual_sum(r_.residual_terms, env_, target_, t);
    }

    // Newton's method on the residual sum; `u` gets the uncertainty. A value
    // that rounding could have swallowed is reported as 0 with no bound.
    double refine(double x, std::optional<double> err, double& u) const {
        if (err && x != 0 && *err >= std::fabs(x)) return 0;
        if (x == 0) return 0;
        const double x0 = x;
        auto s = residual_sum(x);
        // Here and at the other returns of x0, u keeps the caller's infinity, so accept falls back
        // on the evaluation error.
        if (!s) return x0;
        double s0 = s->first, e0 = s->second, d = NAN;
        for (int step = 0; step < 6; ++step) {
            // Half the width of the central difference: 2e-7 for x = 2. The floor of 1e-300 keeps
            // it above zero for tiny x.
            double h = std::fmax(std::fabs(x), 1e-300) * 1e-7;
            auto sp = residual_sum(x + h), sm = residual_sum(x - h);
            if (!sp || !sm) return x0;
            d = (sp->first - sm->first) / (2 * h);
            // Once the residual is within twice its own rounding error, another step would only
            // follow noise. The slope is computed before this test because the uncertainty below
            // needs it.
            if (s0 == 0 || std::fabs(s0) <= 2 * e0 || d == 0 || !std::isfinite(d)) break;
            double next = x - s0 / d;
            // Steps above 0.1 % of x are refused, so polishing cannot wander to another root. For
            // x² + x - 6 at 2.001 the residual is 0.005001 and the slope 5.002; the step of about
            // 0.001 is allowed and lands at 2.0000002.
            if (!std::isfinite(next) || std::fabs(next - x) > 0.001 * std::fmax(std::fabs(x), 1e-300)) break;
            auto sn = residual_sum(next);
            if (!sn) return x0;
            if (std::fabs(sn->first) >= std::fabs(s0)) break;
            x = next;
            s0 = sn->first;
            e0 = sn->second;
        }
        // The remaining residual plus its error, carried over to x through the slope: (1e-15 +
        // 4e-15) / 5 gives 1e-15. A flat or non-finite slope gives no bound.
        u = (std::isfinite(d) && d != 0) ? (std::fabs(s0) + e0) / std::fabs(d) : INFINITY;
        return x;
    }

    // The sign test comes first, so that a root of the wrong sign is kept for the message instead
    // of being lost in the residual test.
    void accept(double x, double u, double err) {
        if ((positive() && x <= 0) || (nonnegative() && x < 0)) {
            tally_.rejected.push_back(x);
            return;
        }
        RelEnv with_target = env_;
        with_target[std::string(target_)] = x;
        auto residual = engine_relation_residual(r_, with_target);
        // Both limits must be exceeded to drop the value. A residual of 1e-8 with an error bound
        // of 5e-9 passes, because rounding alone could explain it.
        if (!residual || (residual->first > 1e-9 && residual->first > 4 * residual->second)) return;
        // Different forms may reach the same root. With 2 accepted, 2.000001 is within 2e-6 and
        // counts as a duplicate; otherwise it would make the result ambiguous.
        for (const Accepted& a : tally_.accepted)
            if (std::fabs(x - a.value) <= std::fmax(std::fabs(a.value), 1) * 1e-6) return;
        tally_.accepted.push_back({x, std::fmin(u, err)});  // a NaN u counts as the larger
    }

    // No finite candidate: the structure may still tell a magnitude beyond the range.
    void overflow_analysis(const RelationForm& f) {
        const RelExpr* e = reliable_expression(f);
        if (!e) {
            if (expr_has_log1p(f.form)) tally_.unreliable = true;
            return;
        }
        auto l = expr_log10_magnitude(*e, env_);
        // A magnitude that fits a double means the evaluation failed for some reason other than
        // overflow, so nothing is noted.
        if (!l || *l <= 307) return;
        auto s = expr_sign(*e, env_);
        if (!s) {
            tally_.unreliable = true;
        } else if ((nonnegative() && *s < 0) || (positive() && *s <= 0)) {
            tally_.impossible = true;
            tally_.impossible_sign = *s;
            tally_.impossible_magnitude = *l;
        } else {
            tally_.record_out_of_range(*l);
        }
    }

    const Relation& r_;
    std::string_view target_;
    const std::string& constraint_;
    const RelEnv& env_;
    Tally& tally_;
};

RelSolveResult result(SolveKind kind, std::string_view name) {
    RelSolveResult r;
    r.kind = kind;
    r.name = std::string(name);
    return r;
}

}  // namespace

// Checks the given signs, runs the forms for the target, then turns the tally into one result.
RelSolveResult engine_solve_relation(const Relation& relation, std::string_view target, const RelEnv& env) {
    for (const RelationSymbol& s : relation.symbols) {
        auto it = env.find(s.name);
        if (it == env.end()) continue;
        double v = it->second;
        // The negated comparisons also catch NaN, which would pass a plain v < 0 test.
        if ((s.sign == "nonnegative" && !(v >= 0)) || (s.sign == "positive" && !(v > 0))) {
            RelSolveResult r = result(SolveKind::SignViolated, s.name);
            r.value = v;
            return r;
        }
    }
    const RelationSymbol* ts = engine_find_symbol(relation.symbols, target);
    const std::string constraint = ts ? ts->sign : "any";

    auto forms = relation.forms.find(std::string(target));
    if (forms == relation.forms.end() || forms->second.empty()) return result(SolveKind::NoSolution, target);

    Tally tally;
    FormSolver solver(relation, target, constraint, env, tally);
    // All forms run before anything is judged, since a later form can give a value where an
    // earlier one overflowed.
    for (const RelationForm& f : forms->second) solver.process(f);

    // The order of these tests is the precedence of the reasons: out of range, impossible,
    // unreliable, rejected, none. They matter only when no value was accepted.
    if (tally.accepted.empty()) {
        if (tally.out_of_range) {
            RelSolveResult r = result(SolveKind::OutOfRange, target);
            r.magnitude = tally.out_of_range_magnitude;
            return r;
        }
        if (tally.impossible) {
            RelSolveResult r = result(SolveKind::ImpossibleMagnitude, target);
            r.sign = tally.impossible_sign;
            r.magnitude = tally.impossible_magnitude;
            return r;
        }
        if (tally.unreliable) return result(SolveKind::Unreliable, target);
        if (!tally.rejected.empty()) {
            RelSolveResult r = result(SolveKind::NoAdmissible, target);
            r.values = tally.rejected;
            return r;
        }
        return result(SolveKind::NoSolution, target);
    }
    if (tally.accepted.size() >= 2) {
        RelSolveResult r = result(SolveKind::Ambiguous, target);
        for (const Accepted& a : tally.accepted) r.values.push_back(a.value);
        return r;
    }
    const Accepted& only = tally.accepted.front();
    RelSolveResult r = result(SolveKind::Solved, target);
    r.value = only.value;
    r.uncertainty = only.uncertainty;
    // A value that cannot be told from zero.
    if (std::isfinite(only.uncertainty) && only.uncertainty >= std::fabs(only.value)) {
        if (constraint == "positive") {
            RelSolveResult rejected = result(SolveKind::NoAdmissible, target);
            rejected.values = {0};
            return rejected;
        }
        r.value = 0;
    }
    return r;
}

// The sum is divided by the total size of the terms, which makes it independent of their scale:
// terms 5 and -4.9999999 leave 1e-7 over about 10, or 1e-8.
std::optional<std::pair<double, double>> engine_relation_residual(const Relation& relation, const RelEnv& env) {
    double m = 0, e = 0;
    Complex sum;
    for (const RelExpr& t : relation.residual_terms) {
        auto b = expr_eval_bounded(t, env);
        if (!b.ok() || !finite(b.value().value)) return std::nullopt;
        m += expr_hypot(b.value().value.re, b.value().value.im);
        e += b.value().err;
        sum.re += b.value().value.re;
        sum.im += b.value().value.im;
    }
    // These expressions never enter the sum; they can only enlarge the scale it is measured
    // against.
    double bounded = 0;
    for (const RelExpr& t : relation.residual_bounded) {
        auto z = expr_eval(t, env);
        if (!z.ok() || !finite(z.value())) return std::nullopt;
        bounded += expr_hypot(z.value().re, z.value().im);
    }
    double scale = std::fmax(m, bounded);
    // A zero scale means that every term is zero, so the equation holds exactly and the division
    // is avoided.
    if (scale > 0) return std::pair{expr_hypot(sum.re, sum.im) / scale, e / scale};
    return std::pair{0.0, 0.0};
}

}  // namespace wy
