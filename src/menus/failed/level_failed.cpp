/*
 * Ends or continues a run after a fall. One flag guards both ways on: reviving goes through a
 * rewarded advertisement to Revive, giving up through an interstitial and the curtain to
 * RestartLevel. Only a declined revival hands the choice back.
 */
#include "assets/audio/audio_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/level/mountain.h"
#include "menus/curtain/way_home.h"
#include "state/player/player_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"

namespace pw {

/// Follows a fall: the player revives for an advertisement or, once a countdown has run out, gives up.
class FailFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    void ShowProssType() { progress->ShowMarkers(); }
    void showProgress() { progress->ShowFill(); }

private:
    static constexpr float kCountdownSeconds = 3;
    static constexpr float kReviveDelay = 0.5f, kLeaveDelay = 0.1f;

    void StartCountdown();
    void OfferRevival();
    void Revive();
    void GiveUp();
    void Leave();
    void RestartLevel();

    Ref<Node> Close;
    Ref<LevelProgress> progress;
    Tween tween;            // the countdown
    bool hadBtnOn = false;  // one of the two ways on is under way
};

PW_COMPONENT(FailFormCtrl);

void FailFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    Close = BindClick("Mask/Bg/Close", &FailFormCtrl::GiveUp);
    BindClick("Mask/Bg/Countinue", &FailFormCtrl::OfferRevival);

    PlayerData& player = PlayerData::Intance();
    Child<Label>("Mask/Bg/myScore")->SetText(std::to_string(player.NowMyScore()));
    // Has to be found before the three calls below, which all use it.
    progress = Child<LevelProgress>("Mask/Bg/progressBg");
    progress->ShowLevelNumbers();
    ShowProssType();
    showProgress();
    StartCountdown();
    Report(APIstatEvent::show_fail_page, player.GameLevel());
}

void FailFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // After giving up, Leave has already closed the in-level screen, so there may be none left to
    // update.
    if (const auto inLevel = GamePlayForm::Current()) inLevel->ShowBestText();
}

void FailFormCtrl::StartCountdown() {
    // Giving up becomes possible only after the bar has emptied, which takes 3 seconds unless an
    // offer pauses it.
    Close->SetActive(false);
    const Ref<Image> timePross = Child<Image>("Mask/Bg/TimePross/timePross");
    timePross->SetFill(1);
    tween = Tweens::Fill(timePross, 0, kCountdownSeconds).Then([button = Close] { button->SetActive(true); });
}

void FailFormCtrl::OfferRevival() {
    if (std::exchange(hadBtnOn, true)) return;
    Report(APIstatEvent::click_fail_revive, PlayerData::Intance().GameLevel());
    // Stops the bar from running out behind the advertisement; declining lets it go on from where
    // it stood.
    tween.Pause();
    const Action declined(this, [this] {
        hadBtnOn = false;
        tween.Play();
    });
    OfferRewardedAd(*this, eEntranceType::fail_onclicke_continu,
                    {.rewarded = {&FailFormCtrl::Revive, kReviveDelay}, .declined = declined});
}

void FailFormCtrl::Revive() {
    CloseSelf();
    EventDispatcher::Dispatch(KeyName::GameReset, true);
    ResumeMountains(Resume::AheadOfCar);
}

void FailFormCtrl::GiveUp() {
    // Nothing on this path clears the flag again, so once giving up has begun, reviving is no
    // longer possible.
    if (std::exchange(hadBtnOn, true)) return;
    OfferInterstitial(*this, eEntranceType::fail_close_click_ad, {&FailFormCtrl::Leave, kLeaveDelay});
}

void FailFormCtrl::Leave() {
    // The in-level screen goes first, while this form stays open until the curtain covers it,
    // because RestartLevel closes it.
    CloseForm(UIFormName::GamePlayForm);
    GoHomeBehindCurtain({this, &FailFormCtrl::RestartLevel});
}

void FailFormCtrl::RestartLevel() {
    CloseForm(UIFormName::FailForm);
    EventDispatcher::Dispatch(KeyName::GameInit, true);
    AudioManager::Instance().StopTones(AudioTones::start);
    EventDispatcher::Dispatch(KeyName::ZhongxinSetScale, false);
    // Giving up resumes all mountains, while Revive asks only for those ahead of the car.
    ResumeMountains(Resume::All);
}

}  // namespace pw
