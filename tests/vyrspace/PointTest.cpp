/*
 * Pins down the value behaviour of Point: text form, equality, hash and component-wise arithmetic.
 * Overflow must wrap around in 32 bits, and a zero in either component of a divisor must throw.
 */
#include "vyrspace/tools/Point.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

using VyrSpace::Point;

TEST(PointTest, ConstructsPrintsAndCompares) {
    EXPECT_EQ(Point(), Point(0, 0));
    EXPECT_EQ(Point(5), Point(5, 5));
    EXPECT_EQ(Point(3, 4).ToString(), "(3, 4)");
    EXPECT_EQ(Point(-3, 0).ToString(), "(-3, 0)");
    EXPECT_TRUE(Point(1, 2).Equals(Point(1, 2)));
    EXPECT_NE(Point(1, 2), Point(2, 1));
}

TEST(PointTest, HashFollowsTheWrappingFormula) {
    struct Case {
        Point point;
        int32_t hash;
    };
    // The expected hash is 1809320515 - 1521134295 * x + y, wrapped. For (1, 0) that is 288186220.
    // The last case is computed in unsigned arithmetic, where wrapping is well defined.
    const Case cases[] = {
        {Point(0, 0), 1809320515},
        {Point(0, 1), 1809320516},
        {Point(1, 0), 288186220},
        {Point(3, 0), 1540884926},  // -2754082370 wrapped into 32 bits
        {Point(INT_MIN, INT_MAX), static_cast<int32_t>(0x7FFFFFFFu + 0x80000000u * 1521134295u + 1809320515u)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.point.GetHashCode(), c.hash) << c.point.ToString();

    std::unordered_set<Point> set{Point(1, 2), Point(1, 2), Point(2, 1)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(PointTest, ArithmeticIsComponentWiseAndWraps) {
    EXPECT_EQ(Point(1, 2) + Point(10, 20), Point(11, 22));
    EXPECT_EQ(Point(1, 2) - Point(10, 20), Point(-9, -18));
    EXPECT_EQ(Point(3, -2) * Point(4, 5), Point(12, -10));
    // Integer division drops the fraction towards zero, so -7 / 2 gives -3 and not -4.
    EXPECT_EQ(Point(7, -7) / Point(2, 2), Point(3, -3));
    EXPECT_EQ(Point(INT_MAX, 0) + Point(1, 0), Point(INT_MIN, 0));
    // INT_MIN / -1 would be 2147483648, one more than an int holds, so the result must wrap back
    // to INT_MIN.
    EXPECT_EQ(Point(INT_MIN, 6) / Point(-1, -3), Point(INT_MIN, -2));
}

TEST(PointTest, DivisionByAZeroComponentRaisesTheError) {
    for (const Point& divisor : {Point(0, 1), Point(1, 0), Point(0, 0)}) {
        try {
            (void)(Point(4, 4) / divisor);
            ADD_FAILURE() << "no error for " << divisor.ToString();
        } catch (const std::domain_error& error) {
            EXPECT_STREQ(error.what(), "Impossible division by 0 !");
        }
    }
}

}  // namespace
