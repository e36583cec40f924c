/*
 * Measures a curve through points once, by adding up the straight distances between samples, and
 * later uses that table to turn a share of the length into a place on the curve.
 */
#include "engine/tween/curves/smooth_path.h"

#include <algorithm>

namespace pw {
namespace {

constexpr int kSamplesPerSegment = 10;
constexpr float kSamePlace = 1e-4f;

}  // namespace

SmoothPath::SmoothPath(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePlace; };
    // A repeated point would distort the slopes beside it, which come from the neighbouring
    // points.
    points_.erase(std::unique(points_.begin(), points_.end(), same), points_.end());
    const int samples = (static_cast<int>(points_.size()) - 1) * kSamplesPerSegment;
    Vec3 last = points_.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = OnCurve(static_cast<float>(i) / kSamplesPerSegment);
        distances_.push_back(distances_.back() + glm::distance(last, next));
        last = next;
    }
}

Vec3 SmoothPath::At(float fraction) const {
    const float distance = std::max(fraction, 0.f) * distances_.back();
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // Also the way out for a path of a single point, whose table holds just the 0.
    if (after == distances_.end()) return points_.back();
    const auto before = after - 1;
    // The sample found lies beyond the distance, so the divisor is above zero. Halfway from sample
    // 12 to 13 gives 12.5 / 10, a quarter into segment 1.
    return OnCurve((before - distances_.begin() + (distance - *before) / (*after - *before)) /
                   kSamplesPerSegment);
}

Vec3 SmoothPath::OnCurve(float segments) const {
    // Needs two points, or the subtraction wraps around.
    const size_t lastSegment = points_.size() - 2;
    const size_t i = std::min(static_cast<size_t>(segments), lastSegment);
    const Vec3 from = points_[i], to = points_[i + 1];
    // An end point lacks a neighbour on one side, so the segment's own direction stands in.
    const Vec3 leaving = i > 0 ? (to - points_[i - 1]) / 2.f : to - from;
    const Vec3 arriving = i < lastSegment ? (points_[i + 2] - from) / 2.f : to - from;
    const float t = segments - i, rest = 1 - t;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * t * rest;
}

}  // namespace pw
