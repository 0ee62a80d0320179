// LaTeX to the plain form it typesets: one pass over the span, a command at a
// time, its arguments typeset the same way.
#include "ask/text/typeset_math.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

namespace {

// What a command shows.
enum class Shows : uint8_t {
    Word,            // a name set upright ("gcd", "mod"), apart from the letters around it
    Letter,          // a letter of its own ("φ"), apart from the letters around it
    Sign,            // a sign ("≤", "·")
    Space,           // spacing: a blank
    Nothing,         // a size or style switch
    Sizer,           // "\left", "\big": nothing, and a "." after it is the empty delimiter
    TextArgument,    // its argument, typeset as text ("\text{ mod }")
    MathArgument,    // its argument, typeset as math ("\operatorname{lcm}")
    LetterArgument,  // its argument's letters ("\mathbb{Z}")
    SkipArgument,    // nothing, its argument included ("\hspace{1em}", "\color{red}")
    SecondArgument,  // its second argument ("\textcolor{red}{x}")
    Fraction,        // "\frac{a}{b}": a/b
    Binomial,        // "\binom{n}{k}"
    Root,            // "\sqrt{x}", "\sqrt[3]{x}"
    ParenMod,        // "\pmod{m}": (mod m)
    ParenPod,        // "\pod{m}": (m)
    Mod,             // "\mod{m}": mod m
    Negated,         // "\not": the next relation crossed out
};

struct Command {
    std::u32string_view name;
    Shows shows;
    std::u32string_view form = {};  // what it shows; its name when empty
};

// Sorted by name: looked up by binary search.
constexpr Command kCommands[] = {
    {U"Bbb", Shows::LetterArgument},
    {U"Big", Shows::Sizer},
    {U"Bigg", Shows::Sizer},
    {U"Biggl", Shows::Sizer},
    {U"Biggr", Shows::Sizer},
    {U"Bigl", Shows::Sizer},
    {U"Bigr", Shows::Sizer},
    {U"Delta", Shows::Letter, U"Δ"},
    {U"Gamma", Shows::Letter, U"Γ"},
    {U"Lambda", Shows::Letter, U"Λ"},
    {U"Leftarrow", Shows::Sign, U"⇐"},
    {U"Leftrightarrow", Shows::Sign, U"⇔"},
    {U"Longleftrightarrow", Shows::Sign, U"⇔"},
    {U"Longrightarrow", Shows::Sign, U"⇒"},
    {U"Omega", Shows::Letter, U"Ω"},
    {U"Phi", Shows::Letter, U"Φ"},
    {U"Pi", Shows::Letter, U"Π"},
    {U"Pr", Shows::Word},
    {U"Psi", Shows::Letter, U"Ψ"},
    {U"Rightarrow", Shows::Sign, U"⇒"},
    {U"Sigma", Shows::Letter, U"Σ"},
    {U"Theta", Shows::Letter, U"Θ"},
    {U"Upsilon", Shows::Letter, U"Υ"},
    {U"Vert", Shows::Sign, U"‖"},
    {U"Xi", Shows::Letter, U"Ξ"},
    {U"alpha", Shows::Letter, U"α"},
    {U"approx", Shows::Sign, U"≈"},
    {U"arccos", Shows::Word},
    {U"arcsin", Shows::Word},
    {U"arctan", Shows::Word},
    {U"arg", Shows::Word},
    {U"ast", Shows::Sign, U"*"},
    {U"backslash", Shows::Sign, U"\\"},
    {U"beta", Shows::Letter, U"β"},
    {U"big", Shows::Sizer},
    {U"bigcap", Shows::Sign, U"∩"},
    {U"bigcup", Shows::Sign, U"∪"},
    {U"bigg", Shows::Sizer},
    {U"biggl", Shows::Sizer},
    {U"biggr", Shows::Sizer},
    {U"bigl", Shows::Sizer},
    {U"bigr", Shows::Sizer},
    {U"binom", Shows::Binomial},
    {U"bm", Shows::MathArgument},
    {U"bmod", Shows::Word, U"mod"},
    {U"boldsymbol", Shows::MathArgument},
    {U"bot", Shows::Sign, U"⊥"},
    {U"cap", Shows::Sign, U"∩"},
    {U"cdot", Shows::Sign, U"·"},
    {U"cdotp", Shows::Sign, U"·"},
    {U"cdots", Shows::Sign, U"..."},
    {U"cfrac", Shows::Fraction},
    {U"chi", Shows::Letter, U"χ"},
    {U"circ", Shows::Sign, U"∘"},
    {U"colon", Shows::Sign, U":"},
    {U"color", Shows::SkipArgument},
    {U"cong", Shows::Sign, U"≅"},
    {U"cos", Shows::Word},
    {U"cosh", Shows::Word},
    {U"cot", Shows::Word},
    {U"csc", Shows::Word},
    {U"cup", Shows::Sign, U"∪"},
    {U"dbinom", Shows::Binomial},
    {U"deg", Shows::Word},
    {U"delta", Shows::Letter, U"δ"},
    {U"det", Shows::Word},
    {U"dfrac", Shows::Fraction},
    {U"dim", Shows::Word},
    {U"displaystyle", Shows::Nothing},
    {U"div", Shows::Sign, U"÷"},
    {U"divides", Shows::Sign, U"|"},
    {U"dots", Shows::Sign, U"..."},
    {U"dotsb", Shows::Sign, U"..."},
    {U"dotsc", Shows::Sign, U"..."},
    {U"dotsm", Shows::Sign, U"..."},
    {U"ell", Shows::Letter, U"ℓ"},
    {U"emph", Shows::TextArgument},
    {U"emptyset", Shows::Sign, U"∅"},
    {U"enspace", Shows::Space},
    {U"epsilon", Shows::Letter, U"ε"},
    {U"equiv", Shows::Sign, U"≡"},
    {U"eta", Shows::Letter, U"η"},
    {U"exists", Shows::Sign, U"∃"},
    {U"exp", Shows::Word},
    {U"forall", Shows::Sign, U"∀"},
    {U"frac", Shows::Fraction},
    {U"gamma", Shows::Letter, U"γ"},
    {U"gcd", Shows::Word},
    {U"ge", Shows::Sign, U"≥"},
    {U"geq", Shows::Sign, U"≥"},
    {U"geqslant", Shows::Sign, U"≥"},
    {U"gets", Shows::Sign, U"←"},
    {U"gt", Shows::Sign, U">"},
    {U"hbox", Shows::TextArgument},
    {U"hom", Shows::Word},
    {U"hspace", Shows::SkipArgument},
    {U"iff", Shows::Sign, U"⇔"},
    {U"implies", Shows::Sign, U"⇒"},
    {U"in", Shows::Sign, U"∈"},
    {U"inf", Shows::Word},
    {U"infty", Shows::Sign, U"∞"},
    {U"iota", Shows::Letter, U"ι"},
    {U"item", Shows::Space},
    {U"kappa", Shows::Letter, U"κ"},
    {U"ker", Shows::Word},
    {U"lVert", Shows::Sign, U"‖"},
    {U"lambda", Shows::Letter, U"λ"},
    {U"land", Shows::Sign, U"∧"},
    {U"langle", Shows::Sign, U"⟨"},
    {U"lceil", Shows::Sign, U"⌈"},
    {U"lcm", Shows::Word},
    {U"ldots", Shows::Sign, U"..."},
    {U"le", Shows::Sign, U"≤"},
    {U"left", Shows::Sizer},
    {U"leftarrow", Shows::Sign, U"←"},
    {U"leftrightarrow", Shows::Sign, U"↔"},
    {U"leq", Shows::Sign, U"≤"},
    {U"leqslant", Shows::Sign, U"≤"},
    {U"lfloor", Shows::Sign, U"⌊"},
    {U"lg", Shows::Word},
    {U"lim", Shows::Word},
    {U"limits", Shows::Nothing},
    {U"ln", Shows::Word},
    {U"lnot", Shows::Sign, U"¬"},
    {U"log", Shows::Word},
    {U"longrightarrow", Shows::Sign, U"→"},
    {U"lor", Shows::Sign, U"∨"},
    {U"lt", Shows::Sign, U"<"},
    {U"lvert", Shows::Sign, U"|"},
    {U"mapsto", Shows::Sign, U"↦"},
    {U"mathbb", Shows::LetterArgument},
    {U"mathbf", Shows::MathArgument},
    {U"mathcal", Shows::LetterArgument},
    {U"mathds", Shows::LetterArgument},
    {U"mathfrak", Shows::LetterArgument},
    {U"mathit", Shows::MathArgument},
    {U"mathnormal", Shows::MathArgument},
    {U"mathrm", Shows::MathArgument},
    {U"mathscr", Shows::LetterArgument},
    {U"mathsf", Shows::MathArgument},
    {U"mathstrut", Shows::Nothing},
    {U"mathtt", Shows::MathArgument},
    {U"mathup", Shows::MathArgument},
    {U"max", Shows::Word},
    {U"mbox", Shows::TextArgument},
    {U"medspace", Shows::Space},
    {U"mid", Shows::Sign, U"|"},
    {U"middle", Shows::Sizer},
    {U"min", Shows::Word},
    {U"mod", Shows::Mod},
    {U"mp", Shows::Sign, U"∓"},
    {U"mu", Shows::Letter, U"μ"},
    {U"nabla", Shows::Sign, U"∇"},
    {U"ne", Shows::Sign, U"≠"},
    {U"neg", Shows::Sign, U"¬"},
    {U"neq", Shows::Sign, U"≠"},
    {U"nexists", Shows::Sign, U"∄"},
    {U"ni", Shows::Sign, U"∋"},
    {U"nmid", Shows::Sign, U"∤"},
    {U"nolimits", Shows::Nothing},
    {U"nonumber", Shows::Nothing},
    {U"not", Shows::Negated},
    {U"notag", Shows::Nothing},
    {U"notin", Shows::Sign, U"∉"},
    {U"nu", Shows::Letter, U"ν"},
    {U"omega", Shows::Letter, U"ω"},
    {U"operatorname", Shows::MathArgument},
    {U"oplus", Shows::Sign, U"⊕"},
    {U"otimes", Shows::Sign, U"⊗"},
    {U"parallel", Shows::Sign, U"∥"},
    {U"partial", Shows::Sign, U"∂"},
    {U"perp", Shows::Sign, U"⊥"},
    {U"phantom", Shows::SkipArgument},
    {U"phi", Shows::Letter, U"φ"},
    {U"pi", Shows::Letter, U"π"},
    {U"pm", Shows::Sign, U"±"},
    {U"pmb", Shows::MathArgument},
    {U"pmod", Shows::ParenMod},
    {U"pod", Shows::ParenPod},
    {U"prime", Shows::Sign, U"'"},
    {U"prod", Shows::Sign, U"∏"},
    {U"psi", Shows::Letter, U"ψ"},
    {U"qquad", Shows::Space},
    {U"quad", Shows::Space},
    {U"rVert", Shows::Sign, U"‖"},
    {U"rangle", Shows::Sign, U"⟩"},
    {U"rceil", Shows::Sign, U"⌉"},
    {U"rfloor", Shows::Sign, U"⌋"},
    {U"rho", Shows::Letter, U"ρ"},
    {U"right", Shows::Sizer},
    {U"rightarrow", Shows::Sign, U"→"},
    {U"rvert", Shows::Sign, U"|"},
    {U"scriptstyle", Shows::Nothing},
    {U"sec", Shows::Word},
    {U"setminus", Shows::Sign, U"∖"},
    {U"sigma", Shows::Letter, U"σ"},
    {U"sim", Shows::Sign, U"∼"},
    {U"sin", Shows::Word},
    {U"sinh", Shows::Word},
    {U"space", Shows::Space},
    {U"sqrt", Shows::Root},
    {U"strut", Shows::Nothing},
    {U"subset", Shows::Sign, U"⊂"},
    {U"subseteq", Shows::Sign, U"⊆"},
    {U"sum", Shows::Sign, U"∑"},
    {U"sup", Shows::Word},
    {U"supset", Shows::Sign, U"⊃"},
    {U"supseteq", Shows::Sign, U"⊇"},
    {U"tan", Shows::Word},
    {U"tanh", Shows::Word},
    {U"tau", Shows::Letter, U"τ"},
    {U"tbinom", Shows::Binomial},
    {U"text", Shows::TextArgument},
    {U"textbf", Shows::TextArgument},
    {U"textcolor", Shows::SecondArgument},
    {U"textit", Shows::TextArgument},
    {U"textnormal", Shows::TextArgument},
    {U"textrm", Shows::TextArgument},
    {U"textsc", Shows::TextArgument},
    {U"textsf", Shows::TextArgument},
    {U"textsl", Shows::TextArgument},
    {U"textstyle", Shows::Nothing},
    {U"texttt", Shows::TextArgument},
    {U"textup", Shows::TextArgument},
    {U"tfrac", Shows::Fraction},
    {U"theta", Shows::Letter, U"θ"},
    {U"thickspace", Shows::Space},
    {U"thinspace", Shows::Space},
    {U"times", Shows::Sign, U"×"},
    {U"to", Shows::Sign, U"→"},
    {U"top", Shows::Sign, U"⊤"},
    {U"underline", Shows::TextArgument},
    {U"upsilon", Shows::Letter, U"υ"},
    {U"varepsilon", Shows::Letter, U"ε"},
    {U"varnothing", Shows::Sign, U"∅"},
    {U"varphi", Shows::Letter, U"φ"},
    {U"varpi", Shows::Letter, U"π"},
    {U"varrho", Shows::Letter, U"ρ"},
    {U"varsigma", Shows::Letter, U"ς"},
    {U"vartheta", Shows::Letter, U"θ"},
    {U"vee", Shows::Sign, U"∨"},
    {U"vert", Shows::Sign, U"|"},
    {U"vspace", Shows::SkipArgument},
    {U"wedge", Shows::Sign, U"∧"},
    {U"xi", Shows::Letter, U"ξ"},
    {U"zeta", Shows::Letter, U"ζ"},
};

static_assert(std::is_sorted(std::begin(kCommands), std::end(kCommands),
                             [](const Command& a, const Command& b) { return a.name < b.name; }));

const Command* find_command(std::u32string_view name) {
    auto it = std::lower_bound(std::begin(kCommands), std::end(kCommands), name,
                               [](const Command& c, std::u32string_view n) { return c.name < n; });
    return it != std::end(kCommands) && it->name == name ? &*it : nullptr;
}

// A relation and the same relation crossed out by "\not".
constexpr std::array<std::pair<char32_t, char32_t>, 11> kCrossedOut = {{
    {U'=', U'≠'}, {U'≡', U'≢'}, {U'∈', U'∉'}, {U'⊂', U'⊄'}, {U'⊆', U'⊈'}, {U'|', U'∤'},
    {U'<', U'≮'}, {U'>', U'≯'}, {U'≤', U'≰'}, {U'≥', U'≱'}, {U'∃', U'∄'},
}};

constexpr int kMostDepth = 16;

bool ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool math_alnum(char32_t c) { return ask_is_alphabetic(c) || ask_is_numeric(c); }
bool blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }

