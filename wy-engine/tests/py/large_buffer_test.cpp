// Reserving room for millions of items: the hint for large pages must leave the
// vector whole, whatever the size and wherever its buffer starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "py/large_buffer.hpp"
#include "py/value.hpp"

namespace wy {
namespace {

TEST(LargeBuffer, ReservedRoomHoldsEveryItem) {
    // Below the hint, at it, and well past it (24 and 72 MB).
    for (size_t count : {size_t{0}, size_t{1}, size_t{1000}, size_t{1} << 20, size_t{3000000}}) {
        std::vector<int64_t> numbers;
        reserve_large(numbers, count);
        ASSERT_GE(numbers.capacity(), count);
        const int64_t* room = numbers.data();
        for (size_t i = 0; i < count; ++i) numbers.push_back(static_cast<int64_t>(i) * 7 - 3);
        EXPECT_EQ(numbers.data(), room) << count;  // filled in place
        for (size_t i = 0; i < count; i += 4099) EXPECT_EQ(numbers[i], static_cast<int64_t>(i) * 7 - 3) << i;

        std::vector<PyValue> values;
        reserve_large(values, count);
        ASSERT_GE(values.capacity(), count);
        for (size_t i = 0; i < count; ++i) values.emplace_back(static_cast<int64_t>(i));
        for (size_t i = 0; i < count; i += 4099) EXPECT_EQ(values[i].int_value(), static_cast<int64_t>(i)) << i;
    }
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
