#pragma once
// Value tables of the common dice and generators for any other die.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace NoctavisTools {

namespace DiceToolDetail {
template <std::size_t N>
constexpr std::array<int32_t, N> Table(int32_t from, int32_t steps) {
    std::array<int32_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = from + static_cast<int32_t>(i) * steps;
    return values;
}
}  // namespace DiceToolDetail

class DiceTool {
public:
    // 1, 2, ..., nbResults.
    static std::vector<int32_t> GetDice(int32_t nbResults);
    // 0, 1, ..., nbResults - 1.
    static std::vector<int32_t> GetDiceFrom0(int32_t nbResults);
    // nbResults values from `from` upward by 1.
    static std::vector<int32_t> GetDice(int32_t from, int32_t nbResults);
    // from, from + steps, from + 2 x steps, ...; a negative count logs an error and gives none.
    static std::vector<int32_t> GetDice(int32_t from, int32_t nbResults, int32_t steps);

    // Shared, read-only, ascending; dice hand these out instead of copies.
    static constexpr std::array<int32_t, 2> D2 = DiceToolDetail::Table<2>(1, 1);
    static constexpr std::array<int32_t, 2> D2_ZERO = DiceToolDetail::Table<2>(0, 1);
    static constexpr std::array<int32_t, 4> D4 = DiceToolDetail::Table<4>(1, 1);
    static constexpr std::array<int32_t, 4> D4_ZERO = DiceToolDetail::Table<4>(0, 1);
    static constexpr std::array<int32_t, 6> D6 = DiceToolDetail::Table<6>(1, 1);
    static constexpr std::array<int32_t, 6> D6_ZERO = DiceToolDetail::Table<6>(0, 1);
    static constexpr std::array<int32_t, 8> D8 = DiceToolDetail::Table<8>(1, 1);
    static constexpr std::array<int32_t, 8> D8_ZERO = DiceToolDetail::Table<8>(0, 1);
    static constexpr std::array<int32_t, 10> D10 = DiceToolDetail::Table<10>(1, 1);
    static constexpr std::array<int32_t, 10> D10_ZERO = DiceToolDetail::Table<10>(0, 1);
    static constexpr std::array<int32_t, 20> D20 = DiceToolDetail::Table<20>(1, 1);
    static constexpr std::array<int32_t, 20> D20_ZERO = DiceToolDetail::Table<20>(0, 1);
    static constexpr std::array<int32_t, 10> D100_BY10 = DiceToolDetail::Table<10>(10, 10);
    static constexpr std::array<int32_t, 10> D100_BY10_ZERO = DiceToolDetail::Table<10>(0, 10);
};

}  // namespace NoctavisTools