// A script or an operand that reads alone: letters and digits only.
bool reads_alone(std::u32string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), math_alnum); }

// A character a command writes: what it stands for is settled once its piece is read.
constexpr uint32_t kWrittenByCommand = UINT32_MAX;

void append_written(TypesetText& out, char32_t c) {
    out.text += c;
    out.from.push_back(kWrittenByCommand);
    out.to.push_back(kWrittenByCommand);
}

void append_traced(TypesetText& out, const TypesetText& s) {
    out.text += s.text;
    out.from.insert(out.from.end(), s.from.begin(), s.from.end());
    out.to.insert(out.to.end(), s.to.begin(), s.to.end());
}

TypesetText grouped(TypesetText s) {
    if (reads_alone(s.text)) return s;
    TypesetText out;
    append_written(out, U'(');
    append_traced(out, s);
    append_written(out, U')');
    return out;
}

TypesetText trimmed_traced(const TypesetText& s) {
    const size_t a = s.text.find_first_not_of(U" \t\n\r");
    TypesetText out;
    if (a == std::u32string::npos) return out;
    const size_t b = s.text.find_last_not_of(U" \t\n\r") + 1;
    out.text = s.text.substr(a, b - a);
    out.from.assign(s.from.begin() + static_cast<std::ptrdiff_t>(a), s.from.begin() + static_cast<std::ptrdiff_t>(b));
    out.to.assign(s.to.begin() + static_cast<std::ptrdiff_t>(a), s.to.begin() + static_cast<std::ptrdiff_t>(b));
    return out;
}

