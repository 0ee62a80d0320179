// Text in any face at any size: the font scope, labels (with synthetic
// italics), paragraphs of runs, and links.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "widgets/widgets.hpp"

namespace velmor {

namespace {

ImFont* resolved(const ImFont* font) { return const_cast<ImFont*>(font ? font : ImGui::GetDefaultFont()); }

// A size this close to a bake's is that bake's.
constexpr float kSameSize = 0.01f;

// Whether the font has a glyph of its own for every character of the text
// (line breaks and tabs draw none).
bool has_glyphs(const ImFont& font, std::string_view text) {
    const char* s = text.data();
    const char* const end = s + text.size();
    while (s < end) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, s, end);
        s += n > 0 ? n : 1;
        if (c < 0x20) continue;
        if (c > IM_UNICODE_CODEPOINT_MAX) c = IM_UNICODE_CODEPOINT_INVALID;  // as ImGui draws it
        if (!font.FindGlyphNoFallback(static_cast<ImWchar>(c))) return false;
    }
    return true;
}

// The bake a text in this format is measured and drawn from.
ImFont* bake_of(const UiTextFormat& format, std::string_view text) {
    return const_cast<ImFont*>(ui_font_at(format.font, format.size, text));
}

// The slant of synthetic italics: x moves by this much per point above the baseline.
constexpr float kItalicSlant = 0.2f;

// Slants the glyph quads added since `first_vertex`. Each quad is slanted about
// the bottom of the text line it sits in, so wrapped lines stay aligned.
void slant_glyphs(ImDrawList& list, int first_vertex, float top, float line_height) {
    for (int v = first_vertex; v + 3 < list.VtxBuffer.Size; v += 4) {
        float centre = 0.0f;
        for (int k = 0; k < 4; ++k) centre += list.VtxBuffer[v + k].pos.y * 0.25f;
        const float line_bottom = top + (std::floor((centre - top) / line_height) + 1.0f) * line_height;
        for (int k = 0; k < 4; ++k) {
            ImVec2& pos = list.VtxBuffer[v + k].pos;
            pos.x += (line_bottom - pos.y) * kItalicSlant;
        }
    }
}

}  // namespace

UiLook& ui_look() {
    static UiLook look;
    return look;
}

const ImFont* ui_font_at(const ImFont* font, float size, std::string_view text) {
    font = resolved(font);
    const ImFontAtlas* atlas = font->ContainerAtlas;
    if (!atlas || !font->ConfigData) return font;
    const char* const name = font->ConfigData->Name;
    const ImFont* largest = font;
    // The bakes at least `size` in ascending size, without sorting: each round
    // takes the smallest one above the last.
    float above = size - kSameSize;
    for (;;) {
        const ImFont* next = nullptr;
        for (const ImFont* bake : atlas->Fonts) {
            if (!bake->ConfigData || bake->FontSize <= 0.0f || std::strcmp(bake->ConfigData->Name, name) != 0) continue;
            if (bake->FontSize > largest->FontSize) largest = bake;
            if (bake->FontSize >= above && (!next || bake->FontSize < next->FontSize)) next = bake;
        }
        if (!next) return largest;
        if (has_glyphs(*next, text)) return next;
        above = next->FontSize + kSameSize;
    }
}

UiFontScope::UiFontScope(const ImFont* font, float size, std::string_view text)
    : font_(const_cast<ImFont*>(ui_font_at(font, size, text))), saved_scale_(font_->Scale) {
    font_->Scale = size / font_->FontSize;
    ImGui::PushFont(font_);
}

UiFontScope::~UiFontScope() {
    // The scale goes back first: PopFont re-reads the scale of the font it returns to,
    // which may be this one.
    font_->Scale = saved_scale_;
    ImGui::PopFont();
}

void ui_set_base_size(const ImFont* font, float size) {
    ImFont* bake = const_cast<ImFont*>(ui_font_at(font, size));
    bake->Scale = size / bake->FontSize;
    ImGui::GetIO().FontDefault = bake;
}

