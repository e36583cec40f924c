/*
 * Does exact decimal arithmetic on a 128-bit count of units, each 10^-18. Operations work on
 * unsigned sizes and put the sign back at the end, which makes halves round away from zero. Signed
 * and FromUnits guard the range, so a Decimal that leaves here is below the limit. Text is the way
 * in and out for floating-point numbers.
 */
#include "engine/data/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/base/strings.h"

namespace pw {
namespace {

using Magnitude = unsigned __int128;

constexpr Magnitude PowerOfTen(int exponent) { return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

// Leaves headroom in 128 bits: sizes stay below 10^37, so the sum of two, or ten times one, still
// fits and can be checked afterwards.
constexpr int kMaxDigits = 37;
constexpr Magnitude kUnit = PowerOfTen(Decimal::kDecimals);
constexpr Magnitude kLimit = PowerOfTen(kMaxDigits);

[[noreturn]] void Overflow() { throw std::overflow_error("a decimal is out of range"); }

Magnitude SizeOf(__int128 units) { return units < 0 ? -units : units; }

__int128 Signed(Magnitude size, bool negative) {
    if (size >= kLimit) Overflow();
    return negative ? -static_cast<__int128>(size) : static_cast<__int128>(size);
}

Magnitude Product(Magnitude a, Magnitude b) {
    // Tested by division, before the product could wrap. A result of exactly kLimit gets through
    // here and is caught by Signed.
    if (a != 0 && b > kLimit / a) Overflow();
    return a * b;
}

/// The units in one step of the last of that many decimals.
Magnitude Step(int decimals) { return PowerOfTen(Decimal::kDecimals - std::max(decimals, 0)); }

bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

bool AllDigits(std::string_view text) {
    // Empty text fails, which is how Parse refuses "", "-" and "." alike.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// `digits` times ten to the `exponent`, rounded to a whole number.
std::optional<Magnitude> Scaled(std::string_view digits, int64_t exponent) {
    // Without leading zeros, the length is the number of digits in the result. Zero leaves before
    // the range check, so "0e99" is 0 and not too large.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const int64_t length = std::ssize(digits) + exponent;
    if (digits.empty() || length < 0) return 0;
    if (length > kMaxDigits) return std::nullopt;

    const auto digit = [&](int64_t i) { return i < std::ssize(digits) ? digits[i] - '0' : 0; };
    Magnitude size = 0;
    // Digits past the end count as 0: "1.25" arrives as "125" with exponent 16, and length 19
    // gives 1.25 * 10^18.
    for (int64_t i = 0; i < length; ++i) size = size * 10 + digit(i);
    // The first digit left out decides the rounding. At length 0 it is the first digit of all, so
    // 5 * 10^-19 becomes one unit. Rounding up 37 nines reaches kLimit, hence the check that
    // follows.
    if (digit(length) >= 5) ++size;
    return size < kLimit ? std::optional(size) : std::nullopt;
}

}  // namespace

Decimal Decimal::FromUnits(__int128 units) {
    if (SizeOf(units) >= kLimit) Overflow();
    Decimal result;
    result.units_ = units;
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trimmed(text);
    const bool negative = TakeSign(text);

    int64_t exponent = kDecimals;
    if (const size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        std::string_view written = text.substr(mark + 1);
        const bool down = TakeSign(written);
        const auto size = AllDigits(written) ? ParseNumber<int>(written) : std::nullopt;
        if (!size) return std::nullopt;
        exponent += down ? -*size : *size;
        text = text.substr(0, mark);
    }

    std::string digits(text);
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // Every digit behind the point lowers the exponent by one. A second point stays in the
        // text and fails AllDigits.
        exponent -= static_cast<int64_t>(digits.size() - point);
    }
    const auto size = AllDigits(digits) ? Scaled(digits, exponent) : std::nullopt;
    // Signed cannot throw here, since Scaled has already refused sizes beyond the range. "-0"
    // gives plain 0.
    return size ? std::optional(FromUnits(Signed(*size, negative))) : std::nullopt;
}

Decimal Decimal::FromFloat(float value) {
    const auto parsed = Parse(fmt::format("{:.6e}", value));
    // Infinity and NaN end here too, as their text has no digits to parse.
    if (!parsed) Overflow();
    return *parsed;
}

std::string Decimal::ToString() const {
    std::string text = ToFixed(kDecimals);
    // ToFixed has written a point, so the zeros of "100" are not stripped with those behind it.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string Decimal::ToFixed(int decimals) const {
    decimals = std::clamp(decimals, 0, kDecimals);
    // Rounding comes first, so -0.004 with two decimals has no sign left and reads "0.00". It can
    // carry a value just below the limit out of range, and then throws.
    const __int128 units = Rounded(decimals).units_;
    std::string text =
        fmt::format("{}{}", units < 0 ? "-" : "", static_cast<uint64_t>(SizeOf(units) / kUnit));
    if (decimals > 0)
        text +=
            fmt::format(".{:0{}}", static_cast<uint64_t>(SizeOf(units) % kUnit / Step(decimals)), decimals);
    return text;
}

double Decimal::ToDouble() const { return *ParseNumber<double>(ToString()); }

int64_t Decimal::ToInt64() const {
    const __int128 whole = units_ / kOne;
    if (whole != static_cast<int64_t>(whole)) Overflow();
    return static_cast<int64_t>(whole);
}

Decimal Decimal::Truncated(int decimals) const {
    // The remainder has the sign of units_, so -1.7 loses -0.7 and becomes -1. The cast keeps the
    // arithmetic signed; an unsigned step would turn negative units into huge ones.
    return FromUnits(units_ - units_ % static_cast<__int128>(Step(decimals)));
}

Decimal Decimal::Rounded(int decimals) const {
    const Magnitude step = Step(decimals);
    return FromUnits(Signed((SizeOf(units_) + step / 2) / step * step, units_ < 0));
}

Decimal operator*(Decimal a, Decimal b) {
    // Whole parts and fractions are multiplied apart, so that no step needs more than 128 bits.
    const Magnitude x = SizeOf(a.units_), y = SizeOf(b.units_);
    // For 1.5 * 2.25 the terms are 2.25, 1 and 0.125. The first two are exact in units, so
    // rounding happens once, in the last.
    const Magnitude size =
        Product(x / kUnit, y) + Product(x % kUnit, y / kUnit) + (x % kUnit * (y % kUnit) + kUnit / 2) / kUnit;
    return Decimal::FromUnits(Signed(size, (a.units_ < 0) != (b.units_ < 0)));
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.units_ == 0) throw std::domain_error("a decimal is divided by zero");
    const Magnitude divisor = SizeOf(b.units_);
    Magnitude size = SizeOf(a.units_) / divisor, rest = SizeOf(a.units_) % divisor;
    // Long division, one decimal per round. The rest stays below the divisor, so ten times it
    // fits. For 2 / 3 each round adds a 6, and the final rest turns the last into 7.
    for (int i = 0; i < Decimal::kDecimals; ++i) {
        size = Product(size, 10) + rest * 10 / divisor;
        rest = rest * 10 % divisor;
    }
    if (rest * 2 >= divisor) ++size;
    return Decimal::FromUnits(Signed(size, (a.units_ < 0) != (b.units_ < 0)));
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) { return stream << value.ToString(); }

Decimal operator""_dec(const char* digits) {
    std::string text = digits;
    std::erase(text, '\'');
    // The literal arrives as it was spelled, never as a double. One that Parse refuses, such as a
    // hexadecimal number, throws std::bad_optional_access.
    return Decimal::Parse(text).value();
}

}  // namespace pw