class Typesetter {
public:
    // `base`: where `in` stands in the text the first typesetter was given.
    Typesetter(std::u32string_view in, bool math, int depth = 0, uint32_t base = 0)
        : in_(in), math_(math), depth_(depth), base_(base) {}

    TypesetText run() {
        while (p_ < in_.size()) {
            const size_t start = p_;
            unsettled_ = out_.text.size();
            piece();
            settle(start, unsettled_);
        }
        return std::move(out_);
    }

private:
    std::u32string_view in_;
    bool math_;
    int depth_;  // arguments inside arguments
    uint32_t base_;
    size_t p_ = 0;
    TypesetText out_;
    bool after_word_ = false;      // a letter or digit next would run into a name
    std::vector<size_t> closes_;  // for each "{", the "}" that closes it
    size_t unsettled_ = 0;        // the characters from here on are the piece's
    std::pair<size_t, size_t> whole_{0, 0};  // a written name that shows its whole command

    // The characters a piece wrote stand for what lies between the characters
    // it copied around them, each for the same character there where one is
    // ("gcd" of "\\gcd" for "gcd", "mod" of "\\pmod{" for "mod"), the others
    // for what lies between those ("C(" of "\\binom{9}{4}" for "\\binom{",
    // ", " for "}{").
    void settle(size_t start, size_t mark) {
        uint32_t lo = base_ + static_cast<uint32_t>(start);
        const size_t n = out_.text.size();
        for (size_t k = mark; k < n;) {
            if (out_.from[k] != kWrittenByCommand) {
                lo = std::max(lo, out_.to[k]);
                ++k;
                continue;
            }
            size_t e = k;
            while (e < n && out_.from[e] == kWrittenByCommand) ++e;
            const uint32_t hi = std::max(lo, e < n ? out_.from[e] : base_ + static_cast<uint32_t>(p_));
            // The characters found in order in [lo, hi) show themselves; a name that stands for the
            // command as a whole stands for all of it.
            for (uint32_t at = lo, j = static_cast<uint32_t>(k); j < e; ++j) {
                if (j >= whole_.first && j < whole_.second) continue;
                for (uint32_t q = at; q < hi; ++q)
                    if (in_[q - base_] == out_.text[j]) {
                        out_.from[j] = q, out_.to[j] = q + 1, at = q + 1;
                        break;
                    }
            }
            for (size_t j = k; j < e;) {
                if (out_.from[j] != kWrittenByCommand) {
                    lo = out_.to[j++];
                    continue;
                }
                size_t f = j;
                while (f < e && out_.from[f] == kWrittenByCommand) ++f;
                const uint32_t until = std::max(lo, f < e ? out_.from[f] : hi);
                for (; j < f; ++j) out_.from[j] = lo, out_.to[j] = until;
            }
            lo = hi;
            k = e;
        }
    }

