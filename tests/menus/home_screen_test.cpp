/*
 * Plays the home screen as a finger would, with a robot that taps widgets by path, waits in
 * seconds and reads back text and visibility. The Home tests start on a map whose car has nowhere
 * left to go, so that buttons answer at once; the FirstHome test writes a save first and lets the
 * game launch from it. Results are judged by the player's state, by stored integers and by reports
 * counted by name. The energy, settings and fruit dialogs are covered too.
 */
#include "menus/home/home_screen.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/net/url_opener.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "menus/dialogs/document_links.h"
#include "menus/dialogs/icon_burst.h"
#include "state/cashout/cash_out_keys.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/service_settings.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kEnergy = UIFormName::AddStrengthForm, kSettings = UIFormName::SettingForm;

class Home : public HomeTest {
protected:
    // Level 6 with 5 as the last level reached puts the car where it belongs, one below the level
    // to play. With a stretch left to walk, the first taps of a test would fall into the walk,
    // when buttons do not react.
    void SetUp() override { OpenHome(6, 5); }
};

TEST_F(Home, PlayingTwiceSpendsOneEnergyAndBuildsOneLevel) {
    Player().SetStrength(7);
    Player().GameSuccessClose = true;
    const auto oldGoal = Player().NowLeveMountainList.back();
    robot.Tap(kHome, "BG/PlayBtn");
    // The second press lands on the same spot while the first is still being acted on. Energy is
    // taken late, between 0.6 and 2.6 s after it, so a press accepted twice would show as 5
    // instead of 6 and as two reports.
    robot.Press(robot.WindowRect(robot.Require(Robot::Join(kHome, "BG/PlayBtn"))).Center());
    robot.Release();
    robot.Wait(0.6);
    EXPECT_EQ(Player().Strength(), 7);
    robot.Wait(2);
    EXPECT_EQ(Player().Strength(), 6);
    EXPECT_EQ(Reports("click_startGame"), 1);
    EXPECT_EQ(StoredInt("guideKey"), 3);
    EXPECT_FALSE(robot.Sees(kHome));
    EXPECT_TRUE(robot.Sees(UIFormName::GamePlayForm));
    EXPECT_FALSE(Player().GameSuccessClose);
    EXPECT_NE(Player().NowLeveMountainList.back(), oldGoal);
    EXPECT_TRUE(Player().car);
}

TEST_F(Home, WithoutEnergyOnlyAWatchedAdvertisementRefills) {
    Player().SetStrength(0);
    robot.Tap(kHome, "BG/PlayBtn");
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kEnergy, "Bg/WatchBtn");
    robot.Wait(1);
    EXPECT_EQ(Player().Strength(), 0);

    robot.Sdk().SetAdMode(AdMode::Reward);
    robot.Tap(kEnergy, "Bg/WatchBtn");
    robot.Wait(0.15);
    // This tap comes while the rewarded refill is under way. The refill gives 5, so "x5" from zero
    // means that it was paid once, and the three taps on the button make two click reports.
    robot.Tap(kEnergy, "Bg/WatchBtn");
    robot.Wait(1.5);
    EXPECT_FALSE(robot.Sees(kEnergy));
    EXPECT_EQ(robot.Text(kHome, "BG/TimeRoot/bg/StrengthText"), "x5");
    EXPECT_EQ(Reports("show_energy_ad"), 1);
    EXPECT_EQ(Reports("click_energy_ad"), 2);
    EXPECT_EQ(Reports("click_startGame"), 0);

    OpenHome(6, 5);
    // The prefix accepts 04:50 to 04:59, which leaves room for the seconds that opening the screen
    // takes.
    EXPECT_THAT(robot.Text(kHome, "BG/TimeRoot/bg/TimeText"), testing::StartsWith("04:5"));
}

// A refill must not depend on the dialog that asked for it. Starting from 0, a lost reward would
// leave 0 and one paid twice would give 10.
TEST_F(Home, AWatchedRefillIsAddedOnceThoughTheDialogClosesOrTheGameQuitsBeforeIt) {
    const struct {
        std::string_view how;
        std::function<void()> leave;
    } ways[] = {{"closed", [&] { robot.Tap(kEnergy, "Bg/Close"); }}, {"quit", [&] { Relaunch(); }}};
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        Player().SetStrength(0);
        robot.Wait(1.1);
        robot.Tap(kHome, "BG/PlayBtn");
        robot.Tap(kEnergy, "Bg/WatchBtn");
        // Short enough that the dialog is still open and the reward has yet to arrive when it is
        // left.
        robot.Wait(0.05);
        leave();
        robot.Wait(1);
        EXPECT_EQ(Player().Strength(), 5);
    }
}

