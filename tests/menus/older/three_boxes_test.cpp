/*
 * Drives the three-box game through the robot: the opening, the advertisement, the shuffle, the
 * pick, the payment and the ways of leaving early. The tests seed the reward table and the stored
 * draw counter so that the prize is known beforehand. They then call Enter and Shuffle and tap a
 * box, in that order, and read texts, positions and stored counts. The last test also ends the
 * game midway and reads what later launches find in the save.
 */
#include <fmt/format.h>

#include <functional>
#include <set>

#include "engine/ui/pictures/image.h"
#include "gameplay/level/mountain.h"
#include "menus/older/three_boxes/three_box_game.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kForm = UIFormName::SupplyBoxForm;
constexpr std::string_view kOpen = "Mask/Bg/Open", kFinger = "Mask/Bg/BoxList/fingerMove";

class ThreeBoxes : public HomeTest {
protected:
    void SetUp() override { OpenHome(4, 4); }

    Node& Box(int number) {
        return robot.Require(Robot::Join(kForm, "Mask/Bg/BoxList/box" + std::to_string(number)));
    }
    float X(int number) { return Box(number).Rect().AnchoredPosition().x; }
    // Exact equality, so a box counts only when it stands on the centre itself, not while it
    // passes near it.
    bool InTheMiddle(int number) { return Box(number).Rect().AnchoredPosition() == Vec2(0); }

    std::string PictureIn(int number) {
        const std::string sprite(Box(number).Child<Image>("Item")->GetSprite().Name());
        // Keeps what follows the last slash, so "a/b/love" gives "love". Without a slash rfind
        // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        return sprite.substr(sprite.rfind('/') + 1);
    }

    // The Open button must still be hidden after 1.9 s. The further 0.5 s brings it up, so callers
    // may tap it as soon as this returns.
    void Enter() {
        robot.Open(kForm);
        robot.Wait(1.9);
        EXPECT_FALSE(robot.Sees(kForm, kOpen));
        robot.Wait(0.5);
    }

    // Needs Enter first, for the Open button. The finger appears when the shuffle is over, and
    // from then on a tap on a box is a pick.
    void Shuffle() {
        robot.Tap(kForm, kOpen);
        robot.Until(Robot::Join(kForm, kFinger), 2.5);
    }

    /// The next box game's prize, of the eighth draw.
    void OfferTwoPhonePieces() {
        const auto tier = std::make_shared<RewardConfigDTO>(
            RewardConfigDTO{.phoneFragment = 2, .dayLimit = 5, .lifeLimit = 5, .stage = 8});
        PlayerDataManger::Instance().RewardMap["lottery_wheel_70_less_1"] = {tier};
        robot.Store("Had_lottery_All", 7);
        // Zeroed, so that the tests can expect exactly 2 pieces afterwards, whatever an earlier
        // round paid.
        robot.Store("AllphoneFragment", 0);
        robot.Store("AllgiftFragment", 0);
    }

    void Leave(std::string_view button) {
        robot.Tap(kForm, button);
        robot.Wait(0.1);
        EXPECT_FALSE(robot.Sees(kForm));
    }
};

TEST_F(ThreeBoxes, ThePickedBoxHoldsTheDecidedPrizeWhichIsPaidOnce) {
    const struct {
        int box, phone, earphones;
        std::string picture, text;
    } cases[] = {{1, 2, 0, "iphone11", "Phone piece x2"},
                 {2, 0, 4, "AirPod", "Earphone piece x4"},
                 {3, 0, 0, "love", "Energy x1"}};
    for (const auto& [box, phone, earphones, picture, text] : cases) {
        SCOPED_TRACE(text);
        // The sum is compared, so pieces is 0 or 1, not a number of pieces: 2 + 0 gives 1, and 0 +
        // 0 gives 0. With 0 the prize is energy: the draw counter stays at 7, the day limit at 5,
        // and energy rises by 1.
        const int pieces = phone + earphones > 0, energy = Player().Strength();
        const auto tier = std::make_shared<RewardConfigDTO>(RewardConfigDTO{
            .phoneFragment = phone, .giftFragment = earphones, .dayLimit = 5, .lifeLimit = 5, .stage = 8});
        PlayerDataManger::Instance().RewardMap["lottery_wheel_70_less_1"] = {tier};
        robot.Store("Had_lottery_All", 7);
        robot.Store("AllphoneFragment", 0);
        robot.Store("AllgiftFragment", 0);

        Enter();
        Shuffle();
        robot.Tap(Box(box));
        // Taps the next box round, 1 to 2, 2 to 3 and 3 to 1, which must neither change the prize
        // nor pay another.
        robot.Tap(Box(box % 3 + 1));
        robot.Wait(3);
        EXPECT_EQ(PictureIn(box), picture);
        EXPECT_EQ((std::set{PictureIn(1), PictureIn(2), PictureIn(3)}).size(), 3u);
        EXPECT_EQ(robot.Text(kForm, "Mask/Bg/RewardText"), text);
        EXPECT_EQ(StoredInt("AllphoneFragment"), phone);
        EXPECT_EQ(StoredInt("AllgiftFragment"), earphones);
        EXPECT_EQ(StoredInt("Had_lottery_All"), 7 + pieces);
        // The reward table was given this same shared object, so the game's own deduction can be
        // read here.
        EXPECT_EQ(tier->dayLimit, 5 - pieces);
        EXPECT_EQ(Player().Strength(), energy + 1 - pieces);
        Leave("Mask/Bg/ClaimBtn");
    }
}

