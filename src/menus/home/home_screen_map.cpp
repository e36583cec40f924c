// The home screen's level map, and the car's walk along it.

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "menus/home/home_screen.h"
#include "menus/map/car_centering.h"
#include "menus/map/level_node.h"
#include "menus/map/map_page.h"
#include "menus/map/map_view.h"
#include "state/player/player_data.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kGatherMillis = 200;
constexpr int kWalkMillis = 2000;
constexpr int kNodesInFirstView = 5;  // a car on one of these needs no scrolling
constexpr int kLevelsBeforeCentering = 8;
constexpr float carHeightInCanvas = 500;  // above the bottom of the screen
constexpr float kClimbSpeed = 60;         // canvas units a second
constexpr float kSecondsAtMapTop = 2;     // of a step for which the map cannot scroll any further

/// The level whose node the car reached in its last walk.
Stored<int> MapPosition() { return Stored<int>(KeyName::mainPlayLevel); }

int LastPassedLevel() { return PlayerData::Intance().GameLevel() - 1; }

}  // namespace

void NewMainFormCtrl::FindMap() {
    scrollRect = Child<ScrollView>("BG/ScrollView");
    view_ = Child<MapView>("BG/ScrollView");
    VScrollbar = Child<Scrollbar>("BG/ScrollView/ScrollbarVertical");
    LeveBgItem = Child("BG/ScrollView/levelBgItem");
    levelRoot = Child("BG/ScrollView/Viewport/Content/levelRoot");
    CarRect = Child("BG/Car");
    CarMoveCenter = CarRect->Get<MoveCenterCtrl>();
}

void NewMainFormCtrl::ShowLeve() {
    const int level = PlayerData::Intance().GameLevel();
    PlayLevelText->SetText(std::to_string(level));
    for (int index = 0; index < MapPageCount(level); ++index) {
        const Ref<Node> clone = LeveBgItem->Clone(scrollRect->Content());
        // Each page goes in front of its siblings, so page 0 ends up behind all later pages, while
        // levelItemCtrlList still runs upwards from level 1.
        clone->SetSiblingIndex(0);
        clone->SetActive(true);
        const Ref<levelBgItem> page = clone->Get<levelBgItem>();
        page->Init(index, this);
        view_->AddPage(page);
        levelItemCtrlList.insert(levelItemCtrlList.end(), page->Nodes().begin(), page->Nodes().end());
    }
    // Already now, so that the map does not jump when it is gathered.
    Layout::RebuildRequested();
    CarImageMove();
    mapTimer_ = AfterMillis(kGatherMillis, {this, &NewMainFormCtrl::GatherMap});
}

void NewMainFormCtrl::GatherMap() {
    if (!IsOpen()) return;
    for (const Ref<LevelItemCtrl>& node : levelItemCtrlList) node->GetNode().SetParent(levelRoot);
    // The nodes have a new parent now, so their places are worked out again before the walk reads
    // them.
    CarImageMove();
    CarMovePath(StartIndex());
}

int NewMainFormCtrl::StartIndex() const {
    // The walk starts at the stored position or at the last passed level, whichever is lower,
    // turned into an index. With position 3 and level 6 it is min(3, 5) - 1 = 2, the node of level
    // 3; with position 0 the -1 is raised to 0.
    return std::max(std::min(MapPosition().Get(), LastPassedLevel()) - 1, 0);
}

void NewMainFormCtrl::CarImageMove() {
    viewportHeight = scrollRect->Viewport()->Rect().Size().y;
    contentHeight = scrollRect->Content()->Rect().Size().y;
    const int start = StartIndex();
    LevelItemCtrl& node = *levelItemCtrlList.at(static_cast<size_t>(start));
    const Vec2 place = view_->PlaceOf(node.GetNode());
    // Aims to put the car 500 units above the bottom edge. With a place at 1500, a content of 3400
    // and a viewport of 1400, the scroll is 1000 / 2000 = 0.5.
    const float scroll = (place.y - carHeightInCanvas) / (contentHeight - viewportHeight);
    VScrollbar->SetValue(start < kNodesInFirstView ? 0 : std::clamp(scroll, 0.f, 1.f));
    view_->SetCarPlace(place);
    view_->Refresh();
    node.RotationCar(*CarRect);
}