    // An argument's plain form. Past a depth no formula of a question reaches,
    // the argument stays as typed: the work of a text of nested groups stays
    // bounded by its length.
    TypesetText plain(std::u32string_view tex, bool math) const {
        const uint32_t at = base_ + static_cast<uint32_t>(tex.data() - in_.data());
        if (depth_ >= kMostDepth) {
            TypesetText out;
            out.text = std::u32string(tex);
            for (uint32_t k = 0; k < tex.size(); ++k) out.from.push_back(at + k), out.to.push_back(at + k + 1);
            return out;
        }
        return Typesetter(tex, math, depth_ + 1, at).run();
    }

    void put(char32_t c) {
        // Spacing in math only shows: a mark after a value stays glued to it
        // ("\gcd(21,35)\,!" is the factorial of the gcd, "f \,'" a prime).
        if (math_ && (c == U'!' || c == U'\''))
            while (!out_.text.empty() && blank(out_.text.back())) {
                out_.text.pop_back();
                out_.from.pop_back();
                out_.to.pop_back();
                unsettled_ = std::min(unsettled_, out_.text.size());
            }
        if (after_word_ && math_alnum(c)) append_written(out_, U' ');
        after_word_ = false;
        append_written(out_, c);
    }
    void put(std::u32string_view s) {
        for (char32_t c : s) put(c);
    }
    void put(const TypesetText& s) {
        if (s.text.empty()) return;
        if (after_word_ && math_alnum(s.text.front())) append_written(out_, U' ');
        after_word_ = false;
        append_traced(out_, s);
    }
    // A name or letter of its own, kept apart from the letters and digits around it.
    void put_word(std::u32string_view w) {
        if (w.empty()) return;
        if (!out_.text.empty() && math_alnum(out_.text.back()) && math_alnum(w.front())) append_written(out_, U' ');
        put(w);
        after_word_ = math_alnum(w.back());
    }
    void put_word(const TypesetText& w) {
        if (w.text.empty()) return;
        if (!out_.text.empty() && math_alnum(out_.text.back()) && math_alnum(w.text.front())) append_written(out_, U' ');
        put(w);
        after_word_ = math_alnum(w.text.back());
    }

