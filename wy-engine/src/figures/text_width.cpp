// Advance widths of the DejaVu faces the desktop renders figures with.
#include "figures/text_width.hpp"

#include <cstdint>

#include "figures/label_texts.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr double kUnitsPerEm = 2048;
// A character outside printable ASCII: as wide as the widest capitals, so a
// Greek letter or a symbol is never drawn past the room measured for it.
constexpr double kOtherEm = 1.0;
constexpr double kMonoEm = 1233 / kUnitsPerEm;
// The narrow no-break space between a number's digit groups, in Sans and Sans Bold alike.
constexpr double kNarrowSpace = 409;

// Characters 32 to 126, in font units.
constexpr uint16_t kSans[95] = {
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
    1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
};
constexpr uint16_t kBold[95] = {
    713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936, 748, 936, 1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716,
};

}  // namespace

double fig_text_width(std::string_view text, FigFace face, double size) {
    double em = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8_decode_at(text, pos);
        if (face == FigFace::Mono) em += kMonoEm;
        else if (c >= 32 && c <= 126) em += (face == FigFace::Bold ? kBold : kSans)[c - 32] / kUnitsPerEm;
        else if (c == 0x202F) em += kNarrowSpace / kUnitsPerEm;
        else em += kOtherEm;
    }
    return em * size;
}

std::string fig_fit_text(std::string_view text, FigFace face, double size, double width) {
    if (fig_text_width(text, face, size) <= width) return std::string(text);
    for (size_t n = utf8_length(text); n > 4; --n) {
        std::string cut = fig_shorten(text, n - 1);
        if (fig_text_width(cut, face, size) <= width) return cut;
    }
    return fig_shorten(text, 4);
}

}  // namespace wy
