// Decoding the embedded window icon. The PNG's bytes are placed by a generated
// source (an .incbin, see desktop/CMakeLists.txt).
#include "app/icon.hpp"

#include <stb_image.h>

#include <climits>

extern "C" {
extern const unsigned char velmor_icon_png[], velmor_icon_png_end[];
}

namespace velmor {

std::span<const unsigned char> app_icon_png() {
    return {velmor_icon_png, static_cast<size_t>(velmor_icon_png_end - velmor_icon_png)};
}

std::optional<RgbaImage> app_decode_icon(std::span<const unsigned char> bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace velmor