    void skip_blanks() {
        while (p_ < in_.size() && blank(in_[p_])) ++p_;
    }

    // The end of the group opened by the "{" at `open` (the position of its
    // "}"), or none when it is never closed. The groups are matched once.
    size_t group_end(size_t open) {
        if (closes_.empty()) {
            closes_.assign(in_.size(), std::u32string_view::npos);
            std::vector<size_t> opened;
            for (size_t q = 0; q < in_.size(); ++q) {
                if (in_[q] == U'\\') ++q;  // "\{" and "\}" group nothing
                else if (in_[q] == U'{') opened.push_back(q);
                else if (in_[q] == U'}' && !opened.empty()) closes_[opened.back()] = q, opened.pop_back();
            }
        }
        return closes_[open];
    }

    // A command's argument as TeX takes it: a braced group, a command, or one character.
    std::u32string_view argument() {
        skip_blanks();
        if (p_ >= in_.size()) return {};
        const size_t start = p_;
        if (in_[p_] == U'{') {
            // A group never closed is no group: its "{" is the character typed.
            const size_t end = group_end(p_);
            if (end == std::u32string_view::npos) return in_.substr(p_++, 1);
            p_ = end + 1;
            return in_.substr(start + 1, end - start - 1);
        }
        if (in_[p_] == U'\\') {
            ++p_;
            if (p_ < in_.size() && ascii_letter(in_[p_]))
                while (p_ < in_.size() && ascii_letter(in_[p_])) ++p_;
            else if (p_ < in_.size()) ++p_;
            return in_.substr(start, p_ - start);
        }
        ++p_;
        return in_.substr(start, 1);
    }

