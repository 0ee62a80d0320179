#pragma once
// A string compared with a word written in the code (`tok.text == "of"`).
// The standard library of Debian's g++ compares those out of line, through
// strlen and a loop over the characters, and the reader makes such
// comparisons by the million on every question. This one checks the lengths
// first, inline, where the word's length is known as it is written (so it is
// always inlined: out of line, the length is strlen's again). The answer is the
// standard comparison's; being no template, this one is picked over it
// wherever code in namespace wy compares so.
#include <cstddef>
#include <string>

namespace wy {

[[gnu::always_inline]] inline bool operator==(const std::string& s, const char* word) noexcept {
    const size_t n = std::char_traits<char>::length(word);
    return s.size() == n && std::char_traits<char>::compare(s.data(), word, n) == 0;
}

}  // namespace wy
