// The memo kept with each ask index: made empty, and empty again for a copy.
#include "ask/index_memo.hpp"

#include "ask/ask_index.hpp"

namespace wy {

AskIndexMemoSlot::AskIndexMemoSlot() : memo_(std::make_shared<AskIndexMemo>()) {}

AskIndexMemoSlot::AskIndexMemoSlot(const AskIndexMemoSlot&) : AskIndexMemoSlot() {}

AskIndexMemoSlot& AskIndexMemoSlot::operator=(const AskIndexMemoSlot&) {
    memo_ = std::make_shared<AskIndexMemo>();
    return *this;
}

}  // namespace wy
