#include "handwritten/discrete_math/routines.hpp"

#include <unicode/uchar.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cmath>
#include <new>
#include <numeric>

#include "handwritten/discrete_math/odd_sieve.hpp"
#include "py/builtins_numeric.hpp"
#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/iter.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

PyValue count_dict(std::string_view key, int64_t n) { return py_dict_from_vec({{PyValue(key), PyValue(n)}}); }

// The sieve's bytes are 0 or 1: a word times 0x0101010101010101 gathers the
// sum of its eight bytes in its top byte (at most 8, so no carry crosses a byte).
int64_t primes_in_word(const unsigned char* bytes) {
    uint64_t w;
    std::memcpy(&w, bytes, 8);
    return static_cast<int64_t>((w * 0x0101010101010101) >> 56);
}

int64_t count_primes(const std::vector<unsigned char>& sieve) {
    int64_t n = 0;
    size_t whole = sieve.size() / 8 * 8;
    for (size_t i = 0; i < whole; i += 8) n += primes_in_word(&sieve[i]);
    for (size_t i = whole; i < sieve.size(); ++i) n += sieve[i];
    return n;
}

// -1, 0 or 1 as a natural-key comparison of two texts, or the key's error.
struct Keyed {
    PyValue value;
    std::string text;
    std::optional<NaturalKey> key;
};

int compare_digits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

bool natural_less(const Keyed& a, const Keyed& b) {
    if (a.key && b.key) {
        if (a.key->negative != b.key->negative) return a.key->negative;
        int c = compare_digits(a.key->digits, b.key->digits);
        return a.key->negative ? c > 0 : c < 0;
    }
    if (a.key || b.key) return a.key.has_value();
    return a.text < b.text;  // bytewise; a proper prefix first
}

uint64_t sieve_byte_limit() {
    long pages = ::sysconf(_SC_PHYS_PAGES), page_size = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return uint64_t{1} << 30;  // unknown: a modest gigabyte
    return static_cast<uint64_t>(pages) / 2 * static_cast<uint64_t>(page_size);
}

PyError sieve_too_large(uint64_t n) {
    return unsupported("a sieve up to " + std::to_string(n) + " is beyond this machine's memory");
}

}  // namespace

PyResult<std::vector<unsigned char>> hw_sieve(uint64_t n) {
    // One byte per number, every byte written at once: a sieve larger than half
    // the machine's memory is refused, since an over-committed allocation would
    // get the process killed while filling it rather than fail.
    if (n >= sieve_byte_limit()) return sieve_too_large(n);
    std::vector<unsigned char> s;
    try {
        s.assign(n + 1, 0);
    } catch (const std::bad_alloc&) {
        return sieve_too_large(n);
    }
    // The multiples of 2, 3, 5, 7, 11 and 13 repeat with the period 30030: a
    // copied pattern strikes them, leaving the primes from 17 on to strike.
    constexpr uint64_t kWheel = 2 * 3 * 5 * 7 * 11 * 13;
    static const std::vector<unsigned char> wheel = [] {
        std::vector<unsigned char> w(kWheel);
        for (uint64_t i = 0; i < kWheel; ++i) w[i] = std::gcd(i, kWheel) == 1;
        return w;
    }();
    for (uint64_t lo = 0; lo <= n; lo += kWheel) std::memcpy(&s[lo], wheel.data(), std::min(kWheel, n + 1 - lo));
    if (n >= 1) s[1] = 0;
    for (uint64_t p : {2, 3, 5, 7, 11, 13})
        if (p <= n) s[p] = 1;
    if (n < 17 * 17) return s;
    // The primes from 17 up to sqrt(n) strike their odd multiples from their
    // square on, one cache-sized block of the sieve at a time: a prime's strikes
    // across the whole array would leave the cache at every step once n is large.
    uint64_t root = 1;
    while ((root + 1) * (root + 1) <= n) ++root;
    std::vector<uint64_t> primes, next;
    for (uint64_t i = 17; i <= root; i += 2) {
        if (!s[i]) continue;  // a multiple of 3 .. 13
        bool prime = true;
        for (uint64_t p : primes) {
            if (p * p > i) break;
            if (i % p == 0) {
                prime = false;
                break;
            }
        }
        if (!prime) continue;
        primes.push_back(i);
        next.push_back(i * i);
    }
    constexpr uint64_t kBlock = uint64_t{1} << 15;
    for (uint64_t lo = 0; lo <= n; lo += kBlock) {
        uint64_t hi = std::min(n + 1, lo + kBlock);
        for (size_t k = 0; k < primes.size(); ++k) {
            uint64_t j = next[k], step = 2 * primes[k];
            for (; j < hi; j += step) s[j] = 0;
            next[k] = j;
        }
    }
    return s;
}

PyValueResult dm_prime_counting(std::span<const PyValue> args) {
    if (args.empty()) return type_error("prime_counting() missing argument x");
    int64_t x = TRY(hw_int_arg(args[0], "x", 0, 5000000));
    if (x < 2) return count_dict("count", 0);
    return count_dict("count", count_primes(TRY(hw_sieve(static_cast<uint64_t>(x)))));
}

