// Parts of the page drawn faded.
#include "widgets/widgets.hpp"

namespace velmor {

UiFaded::UiFaded(bool on, float opacity) : opacity_(opacity) {
    if (!on) return;
    list_ = ImGui::GetWindowDrawList();
    first_vertex_ = list_->VtxBuffer.Size;
}

// The window's vertices are one buffer whatever channel a frame draws into, so
// the ones added since the start are exactly what was drawn in between.
UiFaded::~UiFaded() {
    if (!list_) return;
    for (int v = first_vertex_; v < list_->VtxBuffer.Size; ++v) {
        ImU32& col = list_->VtxBuffer[v].col;
        const float alpha = float((col >> IM_COL32_A_SHIFT) & 0xFF) * opacity_;
        col = (col & ~IM_COL32_A_MASK) | (ImU32(alpha + 0.5f) << IM_COL32_A_SHIFT);
    }
}

}  // namespace velmor