TEST_F(ThreeBoxes, TheShuffleGathersThreeTimesAndTakesNoPick) {
    Enter();
    robot.Tap(Box(1));
    EXPECT_EQ(TapTwice(kForm, kOpen), 1);
    robot.Tap(Box(3));
    int gatherings = 0;
    bool together = false;
    EXPECT_TRUE(robot.RunUntil(
        [&] {
            // Counts arrivals, not looks. When the boxes are together, exchange stores that and
            // gives the former value, so only the first look of a gathering counts; when they are
            // apart it is skipped, and the line after it records the parting. Apart, together,
            // together, apart, together makes 2.
            const bool now = InTheMiddle(1) && InTheMiddle(2) && InTheMiddle(3);
            gatherings += now && !std::exchange(together, now);
            together = now;
            return robot.Sees(kForm, kFinger);
        },
        2.1));
    EXPECT_EQ(gatherings, 3);
    // Compared as sets, since the order after a shuffle is open: the three places must each be
    // taken once.
    EXPECT_EQ((std::set{X(1), X(2), X(3)}), (std::set{-218.f, 0.f, 218.f}));
    EXPECT_EQ(Reports("click_box"), 2);

    // Left alone, the finger goes from the middle to the right, back, to the left and back. The
    // tolerance of 30 is small beside the 218 between two places.
    for (const float x : {0, 218, 0, -218, 0}) {
        robot.Wait(1.55);
        EXPECT_NEAR(robot.Require(Robot::Join(kForm, kFinger)).Rect().AnchoredPosition().x, x, 30);
    }
    // Had one of the early taps counted as a pick, the claim button would be showing by now.
    EXPECT_FALSE(robot.Sees(kForm, "Mask/Bg/ClaimBtn"));
}

TEST_F(ThreeBoxes, ASkippedAdvertisementCanBeTriedAgainAndThePrizeLeadsToThePage) {
    Enter();
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kForm, kOpen);
    // As long as Shuffle allows, so a finger still missing means that the skipped advertisement
    // started no shuffle.
    robot.Wait(2.5);
    EXPECT_FALSE(robot.Sees(kForm, kFinger));

    robot.Sdk().SetAdMode(AdMode::Reward);
    Shuffle();
    robot.Tap(Box(2));
    robot.Wait(1.7);
    robot.Tap(kForm, "Mask/Bg/PhonotButton");
    EXPECT_TRUE(robot.Sees(UIPathName::PhoneUIFrom));
}

TEST_F(ThreeBoxes, ClosingHandsOverTheMountainsReward) {
    const Ref<MountainCtrl> mountain = MountainCtrl::Stop()->Next();
    mountain->LastHadReward = true;
    Enter();
    // Comes after Enter, since the form must be open before it can be given the mountain.
    GetForm<SupplyBoxFormCtrl>(kForm)->GetLastRewardInit(mountain);
    Leave("Mask/Bg/Close");
    EXPECT_FALSE(mountain->LastHadReward);
}

TEST_F(ThreeBoxes, MayBeClosedAtAnyStageAndPaysOnceTheAdvertisementWasWatched) {
    // The first stage closes the form after 1 s, before the Open button shows, so nothing is owed:
    // 0 pieces and still 7 draws. In the others Open has been tapped, and the prize is due even if
    // no box was picked: 2 pieces and 8 draws.
    const struct {
        std::function<void()> reach;
        bool bought;
    } stages[] = {{[&] { robot.Open(kForm), robot.Wait(1); }, false},
                  {[&] { Enter(), robot.Tap(kForm, kOpen); }, true},
                  {[&] { Enter(), robot.Tap(kForm, kOpen), robot.Wait(1); }, true},
                  {[&] { Enter(), Shuffle(), robot.Tap(Box(1)); }, true}};
    for (const auto& [reach, bought] : stages) {
        OfferTwoPhonePieces();
        reach();
        CloseForm(kForm);
        // Leaves time for anything still scheduled to run against the closed form, which would
        // show up as a fault.
        robot.Wait(1.5);
        EXPECT_TRUE(robot.TakeFaults().empty());
        EXPECT_EQ(StoredInt("AllphoneFragment"), bought ? 2 : 0);
        EXPECT_EQ(StoredInt("Had_lottery_All"), bought ? 8 : 7);
    }
}

TEST_F(ThreeBoxes, AQuitOrAKillAfterTheAdvertisementPaysThePrizeOnce) {
    const struct {
        std::string_view moment;
        std::function<void()> reach;
    } moments[] = {{"during the shuffle", [&] { robot.Tap(kForm, kOpen), robot.Wait(1); }},
                   {"0.3 s after the pick", [&] { Shuffle(), robot.Tap(Box(2)), robot.Wait(0.3); }},
                   {"1.0 s after the pick", [&] { Shuffle(), robot.Tap(Box(2)), robot.Wait(1); }},
                   {"once paid", [&] { Shuffle(), robot.Tap(Box(2)), robot.Wait(2); }}};
    for (const bool killed : {false, true})
        for (const auto& [moment, reach] : moments) {
            SCOPED_TRACE(fmt::format("{}, {}", moment, killed ? "killed" : "quit"));
            const auto play = [&] {
                AwaitFirstScreen();
                OpenHome(4, 4);
                OfferTwoPhonePieces();
                Enter();
                reach();
            };
            PlayAndEnd(killed, play);
            AwaitFirstScreen();
            // Checked on two launches: the first must find the prize paid, wherever the game was
            // ended, and the second must not add to it. A second payment would make 4.
            EXPECT_EQ(StoredInt("AllphoneFragment"), 2);
            EXPECT_EQ(StoredInt("Had_lottery_All"), 8);
            Relaunch();
            AwaitFirstScreen();
            EXPECT_EQ(StoredInt("AllphoneFragment"), 2) << "after a second launch";
        }
}

}  // namespace
}  // namespace pw
