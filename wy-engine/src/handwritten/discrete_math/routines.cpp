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

int64_t count_primes(const unsigned char* bytes, size_t size) {
    int64_t n = 0;
    size_t whole = size / 8 * 8;
    for (size_t i = 0; i < whole; i += 8) n += primes_in_word(&bytes[i]);
    for (size_t i = whole; i < size; ++i) n += bytes[i];
    return n;
}

// The byte sieve of the odd numbers up to n, made one cache-sized block at a
// time into a buffer of the caller's: byte i of the block at index lo stands
// for the odd number 2 * (lo + i) + 1 and is 1 when that number is prime. A
// count walks the blocks through one small buffer, so no question needs
// memory in proportion to n; a prime's strikes across a whole array would
// also leave the cache at every step once n is large.
class OddByteBlocks {
public:
    static constexpr uint64_t kBlock = uint64_t{1} << 15;

    explicit OddByteBlocks(uint64_t n) : end_((n + 1) / 2) {
        // The primes from 17 up to sqrt(n) strike their odd multiples from
        // their square on (every smaller odd multiple has a smaller odd factor).
        uint64_t root = 1;
        while ((root + 1) * (root + 1) <= n) ++root;
        for (uint64_t i = 17; i <= root; i += 2) {
            if (!wheel()[(i - 1) / 2]) continue;  // a multiple of 3 .. 13
            bool prime = true;
            for (uint64_t p : primes_) {
                if (p * p > i) break;
                if (i % p == 0) {
                    prime = false;
                    break;
                }
            }
            if (!prime) continue;
            primes_.push_back(i);
            next_.push_back((i * i - 1) / 2);
        }
    }

    // The number of odd numbers up to n: the blocks' indices are 0 .. end - 1.
    uint64_t end() const { return end_; }

    // Writes the block from index lo (a multiple of kBlock, the blocks asked
    // in order from 0) to out and returns its length.
    size_t fill(uint64_t lo, unsigned char* out) {
        size_t len = static_cast<size_t>(std::min(kBlock, end_ - lo));
        // The odd multiples of 3, 5, 7, 11 and 13 repeat with the period 15015
        // in the indices: a copied pattern strikes them.
        std::memcpy(out, wheel().data() + lo % kWheel, len);
        if (lo == 0) {
            out[0] = 0;  // 1 is not prime
            for (uint64_t p : {3, 5, 7, 11, 13})
                if ((p - 1) / 2 < len) out[(p - 1) / 2] = 1;
        }
        // Four strikes a round: they do not wait on each other.
        for (size_t k = 0; k < primes_.size(); ++k) {
            // Each block takes up where the last stopped, so next_ is never below lo.
            size_t j = static_cast<size_t>(next_[k] - lo), step = static_cast<size_t>(primes_[k]);
            for (; j + 3 * step < len; j += 4 * step) {
                out[j] = 0;
                out[j + step] = 0;
                out[j + 2 * step] = 0;
                out[j + 3 * step] = 0;
            }
            for (; j < len; j += step) out[j] = 0;
            next_[k] = lo + j;
        }
        return len;
    }

private:
    static constexpr uint64_t kWheel = 3 * 5 * 7 * 11 * 13;

    // The pattern over one period and a block beyond, so one copy from any
    // offset fills a block.
    static const std::vector<unsigned char>& wheel() {
        static const std::vector<unsigned char> w = [] {
            std::vector<unsigned char> v(kWheel + kBlock);
            for (uint64_t i = 0; i < v.size(); ++i) v[i] = std::gcd(2 * i + 1, kWheel) == 1;
            return v;
        }();
        return w;
    }

    uint64_t end_;
    std::vector<uint64_t> primes_, next_;
};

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
        if (n >= 2) s[2] = 1;
        OddByteBlocks blocks(n);
        std::vector<unsigned char> block(OddByteBlocks::kBlock);
        for (uint64_t lo = 0; lo < blocks.end(); lo += OddByteBlocks::kBlock) {
            size_t len = blocks.fill(lo, block.data());
            for (size_t i = 0; i < len; ++i) s[2 * (lo + i) + 1] = block[i];
        }
    } catch (const std::bad_alloc&) {
        return sieve_too_large(n);
    }
    return s;
}

PyValueResult dm_prime_counting(std::span<const PyValue> args) {
    if (args.empty()) return type_error("prime_counting() missing argument x");
    int64_t x = TRY(hw_int_arg(args[0], "x", 0, 5000000));
    if (x < 2) return count_dict("count", 0);
    int64_t count = 1;  // the prime 2
    try {
        OddByteBlocks blocks(static_cast<uint64_t>(x));
        std::vector<unsigned char> block(OddByteBlocks::kBlock);
        for (uint64_t lo = 0; lo < blocks.end(); lo += OddByteBlocks::kBlock)
            count += count_primes(block.data(), blocks.fill(lo, block.data()));
    } catch (const std::bad_alloc&) {
        return sieve_too_large(static_cast<uint64_t>(x));
    }
    return count_dict("count", count);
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
    if (n == 1) return count_dict("prime", 2);
    int64_t count = 1;  // the prime 2
    try {
        OddByteBlocks blocks(bound);
        std::vector<unsigned char> block(OddByteBlocks::kBlock);
        for (uint64_t lo = 0; lo < blocks.end(); lo += OddByteBlocks::kBlock) {
            size_t len = blocks.fill(lo, block.data());
            // Whole blocks, then whole words, are counted at once while the
            // n-th prime lies beyond them.
            int64_t in_block = count_primes(block.data(), len);
            if (count + in_block < n) {
                count += in_block;
                continue;
            }
            size_t k = 0;
            for (; k + 8 <= len; k += 8) {
                int64_t in_word = primes_in_word(&block[k]);
                if (count + in_word >= n) break;
                count += in_word;
            }
            for (; k < len; ++k)
                if (block[k] && ++count == n) return count_dict("prime", static_cast<int64_t>(2 * (lo + k) + 1));
        }
    } catch (const std::bad_alloc&) {
        return sieve_too_large(bound);
    }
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
