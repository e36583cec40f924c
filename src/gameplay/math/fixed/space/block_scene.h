#pragma once

#include <map>
#include <span>

#include "gameplay/math/fixed/space/quad_tree.h"

namespace pw::GameLogic {

/// A static obstacle.
struct FixedSceneBlock {
    uint32_t id;
    FixedObb obb;

    uint32_t GetId() const { return id; }
    const FixedObb& GetObb() const { return obb; }
};

/// A set of obstacles, filed in a quad tree.
class FixedPhysSceneBlock {
public:
    /// Throws at a block whose id is taken; those before it stay filed.
    void Init(std::span<const FixedSceneBlock> block_list);

    /// The bounds of all blocks.
    const FixedRect& Rect() const { return rect; }

    bool IsIntersectBlocks(const FixedRect& _rect) const;

    /// Whether a block comes within a fifth of the rectangle's width of its centre.
    bool IsContainRectCenter(const FixedRect& _rect) const;

    /// The moved circle, held against the plane of the face that it started beside, if any.
    static FixedCircle MoveSlideInternal_CircleWithObb(const FixedObb& obb, const FixedCircle& old_circle,
                                                       FixedVector motion);

    /// The moved circle, pushed straight out of the block.
    static FixedCircle MoveSlideInternal_CircleWithCircle(const FixedCircle& block_circle,
                                                          const FixedCircle& old_circle, FixedVector motion);

private:
    template <class Shape>
    bool AnyBlockMeets(const Shape& shape, const FixedRect& near) const;

    FixedRect rect;
    FixedQuadTreeNode root{0, rect};
    std::map<uint32_t, FixedSceneBlock> blockDic;
};

}  // namespace pw::GameLogic