ImVec2 ui_text_size(std::string_view text, const UiTextFormat& format) {
    const ImFont* font = bake_of(format, text);
    return font->CalcTextSizeA(format.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
}

namespace {

// The byte after the character that starts at `s`.
const char* next_character(const char* s, const char* end) {
    ++s;
    while (s < end && (static_cast<unsigned char>(*s) & 0xC0) == 0x80) ++s;
    return s;
}

// Where the line that starts at `s` ends when wrapped at `width`: after the last
// word that fits whole. Words break only at blanks, never after a point or a
// comma, so "0.367879" or "1,000,037" stays on one line (the toolkit's own
// wrap breaks there); a word wider than the line is cut where the width runs
// out. `s` itself when not even its first character fits.
const char* label_line_end(const ImFont& font, float scale, const char* s, const char* end, float width) {
    float x = 0.0f;
    const char* word_end = nullptr;  // where the last word that fits whole ends
    bool after_blank = false;
    for (const char* p = s; p < end;) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, p, end);
        const char* next = p + (n > 0 ? n : 1);
        const float advance = font.GetCharAdvance(static_cast<ImWchar>(c)) * scale;
        if (c == ' ' || c == '\t') {
            if (!after_blank && p > s) word_end = p;
            after_blank = true;  // blanks may pass the edge: the next line drops them
        } else {
            after_blank = false;
            if (x + advance > width) return word_end ? word_end : p;
        }
        x += advance;
        p = next;
    }
    return end;
}

// The lines of a text wrapped at `wrap_width`: its own line feeds, and breaks
// between words where a line would pass the width (inside a word only when the
// word alone does not fit). Blanks at a wrapped line's start are dropped.
template <class Line>
void for_each_wrapped_line(const ImFont& font, float size, std::string_view text, float wrap_width, Line&& line) {
    const float scale = size / font.FontSize;
    const char* s = text.data();
    const char* const end = s + text.size();
    for (;;) {
        const char* feed = s < end ? static_cast<const char*>(std::memchr(s, '\n', size_t(end - s))) : nullptr;
        const char* const paragraph_end = feed ? feed : end;
        do {  // a paragraph has a line even when it is empty
            const char* eol = s < paragraph_end ? label_line_end(font, scale, s, paragraph_end, wrap_width)
                                                : paragraph_end;
            if (eol <= s && s < paragraph_end) eol = next_character(s, paragraph_end);  // nothing fits: one character
            line(std::string_view(s, size_t(eol - s)));
            s = eol;
            while (s < paragraph_end && (*s == ' ' || *s == '\t')) ++s;
        } while (s < paragraph_end);
        if (!feed) return;
        s = feed + 1;
    }
}

}  // namespace

// Lines above or below what can be seen are measured but not drawn: a label
// may hold a value of a million digits, more glyphs than one draw list takes.
void ui_label(std::string_view text, const UiTextFormat& format) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ImFont* font = bake_of(format, text);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float wrap_width = std::max(window->WorkRect.Max.x - origin.x, 1.0f);
    const float line_height = format.size;
    ImDrawList& list = *window->DrawList;
    const ImVec4 clip = list._ClipRectStack.back();
    const float seen_top = std::max(clip.y, 0.0f);
    const float seen_bottom = std::min(clip.w, ImGui::GetIO().DisplaySize.y);
    const ImU32 colour = format.colour ? format.colour : ImGui::GetColorU32(ImGuiCol_Text);
    const int first_vertex = list.VtxBuffer.Size;

    float y = origin.y, widest = 0.0f;
    for_each_wrapped_line(*font, format.size, text, wrap_width, [&](std::string_view line) {
        widest = std::max(widest, font->CalcTextSizeA(format.size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x);
        if (y + line_height >= seen_top && y <= seen_bottom)
            list.AddText(font, format.size, ImVec2(origin.x, y), colour, line.data(), line.data() + line.size());
        y += line_height;
    });
    if (format.italics) slant_glyphs(list, first_vertex, origin.y, line_height);
    const ImRect box(origin, ImVec2(origin.x + widest, y));
    ImGui::ItemSize(box);
    ImGui::ItemAdd(box, 0);
}

