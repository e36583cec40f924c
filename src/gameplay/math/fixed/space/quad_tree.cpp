/*
 * Sorts ids into a fixed tree of rectangles and collects them again by area. Levels 0 to 3 give 64
 * leaves, and ids are stored in leaves alone. Blocks and entities share the same walks, which take
 * a member pointer to the list they work on. An id says that its shape touched the leaf, not that
 * it touches the query's shape, so callers need an exact test of their own.
 */
#include "gameplay/math/fixed/space/quad_tree.h"

namespace pw::GameLogic {

FixedQuadTreeNode::FixedQuadTreeNode(int _level, const FixedRect& _rect) : level(_level), rect(_rect) {
    // Ends the recursion; a leaf has no children, so the loops over children below do nothing
    // there.
    if (IsLeaf()) return;
    // Children are half as wide, so their centres lie a quarter of the size away: a width of 8
    // gives offsets of 2 and children 4 wide.
    const FixedNumber x = rect.SizeX() / 4, y = rect.SizeY() / 4;
    const FixedVector offsets[NODE_ZONE_COUNT] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    for (const FixedVector& offset : offsets)
        children.emplace_back(level + 1,
                              FixedRect(rect.Center() + offset, rect.SizeX() / 2, rect.SizeY() / 2));
}

void FixedQuadTreeNode::Clear(List list) {
    (this->*list).clear();
    // The nodes themselves stay, so the tree can be filled again without being rebuilt.
    for (FixedQuadTreeNode& child : children) child.Clear(list);
}

template <class Shape>
void FixedQuadTreeNode::Add(List list, const Shape& shape, uint32_t id) {
    // Skips the whole subtree. At the root it means that a shape outside the tree's rectangle is
    // not filed at all.
    if (!shape.IsIntersectRect(rect)) return;
    if (IsLeaf()) (this->*list).push_back(id);
    // Touching counts, so a shape on a shared edge is filed under the leaves on both sides.
    for (FixedQuadTreeNode& child : children) child.Add(list, shape, id);
}

template <class Shape>
void FixedQuadTreeNode::Query(List list, const Shape& shape, Ids& result) const {
    if (!shape.IsIntersectRect(rect)) return;
    // The set merges ids found in several leaves. Earlier contents of `result` stay, so callers
    // clear it if they reuse it.
    result.insert((this->*list).begin(), (this->*list).end());
    for (const FixedQuadTreeNode& child : children) child.Query(list, shape, result);
}

void FixedQuadTreeNode::ClearEntities() { Clear(&FixedQuadTreeNode::entityList); }
void FixedQuadTreeNode::ClearBlocks() { Clear(&FixedQuadTreeNode::blockList); }
void FixedQuadTreeNode::AddEntity(uint32_t eid, const FixedCircle& circle) {
    Add(&FixedQuadTreeNode::entityList, circle, eid);
}
void FixedQuadTreeNode::AddBlock(uint32_t bid, const FixedObb& obb) {
    Add(&FixedQuadTreeNode::blockList, obb, bid);
}
void FixedQuadTreeNode::QueryEntities(const FixedObb& obb, Ids& result) const {
    Query(&FixedQuadTreeNode::entityList, obb, result);
}
void FixedQuadTreeNode::QueryEntities(const FixedCircle& circle, Ids& result) const {
    Query(&FixedQuadTreeNode::entityList, circle, result);
}
void FixedQuadTreeNode::QueryBlock(const FixedCircle& circle, Ids& result) const {
    Query(&FixedQuadTreeNode::blockList, circle, result);
}
void FixedQuadTreeNode::QueryBlock(const FixedRect& _rect, Ids& result) const {
    Query(&FixedQuadTreeNode::blockList, _rect, result);
}

}  // namespace pw::GameLogic
