// The str method table and the two argument readers every method shares.
#include "py/strings.hpp"

#include <algorithm>
#include <array>

#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using namespace str_methods;

struct MethodEntry {
    std::string_view name;
    Method fn;
};

PyValueResult translate_method(std::string_view text, std::span<const PyValue> args) {
    // The dispatcher usually fetches the table itself; answering here too keeps the
    // one message whichever way the call arrives.
    if (args.empty()) return type_error("translate() missing an argument");
    return py_str_translate(text, args[0]);
}

// Sorted by name (checked below) for the binary search.
constexpr std::array kMethods = {
    MethodEntry{"capitalize", capitalize}, MethodEntry{"center", center},
    MethodEntry{"count", count},           MethodEntry{"endswith", endswith},
    MethodEntry{"find", find},             MethodEntry{"index", index},
    MethodEntry{"isalpha", isalpha},       MethodEntry{"isascii", isascii},
    MethodEntry{"isdigit", isdigit},       MethodEntry{"islower", islower},
    MethodEntry{"isspace", isspace},       MethodEntry{"isupper", isupper},
    MethodEntry{"join", join},             MethodEntry{"ljust", ljust},
    MethodEntry{"lower", lower},           MethodEntry{"lstrip", lstrip},
    MethodEntry{"replace", replace},       MethodEntry{"rjust", rjust},
    MethodEntry{"rstrip", rstrip},         MethodEntry{"split", split},
    MethodEntry{"splitlines", splitlines}, MethodEntry{"startswith", startswith},
    MethodEntry{"strip", strip},           MethodEntry{"title", title},
    MethodEntry{"translate", translate_method},
    MethodEntry{"upper", upper},           MethodEntry{"zfill", zfill},
};
// An entry added out of order fails the build here; otherwise the binary search could miss names
// that are in the table.
static_assert(std::ranges::is_sorted(kMethods, {}, &MethodEntry::name));

}  // namespace

PyValueResult py_str_method(std::string_view text, std::string_view name, std::span<const PyValue> args) {
    auto it = std::ranges::lower_bound(kMethods, name, {}, &MethodEntry::name);
    // lower_bound gives the first entry not less than the name, so both tests are needed: "cut"
    // lands on "endswith", while "zzz" lands on end(), which must not be dereferenced.
    if (it == kMethods.end() || it->name != name) return unsupported("str." + std::string(name));
    return it->fn(text, args);
}

PyResult<std::string_view> py_str_arg(std::span<const PyValue> args, size_t position) {
    // Must come before the indexing below, since a span does not check its bounds.
    if (position >= args.size()) return type_error("missing argument");
    const PyValue& v = args[position];
    if (!v.is(Kind::Str)) return type_error("a str is required");
    return std::string_view(v.text());
}

PyResult<std::optional<StrTail>> py_str_tail_from(std::string_view text, std::span<const PyValue> args) {
    if (args.size() < 2 || args[1].is_none()) return std::optional<StrTail>(StrTail{text, 0});
    const PyValue& s = args[1];
    // Tested ahead of the general integer check, which would otherwise report a bigint as a Type
    // error.
    if (s.is(Kind::BigInt)) return unsupported("an integer beyond 64 bits");
    if (!s.is_small_integer()) return type_error("an integer is required");
    int64_t start = s.small_int();
    auto n = static_cast<int64_t>(utf8_length(text));
    // The sum cannot overflow, as start is negative and n is not. With n = 3, a start of -2
    // becomes 1 and -5 becomes 0.
    if (start < 0) start = std::max<int64_t>(start + n, 0);
    // A start equal to n passes and yields an empty part, so an empty substring is still found
    // there: 'abc'.find('', 3) gives 3, but a start of 4 gives -1.
    if (start > n) return std::optional<StrTail>();
    size_t from = utf8_offset_of(text, static_cast<size_t>(start));
    // The cut is made at a byte offset while the reported start stays a character index. For 'é€x'
    // and start 1, the part begins at byte 2 and start remains 1, which lets a search add its own
    // character position to it.
    return std::optional<StrTail>(StrTail{text.substr(from), static_cast<size_t>(start)});
}

}  // namespace wy
