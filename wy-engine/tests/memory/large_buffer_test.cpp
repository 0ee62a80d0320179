// Reserving room for millions of items: the hint for large pages must leave the
// buffer whole, whatever the size, whatever it held before and wherever its
// room starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "memory/large_buffer.hpp"

namespace wy {
namespace {

TEST(LargeBuffer, ReservedRoomHoldsEveryItem) {
    // Below the hint, at it, and well past it (24 and 72 MB of numbers).
    for (size_t count : {size_t{0}, size_t{1}, size_t{1000}, size_t{1} << 20, size_t{3000000}}) {
        std::vector<int64_t> numbers;
        reserve_large(numbers, count);
        ASSERT_GE(numbers.capacity(), count);
        const int64_t* room = numbers.data();
        for (size_t i = 0; i < count; ++i) numbers.push_back(static_cast<int64_t>(i) * 7 - 3);
        EXPECT_EQ(numbers.data(), room) << count;  // filled in place
        for (size_t i = 0; i < count; i += 4099) EXPECT_EQ(numbers[i], static_cast<int64_t>(i) * 7 - 3) << i;

        // Items that own memory of their own.
        std::vector<std::string> texts;
        reserve_large(texts, count);
        ASSERT_GE(texts.capacity(), count);
        for (size_t i = 0; i < count; ++i) texts.emplace_back(i % 7 == 0 ? std::string(40, 'a') : std::to_string(i));
        for (size_t i = 0; i < count; i += 4099)
            EXPECT_EQ(texts[i], i % 7 == 0 ? std::string(40, 'a') : std::to_string(i)) << i;
    }
}

// More room for a buffer that already holds something: what it held is kept,
// at the start of the room, and the rest fills after it.
TEST(LargeBuffer, GrowingKeepsWhatWasThere) {
    std::string text = "[1,2,3";
    for (size_t more : {size_t{10}, size_t{20} << 20}) {
        const std::string before = text;
        reserve_large(text, text.size() + more);
        ASSERT_GE(text.capacity(), before.size() + more);
        EXPECT_EQ(text, before);
        text.append(more, '9');
        EXPECT_EQ(text.compare(0, before.size(), before), 0);
        EXPECT_EQ(text.back(), '9');
    }
    std::vector<int64_t> numbers(5000, 4);
    reserve_large(numbers, size_t{4} << 20);
    EXPECT_EQ(numbers, std::vector<int64_t>(5000, 4));
}

// The hint alone, on ranges that hold no whole large page or start anywhere.
TEST(LargeBuffer, HintOnAnyRangeLeavesTheContents) {
    std::vector<char> bytes(size_t{20} << 20, 'x');
    for (size_t offset : {size_t{0}, size_t{1}, size_t{4095}, size_t{3} << 20})
        for (size_t length : {size_t{0}, size_t{1}, size_t{9} << 20, (size_t{17} << 20) - offset})
            advise_huge_pages(bytes.data() + offset, length);
    for (size_t i = 0; i < bytes.size(); i += 4093) EXPECT_EQ(bytes[i], 'x') << i;
}

}  // namespace
}  // namespace wy
