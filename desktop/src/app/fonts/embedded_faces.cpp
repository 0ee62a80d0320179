// The six font files compiled into the program. Their bytes are placed by the
// generated embedded_face_bytes.cpp (an .incbin per file, see desktop/CMakeLists.txt);
// this file only names them.
#include "app/fonts/fonts.hpp"

extern "C" {
extern const unsigned char velmor_face_sans[], velmor_face_sans_end[];
extern const unsigned char velmor_face_bold[], velmor_face_bold_end[];
extern const unsigned char velmor_face_mono[], velmor_face_mono_end[];
extern const unsigned char velmor_face_serif[], velmor_face_serif_end[];
extern const unsigned char velmor_face_serif_it[], velmor_face_serif_it_end[];
extern const unsigned char velmor_face_serif_bf[], velmor_face_serif_bf_end[];
}

namespace velmor {
namespace {

struct EmbeddedFace {
    std::string_view name;
    const unsigned char* begin;
    const unsigned char* end;
};

// Indexed by Face.
const EmbeddedFace kFaces[] = {
    {"sans", velmor_face_sans, velmor_face_sans_end},
    {"bold", velmor_face_bold, velmor_face_bold_end},
    {"mono", velmor_face_mono, velmor_face_mono_end},
    {"serif", velmor_face_serif, velmor_face_serif_end},
    {"serif-it", velmor_face_serif_it, velmor_face_serif_it_end},
    {"serif-bf", velmor_face_serif_bf, velmor_face_serif_bf_end},
};

}  // namespace

std::string_view app_face_name(Face face) { return kFaces[static_cast<size_t>(face)].name; }

std::span<const unsigned char> app_face_bytes(Face face) {
    const EmbeddedFace& f = kFaces[static_cast<size_t>(face)];
    return {f.begin, static_cast<size_t>(f.end - f.begin)};
}

}  // namespace velmor