    // A modulus: a braced group, or the whole run of letters and digits that
    // follows ("\pmod 13" writes the modulus 13, not 1 and then a 3).
    std::u32string_view modulus() {
        skip_blanks();
        if (p_ < in_.size() && in_[p_] != U'{' && math_alnum(in_[p_])) {
            const size_t start = p_;
            while (p_ < in_.size() && math_alnum(in_[p_])) ++p_;
            return in_.substr(start, p_ - start);
        }
        return argument();
    }

    void piece() {
        const char32_t c = in_[p_];
        if (c == U'\\') return command();
        if ((c == U'^' || c == U'_') && p_ + 1 < in_.size() &&
            ((in_[p_ + 1] == U'{' && group_end(p_ + 1) != std::u32string_view::npos) || (math_ && in_[p_ + 1] == U'\\')))
            return script(c);
        if (c == U'{' && math_) return math_group();
        put(c);
        ++p_;
    }

    // "^{100}" is "^100", "^{n-1}" is "^(n-1)"; the script is math wherever it
    // stands. An ordinal's letters raised after its number ("12^{th}") are the
    // ordinal "12th".
    void script(char32_t mark) {
        ++p_;
        std::u32string_view inner;
        if (in_[p_] == U'\\') {
            // A command and the groups it takes: "^\text{th}".
            const size_t start = p_;
            argument();
            while (p_ < in_.size() && in_[p_] == U'{') argument();
            inner = in_.substr(start, p_ - start);
        } else {
            inner = argument();
        }
        const TypesetText s = plain(inner, true);
        if (s.text.empty()) return;
        const bool ordinal = mark == U'^' && (s.text == U"st" || s.text == U"nd" || s.text == U"rd" || s.text == U"th") &&
                             !out_.text.empty() && out_.text.back() >= U'0' && out_.text.back() <= U'9';
        if (!ordinal) put(mark);
        // A digit typed right after the script is none of it ("1^{2}0" is no "1^20"): the script keeps its brackets.
        const bool run_on = p_ < in_.size() && in_[p_] >= U'0' && in_[p_] <= U'9';
        if (ordinal || !run_on) put(ordinal ? s : grouped(s));
        else {
            TypesetText kept;
            append_written(kept, U'(');
            append_traced(kept, s);
            append_written(kept, U')');
            put(kept);
        }
    }

