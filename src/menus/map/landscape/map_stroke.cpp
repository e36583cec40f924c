/*
 * Turns a few control points into a smooth polyline and paints it as stacked strips of quads with
 * faded edges. Trace samples the curve into line_ and measures its extent, on creation and again
 * for new points. Draw builds the quads from line_ once and hands over the same list until Trace
 * empties it. DistanceTo measures against the same samples, so it needs no drawing first.
 */
#include "menus/map/landscape/map_stroke.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/components/fields.h"

namespace pw {
namespace {

constexpr int kSteps = 14;        // between two points
constexpr float kFeather = 1.5f;  // the edges fade over this width, in place of anti-aliasing

/// The curve from `points[span]` to the next point. It passes each point parallel to the line between that
/// point's neighbours, and at full pace, which keeps a hairpin round.
Vec2 OnCurve(const std::vector<Vec2>& points, size_t span, float t) {
    // Reads one point before the span and two after its start, so `span` must lie from 1 to size -
    // 3. At t = 0 the sum is b, at t = 1 it comes to b + way, which is c.
    const Vec2 a = points[span - 1], b = points[span], c = points[span + 1], d = points[span + 2];
    const float pace = glm::distance(b, c);
    const Vec2 out = glm::normalize(c - a) * pace, in = glm::normalize(d - b) * pace, way = c - b;
    return b + t * (out + t * (3.f * way - 2.f * out - in + t * (out + in - 2.f * way)));
}

Vec2 Across(const std::vector<Vec2>& line, size_t index) {
    const Vec2 along = glm::normalize(line[index + 1] - line[index - 1]);
    return {-along.y, along.x};
}

}  // namespace

PW_COMPONENT(MapStroke);

void MapStroke::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", points_);
    fields("widths", widths_);
    fields("colors", colors_);
    fields("dash", dash_);
}

void MapStroke::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Trace();
}

void MapStroke::Trace() {
    line_.clear();
    // Emptying the quads is what makes the next Draw build them again.
    quads_.clear();
    if (points_.size() < 4) return;
    const size_t lastSpan = points_.size() - 3;
    // The first span starts at step -1 and the last runs to step 15, so that Across finds a
    // neighbour on both sides at the true ends. Other spans stop at 13, since step 14 is the next
    // span's step 0. Four points give one span and 17 samples.
    for (size_t span = 1; span <= lastSpan; ++span)
        for (int step = span == 1 ? -1 : 0; step < (span == lastSpan ? kSteps + 2 : kSteps); ++step)
            line_.push_back(OnCurve(points_, span, static_cast<float>(step) / kSteps));

    Vec2 min = line_.front(), max = min;
    for (const Vec2& point : line_) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // HalfWidth knows the lowest coat only, so the first width has to be the largest for the
    // extent and DistanceTo to cover the other coats.
    extent_ = Rect::Between(min - HalfWidth(), max + HalfWidth());
}

float MapStroke::DistanceTo(Vec2 point) const {
    // Squares are compared and one root is taken at the end. Without a curve the result stays
    // huge, so every point counts as far away.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& step : line_) {
        const float x = step.x - point.x, y = step.y - point.y;
        nearest = std::min(nearest, x * x + y * y);
    }
    return std::sqrt(nearest) - HalfWidth();
}

void MapStroke::AddCoat(float width, Color color, size_t stride) {
    Color clear = color;
    clear.a = 0;
    // The fade straddles the nominal edge: a width of 10 is solid to 4.25 from the middle and
    // clear at 5.75.
    const float solid = (width - kFeather) / 2;
    const std::array offsets = {-solid - kFeather, -solid, solid, solid + kFeather};
    const std::array colors = {clear, color, color, clear};
    // Each quad strip joins step i to i + 1, and Across(i + 1) reads i + 2, hence the bound. A
    // stride of 2 leaves out every second step, which makes the dashes.
    for (size_t i = 1; i + 2 < line_.size(); i += stride) {
        const std::array across = {Across(line_, i), Across(line_, i + 1)};
        const auto add = [&](size_t end, size_t lane) {
            quads_.push_back({line_[i + end] + across[end] * offsets[lane], Vec2(0), colors[lane]});
        };
        for (size_t lane = 0; lane + 1 < offsets.size(); ++lane) {
            add(0, lane);
            add(0, lane + 1);
            add(1, lane + 1);
            add(1, lane);
        }
    }
}

void MapStroke::Draw(DrawList& list) {
    if (quads_.empty()) {
        for (size_t coat = 0; coat < widths_.size(); ++coat) AddCoat(widths_[coat], colors_.at(coat), 1);
        // Appended last, so the dashes lie over all the coats.
        if (dash_ > 0) AddCoat(dash_, GetColor(), 2);
    }
    list.AddQuads(nullptr, quads_);
}

}  // namespace pw