namespace {

// A word of a run and the white space after it: the unit a paragraph breaks between.
struct Word {
    const UiRun* run;
    const ImFont* font;  // the bake it is measured and drawn from
    std::string_view text;
    float width;       // with the trailing white space
    float ink_width;   // without it: what must fit before the right edge
    bool break_after;  // the text had a line feed here
};

std::vector<Word> words_of(std::span<const UiRun> runs) {
    std::vector<Word> out;
    for (const UiRun& run : runs) {
        std::string_view rest = run.text;
        while (!rest.empty()) {
            size_t end = 0;
            while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n') ++end;
            size_t ink = end;
            bool feed = false;
            while (end < rest.size() && (rest[end] == ' ' || rest[end] == '\n')) {
                if (rest[end] == '\n') {
                    feed = true;
                    ++end;
                    break;
                }
                ++end;
            }
            const std::string_view text = rest.substr(0, feed ? end - 1 : end);
            const ImFont* font = bake_of(run.format, text);
            const auto width = [&](std::string_view t) {
                return font->CalcTextSizeA(run.format.size, FLT_MAX, 0.0f, t.data(), t.data() + t.size()).x;
            };
            out.push_back({&run, font, text, width(text), width(rest.substr(0, ink)), feed});
            rest.remove_prefix(end);
        }
    }
    return out;
}

// The bytes of the longest start of a word (whole characters) no wider than
// `room`, and its width.
std::pair<size_t, float> fitting_start(const ImFont& font, float size, std::string_view text, float room) {
    const float scale = size / font.FontSize;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* s = begin;
    float width = 0.0f;
    while (s < end) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, s, end);
        const float advance = font.GetCharAdvance(static_cast<ImWchar>(c)) * scale;
        if (width + advance > room) break;
        width += advance;
        s += n > 0 ? n : 1;
    }
    return {size_t(s - begin), width};
}

// Cuts words[i], a word wider than a whole line, where `room` runs out: its
// start stays at i, the rest follows as a word of its own. On an empty line at
// least one character is cut off, so every line takes something. False when
// not even one character fits and the line already holds words.
bool cut_word(std::vector<Word>& words, size_t i, float room, bool line_empty) {
    const Word word = words[i];
    const ImFont* font = word.font;
    auto [bytes, width] = fitting_start(*font, word.run->format.size, word.text, room);
    if (bytes == 0) {
        if (!line_empty) return false;
        bytes = size_t(next_character(word.text.data(), word.text.data() + word.text.size()) - word.text.data());
        width = font->CalcTextSizeA(word.run->format.size, FLT_MAX, 0.0f, word.text.data(), word.text.data() + bytes).x;
    }
    if (bytes >= word.text.size()) return false;  // only trailing blanks did not fit: an ordinary break
    // A name cut after one of its underscores or hyphens ("prime_factors_with_" /
    // "multiplicity") reads better than one cut inside a part.
    const size_t joint = word.text.substr(0, bytes).find_last_of("_-");
    if (joint != std::string_view::npos && joint > 0 && joint + 1 < bytes) {
        bytes = joint + 1;
        width = font->CalcTextSizeA(word.run->format.size, FLT_MAX, 0.0f, word.text.data(), word.text.data() + bytes).x;
    }
    const std::string_view rest = word.text.substr(bytes);
    words[i] = {word.run, font, word.text.substr(0, bytes), width, width, false};
    const float rest_width =
        font->CalcTextSizeA(word.run->format.size, FLT_MAX, 0.0f, rest.data(), rest.data() + rest.size()).x;
    words.insert(words.begin() + std::ptrdiff_t(i) + 1,
                 Word{word.run, font, rest, rest_width, rest_width - (word.width - word.ink_width), word.break_after});
    return true;
}

}  // namespace