TEST_F(Home, TheEnergyDialogClosesByItsBackdropButNotByItsCard) {
    robot.Open(kEnergy);
    robot.Wait(0.5);
    // The first point lies on the card, the second on the backdrop below it. The card has to come
    // first, because the backdrop's tap closes the dialog. A drag that ends where it began serves
    // as a tap on a bare point, without naming a widget.
    for (const auto& [point, staysOpen] : {std::pair{Vec2(375, 600), true}, {Vec2(375, 1200), false}}) {
        robot.Drag(point, point, 0.1);
        robot.Wait(0.1);
        EXPECT_EQ(robot.Sees(kEnergy), staysOpen);
    }
}

TEST_F(Home, EachButtonOpensItsScreenAndCashOutNeedsCashMode) {
    PlayerDataManger::Instance().IsBuyUser = false;
    robot.Tap(kHome, "BG/RedeemBtn");
    EXPECT_FALSE(robot.Sees(CashOutFormPath::NewCashOutForm));

    PlayerDataManger::Instance().IsBuyUser = true;
    const struct {
        std::string_view button, form;
    } cases[] = {{"BG/HowToPlayBtn", UIFormName::GuideWacth},
                 {"BG/CarDepotBtn", UIFormName::CarDepotForm},
                 {"BG/wheelBtn", UIFormName::WheelForm},
                 {"BG/RedeemBtn", CashOutFormPath::NewCashOutForm}};
    for (const auto& [button, form] : cases) {
        robot.Tap(kHome, button);
        EXPECT_TRUE(robot.Sees(form)) << button;
        // Closed again so that the form does not cover the next button on the home screen.
        CloseForm(form);
        robot.RunFrames(2);
    }
    // The redeem button was tapped twice, once outside cash mode, yet one report is made.
    EXPECT_EQ(Reports("click_cash_icon"), 1);
}

TEST_F(Home, CashModeTurnedOnShowsTheMoneyLineWhichNeverHidesAgain) {
    constexpr std::string_view kMoneyLine = "BG/RedeemBtn/localMoney";
    robot.Require(Robot::Join(kHome, kMoneyLine)).SetActive(false);  // as opened outside cash mode
    const struct {
        // The third row is the one that matters: cash mode is off again and the line still shows.
        // A line that merely mirrored the mode would pass the first two rows and fail there.
        bool cashMode, shown;
    } answers[] = {{false, false}, {true, true}, {false, true}};
    for (const auto& [cashMode, shown] : answers) {
        PlayerDataManger::Instance().IsBuyUser = cashMode;
        EventDispatcher::Dispatch(KeyName::BonusShow);
        robot.RunFrames(1);
        EXPECT_EQ(robot.Sees(kHome, kMoneyLine), shown) << cashMode;
    }
}

TEST_F(Home, TheWheelUnlocksAtLevelTwentyAndIsPointedAtOnce) {
    // Level 19 shows the lock, level 20 the wheel with the finger, level 21 the wheel alone.
    // Outside cash mode neither the wheel nor its lock appears, even at level 20.
    const struct {
        bool cashMode;
        int level;
        bool wheel, lock, finger;
    } cases[] = {{false, 20, false, false, false},
                 {true, 19, false, true, false},
                 {true, 20, true, false, true},
                 {true, 21, true, false, false}};
    for (const auto& [cashMode, level, wheel, lock, finger] : cases) {
        PlayerDataManger::Instance().IsBuyUser = cashMode;
        robot.Store("GameLevel", level);
        // Called directly, so that the level just stored takes effect without opening the screen
        // anew.
        GetForm<NewMainFormCtrl>(kHome)->ShowWheel();
        EXPECT_EQ(robot.Sees(kHome, "BG/wheelBtn"), wheel) << level;
        EXPECT_EQ(robot.Sees(kHome, "BG/wheelBtnUlock"), lock) << level;
        EXPECT_EQ(robot.Sees(kHome, "BG/wheelBtn/firger"), finger) << level;
    }
}

TEST_F(Home, SettingsStoreOneForMutedAndOpenTheDocuments) {
    robot.Tap(kHome, "BG/SettingButton");
    robot.Tap(kSettings, "Mask/Bg/SoundText/SoundButtn");
    EXPECT_EQ(StoredInt("soundOn"), 1);
    EXPECT_EQ(PhoneModuieData::Instance().phoneMusicVolume, 0);
    EXPECT_TRUE(robot.Sees(kSettings, "Mask/Bg/SoundText/off"));
    // The first tap mutes and stores 1, the second unmutes and stores 0, so the "on" picture is
    // visible exactly when the stored value is 0.
    for (const int muted : {1, 0}) {
        robot.Tap(kSettings, "Mask/Bg/MusicText/musicButtn");
        EXPECT_EQ(StoredInt("musicOn"), muted);
        EXPECT_EQ(robot.Sees(kSettings, "Mask/Bg/MusicText/on"), !muted);
    }

    // The terms have a setting of their own, while the privacy page is the server's address with a
    // path added. Both are expected in the order of the taps.
    kTermsUrl.Set("https://example.org/terms");
    robot.Tap(kSettings, "Mask/Bg/yinshi");
    robot.Tap(kSettings, "Mask/Bg/yonghu");
    EXPECT_THAT(UrlOpener::Take(),
                testing::ElementsAre(kServerUrl.Get() + "/privacy", "https://example.org/terms"));
    EXPECT_THAT(robot.Text(kSettings, "Mask/Bg/banben"), testing::ContainsRegex("^Version [0-9]"));
}

