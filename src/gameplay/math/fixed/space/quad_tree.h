#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "gameplay/math/fixed/space/shapes.h"

namespace pw::GameLogic {

/// A quad tree of fixed depth that files the ids of static blocks and moving entities under the
/// leaves they touch. A query adds the ids of the leaves that its shape touches.
class FixedQuadTreeNode {
public:
    static constexpr int NODE_ZONE_COUNT = 4;
    static constexpr int MAX_LEVEL_COUNT = 4;

    using Ids = std::set<uint32_t>;

    /// Builds the whole tree below it; the root's level is 0.
    FixedQuadTreeNode(int _level, const FixedRect& _rect);

    void ClearEntities();
    void ClearBlocks();
    void AddEntity(uint32_t eid, const FixedCircle& circle);
    void AddBlock(uint32_t bid, const FixedObb& obb);

    void QueryEntities(const FixedObb& obb, Ids& result) const;
    void QueryEntities(const FixedCircle& circle, Ids& result) const;
    void QueryBlock(const FixedCircle& circle, Ids& result) const;
    void QueryBlock(const FixedRect& _rect, Ids& result) const;

private:
    using List = std::vector<uint32_t> FixedQuadTreeNode::*;

    bool IsLeaf() const { return level >= MAX_LEVEL_COUNT - 1; }
    void Clear(List list);

    template <class Shape>
    void Add(List list, const Shape& shape, uint32_t id);

    template <class Shape>
    void Query(List list, const Shape& shape, Ids& result) const;

    int level;
    FixedRect rect;
    std::vector<FixedQuadTreeNode> children;
    std::vector<uint32_t> entityList, blockList;
};

}  // namespace pw::GameLogic
