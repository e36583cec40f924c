/*
 * Files static boxes by id and tells whether a shape meets one of them. Init measures the bounds,
 * builds a quad tree over them and enters each box in both the tree and the map. A query first
 * takes candidate ids from the tree and then tests the exact boxes from the map, so the two must
 * hold the same ids. The slide functions use none of this state: they work out where a moving
 * circle ends up against a single obstacle.
 */
#include "gameplay/math/fixed/space/block_scene.h"

#include <algorithm>
#include <stdexcept>

namespace pw::GameLogic {
namespace {

constexpr FixedNumber kCenterShare = 0.2f;

FixedRect BoundsOf(std::span<const FixedSceneBlock> blocks) {
    // No blocks give a rectangle of size zero at the origin. Otherwise the bounds start from a
    // real corner, so the origin is not drawn into them.
    if (blocks.empty()) return {};
    FixedVector min = blocks.front().obb.MinAabbPoint(), max = min;
    for (const FixedSceneBlock& block : blocks) {
        Enclose(block.obb.MinAabbPoint(), min, max);
        Enclose(block.obb.MaxAabbPoint(), min, max);
    }
    // Bounds from (-2, 0) to (6, 4) give the centre (2, 2) and the sizes 8 and 4.
    return {(min + max) / 2, max.x - min.x, max.y - min.y};
}

}  // namespace

void FixedPhysSceneBlock::Init(std::span<const FixedSceneBlock> block_list) {
    rect = BoundsOf(block_list);
    // The bounds must be known first, because the tree drops a block that misses its root
    // rectangle. The new tree also discards the ids of an earlier call.
    root = FixedQuadTreeNode(0, rect);
    blockDic.clear();
    for (const FixedSceneBlock& block : block_list) {
        // The map comes before the tree, so a repeated id throws before its box is filed and the
        // first block keeps the id.
        if (!blockDic.emplace(block.id, block).second)
            throw std::invalid_argument("two blocks have the id " + std::to_string(block.id));
        root.AddBlock(block.id, block.obb);
    }
}

template <class Shape>
bool FixedPhysSceneBlock::AnyBlockMeets(const Shape& shape, const FixedRect& near) const {
    // A set, so a block filed under several leaves is tested once.
    FixedQuadTreeNode::Ids candidates;
    root.QueryBlock(near, candidates);
    // The tree's answer is coarse: a leaf that `near` touches may list blocks far from the shape,
    // hence the exact test.
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](uint32_t id) { return shape.IsIntersectObb(blockDic.at(id).obb); });
}

bool FixedPhysSceneBlock::IsIntersectBlocks(const FixedRect& _rect) const {
    return AnyBlockMeets(_rect, _rect);
}

bool FixedPhysSceneBlock::IsContainRectCenter(const FixedRect& _rect) const {
    return AnyBlockMeets(FixedCircle{_rect.Center(), _rect.SizeX() * kCenterShare}, _rect);
}

FixedCircle FixedPhysSceneBlock::MoveSlideInternal_CircleWithObb(const FixedObb& obb,
                                                                 const FixedCircle& old_circle,
                                                                 FixedVector motion) {
    // In the box's own frame its faces lie along the axes, so sliding comes down to replacing one
    // coordinate.
    const FixedVector half(obb.SizeX() / 2, obb.SizeY() / 2);
    const FixedVector from = obb.ToLocal(old_circle.center);
    FixedVector to = obb.ToLocal(old_circle.center + motion);
    // The start decides the face. With half sizes 2 and 1, radius 1, a start at (0, 3) and a
    // motion of (1, -5), x lies within the box's width, so y becomes 1 + 1 and the circle ends at
    // (1, 2). A start beyond both half sizes, off a corner, matches neither case and keeps its
    // whole motion.
    if (FixedNumber::Abs(from.x) <= half.x)
        to.y = from.y >= 0 ? half.y + old_circle.radius : -(half.y + old_circle.radius);
    else if (FixedNumber::Abs(from.y) <= half.y)
        to.x = from.x >= 0 ? half.x + old_circle.radius : -(half.x + old_circle.radius);
    return {obb.ToWorld(to), old_circle.radius};
}

FixedCircle FixedPhysSceneBlock::MoveSlideInternal_CircleWithCircle(const FixedCircle& block_circle,
                                                                    const FixedCircle& old_circle,
                                                                    FixedVector motion) {
    const FixedVector moved = old_circle.center + motion;
    const FixedVector away = moved - block_circle.center;
    const FixedNumber overlap = old_circle.radius + block_circle.radius - away.GetLength();
    // Radii 2 and 1 with centres 2 apart overlap by 1, so the circle moves 1 further out. The
    // maximum with 0 keeps a circle that is clear of the block from being pulled in.
    return {moved + away.Normalized() * FixedNumber::Max(overlap, 0), old_circle.radius};
}

}  // namespace pw::GameLogic
