#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pw {

class levelBgItem;

/// Follows the map's scroll view: keeps the car, which lies outside the scrolling content, on its spot of
/// the map, and brings only the pages in sight to life, so that a long map costs no more than a short one.
///
/// A place is a point of the map, counted from the middle of its bottom edge.
class MapView final : public Component {
public:
    void AddPage(Ref<levelBgItem> page) { pages_.push_back(page); }

    Vec2 PlaceOf(const Node& node) const;

    Vec2 CarPlace() const { return carPlace_; }
    void SetCarPlace(Vec2 place);

    /// A driving car is down on the road and raises dust; a resting one stands above its node's number.
    void SetDriving(bool driving);

    /// Runs by itself late in a frame in which the map moved.
    void Refresh();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Node> map_, car_, dust_;
    std::vector<Ref<levelBgItem>> pages_;
    Vec2 carPlace_{0};
};

}  // namespace pw