PyValueResult dm_nth_prime(std::span<const PyValue> args) {
    if (args.empty()) return type_error("nth_prime() missing argument n");
    int64_t n = TRY(hw_int_arg(args[0], "n", 1, 300000));
    // Rosser's bound p_n < n(ln n + ln ln n) holds from n = 6; the primes up to
    // 15 cover the first five.
    uint64_t bound = 15;
    if (n >= 6) {
        double ln = std::log(static_cast<double>(n));
        double y = (std::log(ln) + ln) * static_cast<double>(n);
        bound = static_cast<uint64_t>(std::floor(y)) + 3;
    }
    auto sieve = TRY(hw_sieve(bound));
    // Whole words are counted at once while the n-th prime lies beyond them.
    int64_t count = 0;
    uint64_t k = 0;
    for (; k + 8 <= sieve.size(); k += 8) {
        int64_t in_word = primes_in_word(&sieve[k]);
        if (count + in_word >= n) break;
        count += in_word;
    }
    for (; k < sieve.size(); ++k)
        if (sieve[k] && ++count == n) return count_dict("prime", static_cast<int64_t>(k));
    return value_error("internal bound too small");
}

PyValueResult dm_odd_sieve_count(std::span<const PyValue> args) {
    if (args.empty()) return type_error("_odd_sieve_count() missing argument v");
    const PyValue& v = args[0];
    int64_t m;
    if (v.is(Kind::Int)) {
        m = v.int_value();
    } else {
        double x = std::trunc(TRY(py_to_f64(v)));
        if (std::isnan(x))
            m = 0;
        else if (x >= 9223372036854775807.0)
            m = INT64_MAX;
        else if (x <= -9223372036854775808.0)
            m = INT64_MIN;
        else
            m = static_cast<int64_t>(x);
    }
    if (m < 2) return PyValue(int64_t{0});
    // The bit sieve needs a sixteenth of the byte sieve's memory, but it keeps
    // the byte sieve's ceiling: the sizes the checks may ask for stay the same.
    if (static_cast<uint64_t>(m) >= sieve_byte_limit()) return sieve_too_large(static_cast<uint64_t>(m));
    std::optional<int64_t> count = odd_sieve_count(static_cast<uint64_t>(m));
    if (!count) return sieve_too_large(static_cast<uint64_t>(m));
    return PyValue(*count);
}

PyResult<std::optional<NaturalKey>> _nkey(std::string_view text) {
    using R = std::optional<NaturalKey>;
    if (text.empty()) return R{};
    NaturalKey key;
    std::string_view rest = text;
    bool minus = false;
    if (rest[0] == '-') {
        if (rest.size() == 1) return R{};
        minus = true;
        rest.remove_prefix(1);
    }
    if (std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        size_t nz = rest.find_first_not_of('0');
        key.digits = nz == std::string_view::npos ? std::string() : std::string(rest.substr(nz));
        key.negative = minus && !key.digits.empty();
        return R{std::move(key)};
    }
    for (size_t pos = 0; pos < rest.size();) {
        char32_t c = utf8_decode_at(rest, pos);
        if (c >= '0' && c <= '9') continue;
        int8_t type = u_charType(static_cast<UChar32>(c));
        if (type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER)
            return unsupported("_nkey: non-ASCII digits");
    }
    return R{};
}

PyResult<std::vector<PyValue>> hw_sorted_neighbours(const PyValue& adj, const PyValue& v) {
    PyValue item = TRY(py_getitem(adj, v));
    std::vector<PyValue> list;
    if (item.is(Kind::Dict)) {
        for (const auto& kv : item.dict_items()) list.push_back(kv.first);
    } else {
        list = TRY(py_iter_items(item));
    }
    if (list.size() <= 1) return list;
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (auto& x : list) {
        Keyed k{x, py_str(x), std::nullopt};
        k.key = TRY(_nkey(k.text));
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), natural_less);
    std::vector<PyValue> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.value));
    return out;
}

PyValueResult dm_dfs(std::span<const PyValue> args) {
    if (args.empty()) return type_error("_dfs() missing argument adj");
    const PyValue& adj = args[0];
    PyValue source = args.size() >= 2 ? args[1] : PyValue();
    std::vector<PyValue> seen{source}, order{source};
    struct Frame {
        std::vector<PyValue> neighbours;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({TRY(hw_sorted_neighbours(adj, source)), 0});
    auto is_seen = [&](const PyValue& w) {
        for (const auto& s : seen)
            if (py_eq(w, s)) return true;
        return false;
    };
    while (!stack.empty()) {
        Frame& top = stack.back();
        std::optional<PyValue> next;
        while (top.next < top.neighbours.size()) {
            const PyValue& w = top.neighbours[top.next++];
            if (!is_seen(w)) {
                next = w;
                break;
            }
        }
        if (!next) {
            stack.pop_back();
            continue;
        }
        seen.push_back(*next);
        order.push_back(*next);
        stack.push_back({TRY(hw_sorted_neighbours(adj, *next)), 0});
    }
    return py_list_from_vec(std::move(order));
}

}  // namespace wy
