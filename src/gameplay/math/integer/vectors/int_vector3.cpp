/*
 * Implements the parts of the space vector that need roots, angles or floats. NormalizeTo and
 * Normalize both rest on Resize, which takes an integer root, and turning and moving go through
 * NormalizeTo. Float results pass through Rounded, which clamps to the range of `int` and turns
 * not-a-number into 0.
 */
#include "gameplay/math/integer/vectors/int_vector3.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameplay/math/integer/angles.h"

namespace pw {
namespace {

// A short vector is enlarged before its length is taken, so that rounding the root costs little.
constexpr int kNormalizeToGain = 100;
constexpr int kNormalizeGain = 128;

Vec3 Floats(VInt3 v) { return {v.x, v.y, v.z}; }

VInt3 Rounded(glm::dvec3 v) {
    return {IntMath::RoundToInt(v.x), IntMath::RoundToInt(v.y), IntMath::RoundToInt(v.z)};
}

/// Scales the vector to `length`, and returns its old length times `gain`.
int64_t Resize(VInt3& v, int length, int gain) {
    // The gain goes under the root squared. (1, 1, 0) at gain 100 has the root of 20,000, so 141,
    // and for length 1000 its components become about 709; the bare root of 1 would give 1000.
    const int64_t enlarged = IntMath::SqrtLong((Wrap64(v.sqrMagnitudeLong()) * gain * gain).value);
    v = IntMath::Divide(v, int64_t{length} * gain, enlarged);
    return enlarged;
}

int64_t LengthProduct(VInt3 a, VInt3 b) { return int64_t{a.magnitude()} * b.magnitude(); }

}  // namespace

VInt3::VInt3(Vec3 position) : VInt3(Rounded(position * FloatPrecision)) {}

VInt3 operator*(VInt3 v, float k) { return v * Vec3(k); }
VInt3 operator*(VInt3 v, double k) { return Rounded(glm::dvec3(v.x, v.y, v.z) * k); }
VInt3 operator*(VInt3 v, Vec3 k) { return Rounded(Floats(v) * k); }
VInt3 operator/(VInt3 v, float k) { return k == 0 ? VInt3::zero : Rounded(Floats(v) / k); }

int VInt3::GetHashCode() const {
    const VInt3 spread = *this * VInt3(73856093, 19349663, 83492791);
    return spread.x ^ spread.y ^ spread.z;
}

std::string VInt3::ToString() const { return fmt::format("( {}, {}, {})", x, y, z); }

VInt3 VInt3::Cross(VInt3 lhs, VInt3 rhs) {
    // `next` puts y, z, x in place of x, y, z. The difference holds the cross product's z, x, y in
    // that order, and the outer `next` restores it. Dividing keeps the product of two
    // perpendicular 1000-long vectors at 1000.
    const auto next = [](VInt3 v) { return VInt3(v.y, v.z, v.x); };
    return IntMath::Divide(next(lhs * next(rhs) - next(lhs) * rhs), Precision);
}

float VInt3::Angle(VInt3 lhs, VInt3 rhs) {
    const double lengths = LengthProduct(lhs, rhs);
    // Both lengths are rounded down, so the quotient can pass 1: (1, 1, 0) with itself gives 2 /
    // 1. Without the clamp `acos` would return not-a-number.
    return std::acos(lengths == 0 ? 0 : std::clamp(Dot(lhs, rhs) / lengths, -1.0, 1.0));
}

VFactor VInt3::AngleInt(VInt3 lhs, VInt3 rhs) {
    return IntMath::acos(DotLong(lhs, rhs), LengthProduct(lhs, rhs));
}

float VInt3::safeMagnitude() const { return std::sqrt(sqrMagnitude()); }
float VInt3::worldMagnitude() const { return std::sqrt(sqrMagnitude()) * 0.001; }
float VInt3::safeSqrMagnitude() const { return glm::dot(vec3(), vec3()); }

int64_t VInt3::XZSqrMagnitude(VInt3 rhs) const {
    // Widened before the subtraction, so that the difference of far points does not wrap.
    const Wrap64 dx = Wrap64(x) - rhs.x, dz = Wrap64(z) - rhs.z;
    return (dx * dx + dz * dz).value;
}

VInt3 VInt3::NormalizeTo(int newMagn) {
    Resize(*this, newMagn, kNormalizeToGain);
    return *this;
}

int64_t VInt3::Normalize() { return Resize(*this, Precision, kNormalizeGain) / kNormalizeGain; }

VInt3 VInt3::RotateY(VFactor radians) const {
    const auto [sine, cosine] = IntMath::sincos(radians.nom, radians.den);
    // A positive turn takes +z toward +x. Dropping y shortens a sloping vector, so the length is
    // set anew.
    return VInt3((cosine * x + sine * z).roundInt(), 0, (cosine * z - sine * x).roundInt())
        .NormalizeTo(Precision);
}

VInt3 VInt3::RotateY(int degree) const { return RotateY(VFactor::pi * degree / 180); }

VInt3 VInt3::MoveTowards(VInt3 from, VInt3 to, int dt) {
    VInt3 way = to - from;
    // Within reach the target itself is returned, so the last step lands exactly on it.
    return way.sqrMagnitudeLong() <= int64_t{dt} * dt ? to : from + way.NormalizeTo(dt);
}

VInt3 VInt3::Lerp(VInt3 a, VInt3 b, float f) { return a * (1 - f) + b * f; }

VInt3 VInt3::Lerp(VInt3 a, VInt3 b, int factorNom, int factorDen) {
    return a + IntMath::Divide((b - a) * factorNom, factorDen);
}

}  // namespace pw
