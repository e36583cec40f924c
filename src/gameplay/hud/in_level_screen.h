#pragma once

#include "engine/tween/tween.h"
#include "ui/forms/base_form.h"

namespace pw {

class Label;
class LevelProgress;

/// The screen over a level being played: progress, score, balances and the buttons to other screens.
/// It stays open from one level to the next.
class GamePlayForm final : public BaseUIForm {
public:
    /// None while the screen is closed.
    static Ref<GamePlayForm> Current();

    void OnOpen() override;
    void OnClose() override;

    /// Refreshes the screen for a new level or a new try, and brings the car in.
    void GamePlayRest();

    /// Puts a new car on its mountain and, once the tutorial is over, drives it in.
    void CarMove();

    void ShowProssType();  // the supply boxes on the progress bar
    void showProgress();
    void ProgressReste();
    void ShowBestText();
    void FTMaskGo(bool shown);  // shows or hides everything

    /// The ideal plank length from the car's mountain to the next, which must exist.
    float SimulateClick();

    /// The length that reaches the mountain after the next, or 0 where there is none.
    float LengthOfThree() const;

    /// Counts the cash bar up to the older balance, by `AddMoneyNumber`.
    void AddMoneyAniCallbacke();
    float AddMoneyNumber = 0;

    // Places for tips that this screen does not have.
    void CloseGuide() {}
    void ShowKeyTipForm() {}
    void ShowSupplyBoxTip() {}

    // The older guide's ring, which fills while the plank grows: see in_level_finger_guide.cpp.
    void GuidePlay();
    void SetPointP(Vec2 pixels);
    void SetPointPUp();
    void OnFixedUpdat(float length);
    void GuideUpFinger();
    void GuidEnd();

private:
    void OnFrame() override;

    void FindWidgets();
    void BindButtons();
    void Show();
    void RaffleCardNumberChange();
    void MonyChange();  // gold and fruit; the energy and cash bars look after themselves
    void AddScore(const Notification& notification);
    void CountScore(int points);

    void GoHome();
    void OpenWhenCarRests(std::string_view form);
    void OpenCashOut();

    void FindFingerGuide();
    void FingerMove();
    void fingerFalse();
    void reapingMove();
    void FireToEnd();

    Ref<Node> MaskGo, AddScoreRoot, phoneBtn, ShareBtn, keyBg;
    std::vector<Ref<Node>> keyGameList;
    Ref<LevelProgress> progress;
    Ref<Label> scoreNum, bestText, xianJinText, FruitText;
    Ref<Label> monyText;   // gold
    float RoadLength = 0;  // what SimulateClick last gave
    Tween driveIn_;

    Ref<Node> pointP, point, Finger, maskTochu, guideTipeRect;
    Ref<Label> guideTipe;
    bool guideStep = false;  // the player is being asked to hold
    bool UpFinger = false;   // the player is being asked to let go
};

}  // namespace pw