void NewMainFormCtrl::CarMovePath(int startIndex) {
    const int passed = LastPassedLevel(), reached = MapPosition().Get();
    if (passed > kLevelsBeforeCentering) CarMoveCenter->FirstEndMoveFun(VScrollbar, true);
    // No walk is due when the map is up to date, or when only level 1 is passed, since the car
    // stands on that node already.
    if (passed == reached || (passed == 1 && reached == 0)) return;
    // Position 3 and 5 passed levels take indices 2 to 4: the car stands on the first and drives
    // to the other two. The maximum keeps the range from running backwards.
    pathPosList.assign(levelItemCtrlList.begin() + startIndex,
                       levelItemCtrlList.begin() + std::max(passed, startIndex));
    hadGoPos = 0;
    isCarMoving = true;
    mapTimer_ = AfterMillis(kWalkMillis, {this, &NewMainFormCtrl::CarMoveToPos});
}

void NewMainFormCtrl::CarMoveToPos() {
    if (!IsOpen() || starting_) return;
    // Entry 0 is where the car stands, so the count goes up before its first use.
    if (++hadGoPos < pathPosList.size())
        DriveTo(*pathPosList[hadGoPos]);
    else
        EndWalk();
}

void NewMainFormCtrl::DriveTo(LevelItemCtrl& node) {
    node.RotationCar(*CarRect);
    view_->SetDriving(true);
    const Vec2 from = view_->CarPlace(), to = view_->PlaceOf(node.GetNode());
    const auto moveCar = [&](float seconds) {
        return Tweens::Value(this, from, to, seconds, {view_.Get(), &MapView::SetCarPlace});
    };
    // A climb of 180 units takes 180 / 60 = 3 seconds. With 2000 units to scroll, it moves the bar
    // by 0.09.
    const float climb = to.y - from.y, seconds = climb / kClimbSpeed;
    const float scroll = VScrollbar->Value(), target = scroll + climb / (contentHeight - viewportHeight);
    if (target < 1) {
        // The map scrolls as fast as the car climbs it, so the car keeps its height on the screen.
        const Tween moveMap =
            Tweens::Value(this, scroll, target, seconds, {VScrollbar.Get(), &Scrollbar::SetValue});
        drive_ = Sequence(this).Append(moveMap.Linear()).Join(moveCar(seconds).Linear());
    } else {
        // Near the top the bar stays put and the car itself moves up the screen.
        drive_ = moveCar(kSecondsAtMapTop);
    }
    drive_.Then({this, &NewMainFormCtrl::Arrive});
}

void NewMainFormCtrl::Arrive() {
    LevelItemCtrl& node = *pathPosList.at(hadGoPos);
    if (node.ItemReward() == ItemRewardType::box) {
        // A chest halts the walk until its callback comes; other rewards are taken in passing.
        view_->SetDriving(false);
        node.GetReward(this, {this, &NewMainFormCtrl::GetRewardCallback});
    } else {
        node.GetReward(this, {});
        CarMoveToPos();
    }
}

void NewMainFormCtrl::GetRewardCallback() { CarMoveToPos(); }

void NewMainFormCtrl::EndWalk() {
    hadGoPos = 0;
    isCarMoving = false;
    view_->SetDriving(false);
    CarMoveCenter->Init(VScrollbar, false);
    // Saved only at the end, so a walk that is cut short is driven again the next time.
    MapPosition().Set(LastPassedLevel());
}

void NewMainFormCtrl::AbandonWalk() {
    // The one id covers both the gathering and the wait, whichever is pending; the tween has to be
    // stopped separately.
    CancelTimer(mapTimer_);
    drive_.Kill();
}

}  // namespace pw
