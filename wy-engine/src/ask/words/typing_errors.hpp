#pragma once
// The typing errors that take one word to another, and the words a word typed
// wrong may have been meant as, generated from them: a word the dictionary
// only has to confirm as a word ("spell", microseconds) instead of searching
// its whole word list for look-alikes (tens of milliseconds a word).
//
//   ask_typing_errors(U"sory", U"sorry", 2)   -> 1   (a letter left out)
//   ask_typing_errors(U"pirme", U"prime", 2)  -> 1   (two neighbours swapped)
//   ask_letters_apart(U"remaindr", U"remain")   -> 2   (two letters added, none changed)
//   ask_letters_apart(U"calcular", U"circular") -> 4   (two letters changed)
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wy {

// Typing errors (a letter left out, added or changed, or two neighbours
// swapped) between two words, when at most `most`; else most + 1.
size_t ask_typing_errors(std::u32string_view a, std::u32string_view b, size_t most);

// Letters left out or added between two words, a changed letter counting as
// two: how far a word is from another whose letters it keeps in order.
size_t ask_letters_apart(std::u32string_view a, std::u32string_view b);

// The errors a dictionary's affix file says its language's typists make:
// its replacements ("f" for "ph") and the rows of its keyboard.
struct TypingTable {
    struct Replacement {
        std::u32string from, to;  // a blank in `to` makes two words
        bool at_start = false, at_end = false;
    };
    std::vector<Replacement> replacements;
    std::vector<std::u32string> key_rows;

    // The table of the affix file (REP and KEY lines); the QWERTY rows where it names none.
    static TypingTable read(const std::string& affix_path);
};

// The words `knows` takes that one likely typing error makes of `typed`, in
// the order the spelling dictionary itself suggests them: a replacement from
// the table, two neighbours swapped, two letters up to four apart swapped, a
// neighbouring key or a capital struck for a letter, and a letter too many.
// A word of two words ("pr me") is none. A capitalised word is also tried in
// small letters. A letter left out or a wrong letter typed, which only a
// search of every letter at every place finds, is left to the caller's own
// words (see spelling.hpp).
std::vector<std::string> ask_likely_typed_for(const TypingTable& table, std::string_view typed,
                                              const std::function<bool(const std::string&)>& knows);

}  // namespace wy