    // A group in math: "{n \choose k}" is a binomial, "{}" nothing, any other
    // keeps its braces (a set typed without "\{" means the set).
    void math_group() {
        const size_t end = group_end(p_);
        if (end == std::u32string_view::npos) {
            put(in_[p_++]);
            return;
        }
        const std::u32string_view inner = in_.substr(p_ + 1, end - p_ - 1);
        if (inner.find_first_not_of(U" \t\n\r") == std::u32string_view::npos) {
            p_ = end + 1;
            return;
        }
        const size_t choose = inner.find(U"\\choose");
        if (choose != std::u32string_view::npos &&
            (choose + 7 == inner.size() || !ascii_letter(inner[choose + 7]))) {
            binomial(plain(inner.substr(0, choose), true), plain(inner.substr(choose + 7), true));
            p_ = end + 1;
            return;
        }
        put(U'{');
        ++p_;
    }

    // Several numbers below the line ("\\binom{9}{4,1,4}") are the group sizes of a multinomial
    // coefficient, not the k of a binomial one: the notation names its own function.
    void binomial(const TypesetText& n, const TypesetText& k) {
        const bool sizes = k.text.find(U',') != std::u32string::npos;
        const size_t at = out_.text.size();
        put_word(sizes ? U"multinomial" : U"C");
        if (sizes) whole_ = {at, out_.text.size()};
        put(U'(');
        put(trimmed_traced(n));
        put(sizes ? U": " : U", ");
        put(trimmed_traced(k));
        put(U')');
    }

    // "\%" and the other escaped signs are the sign; "\," and the other spacings a blank.
    void escape(char32_t c) {
        p_ += 2;
        switch (c) {
            case U',': case U';': case U':': case U'>': put(U' '); return;
            case U'!': if (!math_) put(U'!'); return;  // a negative space in math, the mark in text
            case U'\\': put(U' '); return;            // a line break
            case U'-': case U'/': if (math_) return; break;  // a hyphenation or a kerning hint
            default: break;
        }
        if (blank(c)) {
            // "\ " is a blank in math; in text a backslash between blanks is a set difference as typed.
            if (math_) put(U' ');
            else put(U"\\ ");
            return;
        }
        if (c < 0x80 && !math_alnum(c)) {
            put(c);
            return;
        }
        put(U'\\');
        put(c);
    }

