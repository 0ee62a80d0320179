// Pictures uploaded as OpenGL textures, the kind ImGui's OpenGL backend draws.
#include <GL/gl.h>

#include <cstdint>

#include "widgets/widgets.hpp"

namespace velmor {

UiTexture::UiTexture(const unsigned char* rgba, int width, int height) : width_(width), height_(height) {
    // The caller's 2D texture binding is saved here and put back after the upload, so making a
    // texture mid-frame leaves it unchanged.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Only level 0 is uploaded; GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed: at width 3 a row is 12 bytes, which an alignment of 8 would read as
    // 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    name_ = name;
}

UiTexture::~UiTexture() {
    GLuint name = name_;
    if (name) glDeleteTextures(1, &name);
}

ImTextureID UiTexture::id() const { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name_)); }

void ui_image(const UiTexture& texture, ImVec2 size) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImRect rect(at, ImVec2(at.x + size.x, at.y + size.y));
    // Advances the layout before the clipping test, so a picture scrolled out of view still takes
    // its room.
    ImGui::ItemSize(rect);
    if (!ImGui::ItemAdd(rect, 0)) return;
    // Records just the texture's id, so the texture must outlive the frame's rendering.
    ImGui::GetWindowDrawList()->AddImage(texture.id(), rect.Min, rect.Max);
}

}  // namespace velmor