TEST_F(Home, SwitchingSoundOffSilencesTheEffectsThatPlay) {
    // Counts sources that play, do not loop and have some volume. An effect that goes on at volume
    // 0 counts as unheard, so the test accepts stopping as well as muting, and looping music is
    // left out.
    const auto effectsHeard = [] {
        int heard = 0;
        for (const Ref<SoundSource>& source :
             Scene::Current().Find("AudioTonesSource")->GetAll<SoundSource>())
            heard += source->IsPlaying() && !source->Loops() && source->Volume() > 0;
        return heard;
    };
    robot.Tap(kHome, "BG/SettingButton");
    AudioManager::Instance().PlayEffect(AudioClip::Load("Effects/prize"));
    robot.RunFrames(1);
    EXPECT_EQ(effectsHeard(), 1);
    robot.Tap(kSettings, "Mask/Bg/SoundText/SoundButtn");
    EXPECT_EQ(effectsHeard(), 0);
}

TEST_F(Home, TheFruitDialogCountsKindsAndRedeemsNothing) {
    robot.Store("fruit_lemon", 3);
    robot.Store("fruit_tomato", 1);
    robot.Open(UIFormName::FruitForm);
    // Tapped before the counts are read, so that they also prove nothing was taken: two kinds out
    // of 25, not four fruits, and still 3 in the lemon's cell.
    robot.Tap(UIFormName::FruitForm, "Mask/Bg/redeemBtn");
    EXPECT_TRUE(robot.Sees(UIPathName::PhoneTost));
    EXPECT_EQ(robot.Text(UIFormName::FruitForm, "Mask/Bg/fruitText"), "2/25");
    EXPECT_EQ(robot.Text(UIFormName::FruitForm, "Mask/Bg/Grid/#4/Text"), "3");
}

TEST_F(Home, AnIconBurstCallsBackOnceWhenItsLastIconLands) {
    const auto home = GetForm<NewMainFormCtrl>(kHome);
    int calls = 0;
    AddStrengthAnim::ShowAnim(5, home->BG, home->goldFlyStat, [&] { ++calls; });
    // The callback must not come with the first icon that lands: after 1.45 s there is none yet,
    // after 1.6 s there is one, and the icons are gone from their root.
    robot.Wait(1.45);
    EXPECT_EQ(calls, 0);
    robot.Wait(0.15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(home->BG->Child("AddStrenthAnimRoot")->ChildCount(), 0);
}

TEST_F(Home, TheTicketPopupHidesItselfAndStartsAfreshEachTime) {
    Node& popup = robot.Open("Test/TicketPopup");
    // The second round finds the popup as the first left it. It passes only if activation resets
    // scale, height and timer, since the same values are expected 0.3 s in and the popup must
    // again be hidden by 0.65 s.
    for (int round = 0; round < 2; ++round) {
        popup.SetActive(true);
        robot.Wait(0.3);
        EXPECT_NEAR(popup.LocalScale().x, 1.3f, 0.02f);
        EXPECT_NEAR(popup.Rect().AnchoredPosition().y, 51, 3);
        robot.Wait(0.35);
        EXPECT_FALSE(popup.Active());
    }
}

using FirstHome = HomeTest;

TEST_F(FirstHome, ShowsTheEnergyCountdownAsItOpensAfterALaunch) {
    constexpr int kSecondsGone = 100;
    const int64_t start = robot.options.engine.clock.value() - kSecondsGone * 1000;
    SaveAtLevel(6);
    robot.Store("strengthInit", 1);
    robot.Store("strengthNumber", 3);
    robot.Store("countdownStartTime", std::to_string(start));
    const std::string countdown = Robot::Join(kHome, "BG/TimeRoot/bg/TimeText");
    // Returns as soon as the countdown is visible, so the text is checked as it first appears. The
    // save has to be complete by now, as the time left is worked out from the stored start.
    robot.Until(countdown);

    const int64_t left = start + PlayerData::RecoveryTime * 60'000 - WallClock::UnixMillis();
    // Milliseconds are rounded up to whole seconds: 199,001 ms left count as 200 s and read
    // "03:20".
    const int64_t shown = (left + 999) / 1000;
    EXPECT_EQ(robot.Text(countdown), fmt::format("{:02}:{:02}", shown / 60, shown % 60));
}

}  // namespace
}  // namespace pw
