/*
 * Hands float conversion and normalizing to the three-component type with y as zero, so both types
 * scale and round alike.
 */
#include "gameplay/math/integer/vectors/int_vector2.h"

#include <fmt/format.h>

#include "gameplay/math/integer/vectors/int_vector3.h"

namespace pw {

VInt2::VInt2(Vec2 position) : VInt2(VInt3(Vec3(position.x, 0, position.y)).xz()) {}

VInt2::operator Vec2() const { return Vec2(x, y) * VInt3::PrecisionFactor; }

VInt2 VInt2::FromInt3XZ(VInt3 o) { return o.xz(); }
VInt3 VInt2::ToInt3XZ(VInt2 o) { return {o.x, 0, o.y}; }

std::string VInt2::ToString() const { return fmt::format("({}, {})", x, y); }

VInt2 VInt2::normalized() const { return ToInt3XZ(*this).NormalizeTo(VInt3::Precision).xz(); }

VInt2 VInt2::ClampMagnitude(VInt2 v, int maxLength) {
    if (v.sqrMagnitudeLong() <= int64_t{maxLength} * maxLength) return v;
    // The early return has taken the zero vector, so the length is at least 1. (3000, 4000)
    // clamped to 2500 gives (1500, 2000).
    return IntMath::Divide(v, maxLength, IntMath::SqrtLong(v.sqrMagnitudeLong()));
}

}  // namespace pw