// Words break between one another; a word wider than the whole line (the digits
// of a large number, a long cipher text) is cut between characters where the
// line ends (after its last underscore or hyphen that fits, when it has one), so
// nothing runs past the region's right edge.
void ui_rich_text(std::span<const UiRun> runs) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float right = window->WorkRect.Max.x;
    const float line_width = std::max(right - origin.x, 1.0f);
    std::vector<Word> words = words_of(runs);
    ImDrawList& list = *window->DrawList;

    float y = origin.y, widest = 0.0f;
    size_t first = 0;
    while (first < words.size()) {
        // The words of one line: at least one, then as many as fit.
        size_t last = first;
        float x = 0.0f, height = 0.0f;
        for (; last < words.size(); ++last) {
            const float room = right - origin.x - x;
            if (words[last].ink_width > room) {
                if (words[last].ink_width > line_width && cut_word(words, last, room, last == first)) {
                    x += words[last].width;
                    height = std::max(height, words[last].run->format.size);
                    ++last;
                    break;
                }
                if (last > first) break;
            }
            const Word& p = words[last];
            x += p.width;
            height = std::max(height, p.run->format.size);
            if (p.break_after) {
                ++last;
                break;
            }
        }
        float px = origin.x;
        for (size_t i = first; i < last; ++i) {
            const Word& p = words[i];
            const UiTextFormat& f = p.run->format;
            const float free = height - f.size;
            const float dy = f.valign == UiAlign::Top ? 0.0f : f.valign == UiAlign::Center ? free * 0.5f : free;
            const ImU32 colour = f.colour ? f.colour : ImGui::GetColorU32(ImGuiCol_Text);
            const int first_vertex = list.VtxBuffer.Size;
            const ImVec2 at(px, y + dy);
            list.AddText(p.font, f.size, at, colour, p.text.data(), p.text.data() + p.text.size());
            if (f.italics) slant_glyphs(list, first_vertex, y, height);
            ImGui::LogRenderedText(&at, p.text.data(), p.text.data() + p.text.size());
            px += p.width;
        }
        // A line's width ends with its last word's ink, not the space after it.
        widest = std::max(widest, px - origin.x - words[last - 1].width + words[last - 1].ink_width);
        y += height;
        first = last;
    }
    const ImRect box(origin, ImVec2(origin.x + widest, y));
    ImGui::ItemSize(box);
    ImGui::ItemAdd(box, 0);
}

std::string ui_fitted_text(std::string_view text, const UiTextFormat& format, float width) {
    if (ui_text_size(text, format).x <= width) return std::string(text);
    constexpr std::string_view kEllipsis = "\u2026";
    const float room = width - ui_text_size(kEllipsis, format).x;
    size_t cut = room > 0.0f ? fitting_start(*bake_of(format, text), format.size, text, room).first : 0;
    // Back to the end of the last word that fits whole; inside the word only
    // when not even the first one does.
    const size_t blank = text.substr(0, std::min(cut + 1, text.size())).rfind(' ');
    if (blank != std::string_view::npos && blank > 0) cut = blank;
    while (cut > 0 && text[cut - 1] == ' ') --cut;
    return std::string(text.substr(0, cut)) + std::string(kEllipsis);
}

bool ui_link(const char* id, std::string_view text, const UiTextFormat& format) {
    const ImVec2 size = ui_text_size(text, format);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const bool clicked = ImGui::InvisibleButton(id, size);
    const bool hovered = ImGui::IsItemHovered();
    const ImU32 colour = format.colour ? format.colour : ui_look().hyperlink;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddText(bake_of(format, text), format.size, at, colour, text.data(), text.data() + text.size());
    ImGui::LogRenderedText(&at, text.data(), text.data() + text.size());
    if (hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        const float underline = at.y + size.y - 1.0f;
        list.AddLine(ImVec2(at.x, underline), ImVec2(at.x + size.x, underline), colour, 1.0f);
    }
    return clicked;
}

}  // namespace velmor
