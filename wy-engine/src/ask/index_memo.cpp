// The memo kept with each ask index: made empty, and empty again for a copy.
#include "ask/index_memo.hpp"

#include <atomic>

#include "ask/ask_index.hpp"

namespace wy {

namespace {
std::atomic<uint64_t> g_tables_generation{1};
}  // namespace

uint64_t ask_tables_generation() { return g_tables_generation.load(std::memory_order_acquire); }

void ask_new_tables() { g_tables_generation.fetch_add(1, std::memory_order_acq_rel); }

AskIndexMemoSlot::AskIndexMemoSlot() : memo_(std::make_shared<AskIndexMemo>()) { ask_new_tables(); }

AskIndexMemoSlot::AskIndexMemoSlot(const AskIndexMemoSlot&) : AskIndexMemoSlot() {}

// A moved index stands at another address, or another index at this one: what was kept by address is kept no more.
AskIndexMemoSlot::AskIndexMemoSlot(AskIndexMemoSlot&& other) noexcept : memo_(std::move(other.memo_)) { ask_new_tables(); }

AskIndexMemoSlot& AskIndexMemoSlot::operator=(AskIndexMemoSlot&& other) noexcept {
    memo_ = std::move(other.memo_);
    ask_new_tables();
    return *this;
}

AskIndexMemoSlot& AskIndexMemoSlot::operator=(const AskIndexMemoSlot&) {
    memo_ = std::make_shared<AskIndexMemo>();
    ask_new_tables();
    return *this;
}

}  // namespace wy
