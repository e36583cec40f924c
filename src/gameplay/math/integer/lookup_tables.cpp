/*
 * Fills the trigonometric tables from the standard math functions and finds the sine table's entry
 * for an angle. Each table is a local static, built once by the first call, even when several
 * threads make it together, and then shared by reference.
 */
#include "gameplay/math/integer/lookup_tables.h"

#include <cmath>
#include <numbers>

#include "gameplay/math/integer/fraction.h"

namespace pw {
namespace {

constexpr double kSineStep = 2 * std::numbers::pi / SinCosLookupTable::COUNT;

// No entry lies near enough to a half for the last bits of a math library to change its rounding.
template <size_t Count>
std::array<int, Count> Tabulate(double (*rule)(int)) {
    std::array<int, Count> table;
    for (size_t i = 0; i < Count; ++i) table[i] = std::lround(SinCosLookupTable::FACTOR * rule(i));
    return table;
}

}  // namespace

namespace SinCosLookupTable {

const std::array<int, COUNT>& sin_table() {
    static const auto entries = Tabulate<COUNT>([](int i) { return std::sin(i * kSineStep); });
    return entries;
}

const std::array<int, COUNT>& cos_table() {
    static const auto entries = Tabulate<COUNT>([](int i) { return std::cos(i * kSineStep); });
    return entries;
}

int getIndex(int64_t nom, int64_t den) {
    // A quarter turn, 31416 / 20000, gives 1024 of the 4096 entries. As the count is a power of
    // two, the mask drops whole turns and also wraps negative angles: -1024 becomes 3072.
    return (Wrap64(nom) * NOM_MUL / (Wrap64(den) * VFactor::twoPi.nom)).value & MASK;
}

}  // namespace SinCosLookupTable

auto AcosLookupTable::table() -> const std::array<int, COUNT + 1>& {
    static const auto entries =
        Tabulate<COUNT + 1>([](int i) { return std::acos(double(i - HALF_COUNT) / HALF_COUNT); });
    return entries;
}

auto Atan2LookupTable::table() -> const std::array<int, COUNT>& {
    // Integer division gives the row y and the remainder the column x, so index 129 is (1, 1) and
    // holds 7854.
    static const auto entries = Tabulate<COUNT>([](int i) { return std::atan2(i / DIM, i % DIM); });
    return entries;
}

}  // namespace pw
