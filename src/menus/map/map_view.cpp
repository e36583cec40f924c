/*
 * Pins the car to its place on the map while the map scrolls, and switches pages on or off as they
 * come into sight or leave it. A change of the scroll view leads to Refresh, which applies
 * carPlace_ again and then tests every page.
 */
#include "menus/map/map_view.h"

#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "menus/map/map_page.h"

namespace pw {
namespace {

// A page's trees and rewards reach beyond it, and a fast scroll should find it ready.
constexpr float kSightMargin = 250;

constexpr float kWheelHeight = 0.3f;  // as a part of the car's picture
constexpr float kHopSeconds = 0.3f;

}  // namespace

PW_COMPONENT(MapView);

void MapView::Describe(Fields& fields) {
    fields("map", map_);
    fields("car", car_);
    fields("dust", dust_);
}

void MapView::OnCreate() {
    GetNode().Get<ScrollView>()->valueChanged.Add({this, [this](Vec2) { Refresh(); }});
}

Vec2 MapView::PlaceOf(const Node& node) const { return Vec2(map_->ToLocal(node.Position())); }

void MapView::SetCarPlace(Vec2 place) {
    // The place is kept in the map's space, as a world position would be out of date after the
    // next scroll.
    carPlace_ = place;
    car_->SetPosition(map_->ToWorld(Vec3(place, 0)));
}

void MapView::SetDriving(bool driving) {
    dust_->SetActive(driving);
    Tweens::KillOn(this);
    // The position stays and the pivot moves: raising it from 0 to 0.3 lowers the picture by that
    // part of its height.
    Tweens::Value(this, car_->Rect().Pivot(), Vec2(0.5f, driving ? kWheelHeight : 0), kHopSeconds,
                  [this](Vec2 pivot) { car_->Rect().SetPivot(pivot); });
}

void MapView::Refresh() {
    SetCarPlace(carPlace_);
    // All in the map's space. A view 1000 high reaches 750 either way, so around a middle of 2000
    // a page needs its top above 1250 and its bottom below 2750.
    const float middle = PlaceOf(GetNode()).y, reach = GetNode().Rect().Size().y / 2 + kSightMargin;
    for (const Ref<levelBgItem>& page : pages_) {
        Node& node = page->GetNode();
        const float bottom = node.LocalPosition().y, top = bottom + node.Rect().Size().y;
        page->SetInSight(top > middle - reach && bottom < middle + reach);
    }
}

}  // namespace pw
