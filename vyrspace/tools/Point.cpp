/*
 * Implements hashing, text and component-wise arithmetic for an integer point. Sums, differences
 * and products are computed on unsigned values and converted back, because signed overflow is
 * undefined in C++.
 */
#include "vyrspace/tools/Point.h"

#include <stdexcept>

namespace VyrSpace {

namespace {

// Two's-complement wrap-around, as unsigned arithmetic defines it.
int32_t Wrap(uint32_t value) { return static_cast<int32_t>(value); }
uint32_t Bits(int32_t value) { return static_cast<uint32_t>(value); }

// INT32_MIN / -1 does not fit: done in 64 bits and wrapped like the other operations.
int32_t Quotient(int32_t a, int32_t b) { return Wrap(static_cast<uint32_t>(int64_t{a} / int64_t{b})); }

}  // namespace

int32_t Point::GetHashCode() const {
    // Equal points give equal hashes, as std::hash needs; (1, 0) gives 1809320515 - 1521134295 =
    // 288186220.
    return Wrap(Bits(y) - 1521134295u * Bits(x) + 1809320515u);
}

std::string Point::ToString() const {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ")";
    return text;
}

// An x of 2147483647 plus 1 gives -2147483648.
Point operator+(const Point& a, const Point& b) { return {Wrap(Bits(a.x) + Bits(b.x)), Wrap(Bits(a.y) + Bits(b.y))}; }
Point operator-(const Point& a, const Point& b) { return {Wrap(Bits(a.x) - Bits(b.x)), Wrap(Bits(a.y) - Bits(b.y))}; }
Point operator*(const Point& a, const Point& b) { return {Wrap(Bits(a.x) * Bits(b.x)), Wrap(Bits(a.y) * Bits(b.y))}; }

Point operator/(const Point& a, const Point& b) {
    // Both components are checked before either is divided, since integer division by 0 is
    // undefined.
    if (b.x == 0 || b.y == 0) throw std::domain_error("Impossible division by 0 !");
    // (-7, 7) / (2, 2) gives (-3, 3).
    return {Quotient(a.x, b.x), Quotient(a.y, b.y)};
}

}  // namespace VyrSpace