    void command() {
        if (p_ + 1 >= in_.size()) {
            put(in_[p_++]);
            return;
        }
        if (!ascii_letter(in_[p_ + 1])) return escape(in_[p_ + 1]);
        const size_t start = p_;
        size_t end = p_ + 1;
        while (end < in_.size() && ascii_letter(in_[end])) ++end;
        const std::u32string_view name = in_.substr(p_ + 1, end - p_ - 1);
        p_ = end;
        if (p_ < in_.size() && in_[p_] == U'*' && name == U"operatorname") ++p_;
        const Command* cmd = find_command(name);
        if (!cmd) {
            // No plain form known: its name stays a word the reader must account for.
            if (math_) put_word(name);
            else put(in_.substr(start, end - start));
            return;
        }
        const std::u32string_view form = cmd->form.empty() ? cmd->name : cmd->form;
        switch (cmd->shows) {
            case Shows::Word: case Shows::Letter: put_word(form); return;
            case Shows::Sign: put(form); return;
            case Shows::Space: put(U' '); return;
            case Shows::Nothing: return;
            case Shows::Sizer:
                skip_blanks();
                if (p_ < in_.size() && in_[p_] == U'.') ++p_;
                return;
            case Shows::TextArgument: {
                const TypesetText s = plain(argument(), false);
                if (reads_alone(s.text)) put_word(s);
                else put(s);
                return;
            }
            case Shows::MathArgument: case Shows::LetterArgument: put_word(plain(argument(), true)); return;
            case Shows::SkipArgument: argument(); return;
            case Shows::SecondArgument: {
                argument();
                put(plain(argument(), math_));
                return;
            }
            case Shows::Fraction: {
                const TypesetText a = plain(argument(), true);
                const TypesetText b = plain(argument(), true);
                put(grouped(a));
                put(U'/');
                put(grouped(b));
                return;
            }
            case Shows::Binomial: {
                const TypesetText n = plain(argument(), true);
                binomial(n, plain(argument(), true));
                return;
            }
            case Shows::Root: {
                skip_blanks();
                TypesetText degree;
                if (p_ < in_.size() && in_[p_] == U'[') {
                    const size_t close = in_.find(U']', p_);
                    if (close != std::u32string_view::npos) {
                        degree = plain(in_.substr(p_ + 1, close - p_ - 1), true);
                        p_ = close + 1;
                    }
                }
                const TypesetText x = plain(argument(), true);
                if (degree.text.empty() || degree.text == U"2") {
                    put(U'√');
                    put(grouped(x));
                } else {
                    put(grouped(x));
                    put(U"^(1/");
                    put(degree);
                    put(U')');
                }
                return;
            }
            case Shows::ParenMod: case Shows::ParenPod: {
                const TypesetText m = plain(modulus(), true);
                if (!out_.text.empty() && !blank(out_.text.back()) && out_.text.back() != U'(') append_written(out_, U' ');
                put(cmd->shows == Shows::ParenMod ? U"(mod " : U"(");
                put(m);
                put(U')');
                return;
            }
            case Shows::Mod: {
                const TypesetText m = plain(modulus(), true);
                put_word(U"mod");
                put(U' ');
                put(m);
                return;
            }
            case Shows::Negated: return negated();
        }
    }

    // "\not\equiv" is "≢", "\not=" is "≠"; a "\not" before anything else says "not".
    void negated() {
        skip_blanks();
        const size_t here = p_;
        std::u32string next;
        if (p_ < in_.size() && in_[p_] == U'\\') {
            const std::u32string_view arg = argument();
            next = plain(arg, true).text;
        } else if (p_ < in_.size()) {
            next = std::u32string(1, in_[p_++]);
        }
        if (next.size() == 1)
            for (const auto& [sign, crossed] : kCrossedOut)
                if (next[0] == sign) return put(crossed);
        p_ = here;
        put_word(U"not");
        after_word_ = true;
        put(U' ');
    }
};

}  // namespace

TypesetText ask_typeset_traced(std::u32string_view tex, bool math) { return Typesetter(tex, math).run(); }

std::u32string ask_typeset_plain(std::u32string_view tex, bool math) { return Typesetter(tex, math).run().text; }

}  // namespace wy
