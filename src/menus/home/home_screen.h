#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/forms/base_form.h"

namespace pw {

class CanvasGroup;
class Image;
class Label;
class LevelItemCtrl;
class MapView;
class MoveCenterCtrl;
class Scrollbar;
class ScrollView;

/// The hub between levels: the level map, on which a car catches up with the player's progress, the
/// balances, and the way into the next level and into every other feature.
class NewMainFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Makes the screen invisible, or visible again, for a switch that opens it ahead of the curtain.
    void CanvasGroup(bool isClose);

    /// Lets the car drive on once the chest of a node has closed.
    void GetRewardCallback();

    /// Dims all but the phone button until that is tapped.
    void PhonoGuide();

    /// Shows the wheel's button only in cash mode, and locked below its first level.
    void ShowWheel();
    /// Adds the energy of a refill. Nothing calls it: the energy dialog pays its refill itself.
    void AddStrengthCallbacke();

    Ref<Node> BG;
    Ref<Node> PhonoButton;
    Ref<Node> FlyPhoneGo;   // the ticket that flies to the phone button
    Ref<Node> goldFlyStat;  // where flying gold lands

private:
    void FindWidgets();
    void BindButtons();
    void Show();

    void PlayBtnOn();
    void OpenWheel();
    void OpenGarage();
    void OpenCashOut();
    void OpenPhonePage();
    void ShowGuideMask();
    void GoldChange();

    // The map and the car's walk.
    void FindMap();
    void ShowLeve();
    void GatherMap();
    int StartIndex() const;
    void CarImageMove();
    void CarMovePath(int startIndex);
    void CarMoveToPos();
    void DriveTo(LevelItemCtrl& node);
    void Arrive();
    void EndWalk();
    void AbandonWalk();

    Ref<pw::CanvasGroup> canvasGroup;
    Ref<Label> PlayLevelText, GoldText;
    Ref<Image> Mask;
    Ref<Node> PhonoGuideGo;
    Ref<Node> wheelBtn, wheelBtnfirger, wheelBtnUlock;  // the button, its finger and its locked look
    bool starting_ = false;                             // the curtain is closing for the next level

    Ref<Node> LeveBgItem;  // the page that all others are cloned from
    Ref<Node> levelRoot, CarRect;
    Ref<ScrollView> scrollRect;
    Ref<Scrollbar> VScrollbar;
    Ref<MapView> view_;
    Ref<MoveCenterCtrl> CarMoveCenter;
    std::vector<Ref<LevelItemCtrl>> levelItemCtrlList;  // from level 1 on
    std::vector<Ref<LevelItemCtrl>> pathPosList;        // the walk, from the node that the car starts on
    size_t hadGoPos = 0;                                // the entry of the walk that the car is heading for
    bool isCarMoving = false;
    float viewportHeight = 0, contentHeight = 0;
    int mapTimer_ = 0;  // of the gathering, then of the wait before the walk
    Tween drive_;
};

}  // namespace pw
