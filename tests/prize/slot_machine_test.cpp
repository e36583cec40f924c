/*
 * Plays the slot machine through the robot and checks what a spin costs, what it pays, and that a
 * paid spin survives closing, quitting or a kill. Stock leaves one tier to draw, Enter sets the
 * tickets and opens the machine, and a spin starts by a tap, a chosen roll or as a sure win. After
 * kSpinSeconds a win shows its own dialog and a miss may bring an offer. Results are read from the
 * player data, the texts, a capture of the reels and the recorded Java calls.
 */
#include "prize/slot/slot_machine.h"

#include <set>

#include "engine/base/maths/random.h"
#include "engine/bridge/java.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/pictures/image.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kSlot = UIFormName::LotteryForm, kWin = UIFormName::LotteryRewardForm;
constexpr std::string_view kOffer = UIFormName::LotteryWillBeinForm;
constexpr std::string_view kStart = "Mask/Bg/StartBtn", kClose = "Mask/Bg/Close";
constexpr double kSpinSeconds = 3.3, kAdSeconds = 0.6;

/// A drawing to know a symbol by: the fruit symbol is a heap with a strawberry at its lower right.
struct Symbol {
    std::string_view sprite;
    float side = 124;
    Vec2 offset{0};
};
const Symbol kSymbols[] = {
    {"UI/qian"}, {"UI/coins"}, {"fruitUI/strawberry", 62, {33, 27}}, {"UI/Icons/key"}, {"Slot/cone"}};

class SlotDraws : public EngineTest {};

TEST_F(SlotDraws, AMissShowsAnythingButThreeAlikeOrTwoBlanksAtTheEnd) {
    // Of the 5 x 5 x 5 lines a miss leaves out five with three alike and four that end in two
    // blanks (5, 5) after another symbol, which makes 116. Drawn evenly, 3000 spins bring each
    // line about 26 times, so all of them turn up.
    std::set<std::array<int, 3>> seen;
    for (int spin = 0; spin < 3000; ++spin)
        seen.insert(SlotRules::DrawSymbols(spin % 2 ? SlotOutcome::Miss : SlotOutcome::EmptyTier));
    for (const auto& [first, second, third] : seen)
        EXPECT_FALSE(second == third && (first == third || third == 5));
    EXPECT_EQ(seen.size(), 125u - 5 - 4);
}

class SlotMachine : public GameTest {
protected:
    void SetUp() override {
        StartAtLevel(6);
        Java::RecordCalls();
        Java::TakeCalls();
    }

    static PlayerData& Player() { return PlayerData::Intance(); }
    std::string Counter() { return robot.Text(kSlot, "Mask/Bg/LotteryNumber"); }

    void Enter(int tickets) {
        Player().SetRaffleCardNumber(tickets);
        robot.Tap(UIFormName::GamePlayForm, "Mask/LotteryBtn");
        robot.Wait(0.3);
    }

    void Close(std::string_view form) {
        robot.Until(Robot::Join(form, kClose), 2.1);
        robot.Wait(0.3);
        robot.Tap(form, kClose);
        robot.Wait(0.1);
    }

    /// Makes this the only tier that the machine can draw.
    static RewardTier Stock(RewardConfigDTO tier, int grants = 5) {
        // The limits live in the shared tier, so the pointer handed back lets a test watch them
        // fall from 5 to 4 on a grant. Zero grants leave the machine nothing to draw. A later call
        // replaces the list.
        tier.dayLimit = tier.lifeLimit = grants;
        return (
            PlayerDataManger::Instance().RewardMap["lottery"] = {std::make_shared<RewardConfigDTO>(tier)})[0];
    }

    // Starts the win that the offer sells, without showing the offer; with no ticket an
    // advertisement runs first.
    void StartSureWin() { robot.Require(kSlot).Get<LotteryFormcCtrl>()->WillBeInLogic(); }

    /// Asks for a spin with the dice set so that the next roll of a hundred is this one.
    void StartWithRoll(int roll) {
        // Tries seeds 1, 2, 3 and so on until the first draw is the wanted roll. The trial uses
        // that draw up, so the seed is set again before the start. The handler is called directly,
        // so no frame runs between seeding and rolling. A roll outside 1 to 100 would keep the
        // loop running.
        uint64_t seed = 0;
        while (Random::Seed(++seed), Random::Int(1, 101) != roll) {
        }
        Random::Seed(seed);
        robot.Require(kSlot).Get<LotteryFormcCtrl>()->StartBtnOnclicke();
    }

    // The tests rely on 45 being the last roll that wins and 46 the first that misses.
    void SpinWithRoll(int roll) {
        StartWithRoll(roll);
        robot.Wait(kSpinSeconds);
    }

    /// The drawings that the screen shows in the middle of the three reels; "?" for none of the five.
    Texts Line() {
        const TexturePtr screen = Graphics::Capture();
        Texts line;
        for (const Ref<Node>& reel : robot.Require(kSlot).Child("Mask/Bg/LotteryRoot/Mask")->Children()) {
            line.push_back("?");
            for (const Symbol& symbol : kSymbols)
                if (Shows(*screen, robot.WindowRect(*reel).Center(), symbol)) line.back() = symbol.sprite;
        }
        return line;
    }

    static bool Shows(const Texture& screen, Vec2 middle, const Symbol& symbol) {
        const auto& [sprite, side, offset] = symbol;
        const Texture& drawing = *Sprite::Load(sprite).GetTexture();
        float difference = 0, samples = 0;
        for (float y = 0; y < side; y += 3)
            for (float x = 0; x < side; x += 3) {
                // Takes the middle of a screen pixel to the drawing's own size: with side 124 and
                // a drawing 248 wide, x = 3 gives 3.5 / 124 * 248 = 7.
                const glm::ivec2 texel(Vec2(x + 0.5f, y + 0.5f) / side * drawing.Size());
                // The square is centred on the reel: with the middle at 500, no offset and side
                // 124, x = 0 gives 438.5, cut to pixel 438.
                const glm::ivec2 pixel(middle + offset + Vec2(x, y) - side / 2 + 0.5f);
                const Color want = drawing.Pixel(texel.x, texel.y), got = screen.Pixel(pixel.x, pixel.y);
                // Texels that are not fully opaque are mixed with whatever lies behind, so they
                // say nothing about a match.
                if (want.a < 1) continue;
                difference += glm::distance(Vec3(want.r, want.g, want.b), Vec3(got.r, got.g, got.b));
                ++samples;
            }
        // The mean colour distance decides, so a few pixels blurred by scaling do not spoil a
        // match. A drawing without opaque texels would give 0 / 0, which compares as false.
        return difference / samples < 0.15f;
    }

    /// The statistics and advertisement placements since last asked.
    static Texts Sent() {
        // Taking the calls empties the record, so a bare Sent() before a step drops everything
        // earlier. The event name is argument 0 and the placement argument 1; the order is kept
        // across the two.
        Texts sent;
        for (const auto& call : Java::TakeCalls()) {
            if (call.method == "statEvent") sent.push_back(call.args[0].As<std::string>());
            if (call.method == "showRewardAD") sent.push_back(call.args[1].As<std::string>());
        }
        return sent;
    }
};

TEST_F(SlotMachine, PaysWhatStopsOnTheReels) {
    const struct {
        RewardConfigDTO tier;
        std::string symbol, amount, picture;
    } prizes[] = {{{.bonus = 0.5f}, "UI/qian", "+$0.50", "UI/qian"},
                  {{.goldCoin = 300}, "UI/coins", "+300", "UI/coins"},
                  {{.fruit = "lemon"}, "fruitUI/strawberry", "+1", "fruitUI/lemon"}};
    Enter(3);
    for (const auto& prize : prizes) {
        const RewardTier tier = Stock(prize.tier);
        SpinWithRoll(45);
        EXPECT_EQ(robot.Text(kWin, "Mask/Bg/AddNumber"), prize.amount);
        EXPECT_EQ(robot.Require(kWin).Child<Image>("Mask/Bg/AddNumber/rewardImage")->GetSprite().Name(),
                  prize.picture);
        EXPECT_FALSE(robot.Sees(kWin, kClose));
        Close(kWin);
        // The reels are read after the dialog has closed, since the capture takes what is on the
        // screen.
        EXPECT_EQ(Line(), Texts(3, prize.symbol));
        EXPECT_EQ(tier->lifeLimit, 4);
    }
    EXPECT_EQ(Player().Mony(), 0.5f);
    EXPECT_EQ(Player().GoldNumber(), 300);
    EXPECT_EQ(Player().GetFruit("lemon"), 1);
    EXPECT_EQ(Counter(), "0/1");
}

TEST_F(SlotMachine, GivesTheTicketBackForATicketOrWhenNothingIsLeft) {
    // Three draws that end in a ticket: a ticket prize, a tier with no grants left, and a coin
    // prize of a million, which the machine does not pay. Each returns the ticket that the next
    // case spends, so Enter is called once.
    const struct {
        RewardConfigDTO tier;
        int grants;
    } cases[] = {{{.ticket = 1}, 1}, {{.goldCoin = 50}, 0}, {{.goldCoin = 1'000'000}, 1}};
    Enter(1);
    for (const auto& [config, grants] : cases) {
        const RewardTier tier = Stock(config, grants);
        StartWithRoll(1);
        EXPECT_EQ(Counter(), "0/1");
        robot.Wait(kSpinSeconds);
        EXPECT_EQ(Counter(), "1/1");
        EXPECT_TRUE(robot.Sees(kSlot, "Mask/Bg/AddLotteryRoot/AddLottery"));
        // None of the three counts as a grant, not even the ticket that the tier itself names.
        EXPECT_EQ(tier->dayLimit, grants);
    }
    EXPECT_EQ(Line(), Texts(3, "UI/Icons/key"));
    EXPECT_EQ(Player().GoldNumber(), 0);
}

TEST_F(SlotMachine, MissesRestOnWholeSymbolsAndPayNothing) {
    Stock({});
    Enter(20);
    SpinWithRoll(46);
    Close(kOffer);

    std::set<std::string> seen;
    // Counts the spin above too: if the cone turns up on the third pass, four tickets are gone and
    // spins is 4.
    int spins = 1;
    for (; spins < 20 && !seen.contains("Slot/cone"); ++spins) {
        SpinWithRoll(44 + spins);  // the first draws the empty tier
        ASSERT_EQ(robot.Screens().back(), kSlot) << "only the first miss brings an offer";
        const Texts line = Line();
        EXPECT_NE(line, Texts(3, line[0]));
        seen.insert(line.begin(), line.end());
    }
    EXPECT_TRUE(seen.contains("Slot/cone"));
    // A reel halted between two symbols would match none of the five drawings.
    EXPECT_FALSE(seen.contains("?"));
    EXPECT_EQ(Player().RaffleCardNumber(), 20 - spins);
}

TEST_F(SlotMachine, TheOfferTurnsOneAdvertisementIntoAWin) {
    Stock({.goldCoin = 50});
    Enter(1);
    SpinWithRoll(46);
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kOffer, kStart);
    robot.Wait(1);
    EXPECT_TRUE(robot.Sees(kOffer));

    robot.Sdk().SetAdMode(AdMode::Reward);
    Sent();
    for (int tap = 0; tap < 3; ++tap) robot.Tap(kOffer, kStart);
    robot.Wait(kAdSeconds + kSpinSeconds);
    EXPECT_EQ(Sent(), (Texts{"Lottery_willBeIn_onclicke", "show_slot_pop"}));
    EXPECT_EQ(Player().GoldNumber(), 50);
    EXPECT_EQ(Counter(), "0/1");
}

TEST_F(SlotMachine, MakesFifteenOffersADay) {
    const auto missBringsOffer = [this] {
        Enter(1);
        SpinWithRoll(100);
        const bool offered = robot.Sees(kOffer);
        if (offered) Close(kOffer);
        Close(kSlot);
        return offered;
    };
    EXPECT_TRUE(missBringsOffer());
    // Storing 14 saves playing that many offers: the next miss brings the fifteenth and the one
    // after it none.
    Player().SetHadUseWillBeInNumber(14);
    EXPECT_TRUE(missBringsOffer());
    EXPECT_FALSE(missBringsOffer());

    Enter(1);
    // The day changes with the machine open. The count is still the old day's when the miss ends,
    // so no offer comes; only then is it reset, and the next miss brings one.
    robot.ShiftClock(24 * 3600);
    SpinWithRoll(100);
    EXPECT_FALSE(robot.Sees(kOffer)) << "the day is checked after the result";
    EXPECT_EQ(Player().HadUseWillBeInNumber(), 0);
    Close(kSlot);
    EXPECT_TRUE(missBringsOffer());
}

TEST_F(SlotMachine, WithoutATicketAnAdvertisementPaysForOneSpin) {
    Stock({});
    Enter(0);
    EXPECT_TRUE(robot.Sees(kSlot, "Mask/Bg/StartBtn/watch"));
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kSlot, kStart);
    robot.Wait(kAdSeconds + kSpinSeconds);
    EXPECT_EQ(Sent(), (Texts{"show_slot_pop", "Lottery_onclicke"}));

    robot.Sdk().SetAdMode(AdMode::Reward);
    for (int tap = 0; tap < 30; ++tap) robot.Tap(kSlot, kStart);
    robot.Wait(kSpinSeconds);
    EXPECT_EQ(Sent(), (Texts{"Lottery_onclicke", "show_slot_pop"}));
    EXPECT_EQ(Counter(), "0/1");
}

TEST_F(SlotMachine, TheWinDialogSpinsAgainForATicketOrAnAdvertisement) {
    // The first spin takes one ticket. With 2 at the start the second spin uses the other; with 1
    // the dialog's button carries the watch mark and an advertisement pays.
    const struct {
        int tickets;
        Texts sent;
    } cases[] = {{2, {"click_slot_start", "show_slot_pop"}},
                 {1, {"click_lottery_ad", "Lottery_reward_onclicke", "show_slot_pop"}}};
    for (const auto& [tickets, sent] : cases) {
        Stock({.goldCoin = 50});
        Enter(tickets);
        SpinWithRoll(1);
        EXPECT_EQ(robot.Sees(kWin, "Mask/Bg/StartBtn/Text/watch"), tickets == 1);
        Stock({});
        Sent();
        robot.Tap(kWin, kStart);
        robot.Wait(kAdSeconds + kSpinSeconds);
        EXPECT_EQ(Sent(), sent);
        EXPECT_EQ(Counter(), "0/1");
        Close(kSlot);
    }
}

TEST_F(SlotMachine, QuittingWhileTheReelsTurnKeepsThePrize) {
    Stock({.goldCoin = 50});
    Enter(1);
    StartSureWin();
    Relaunch();
    EXPECT_EQ(Player().GoldNumber(), 50);
}

TEST_F(SlotMachine, QuittingJustAfterAWatchedAdvertisementKeepsItsSpin) {
    Stock({.goldCoin = 50});
    Player().SetGoldNumber(0);
    Enter(0);
    StartSureWin();
    // Long enough for the advertisement's reward to arrive, too short for a spin to end.
    robot.Wait(0.1);
    Relaunch();
    EXPECT_EQ(Player().GoldNumber(), 50);
}

TEST_F(SlotMachine, AKillWhileTheReelsTurnPaysThePrizeOnce) {
    for (const double into : {1.5, kSpinSeconds + 1}) {
        SCOPED_TRACE(into);
        PlayAndKill([&] {
            StartAtLevel(6);
            Stock({.goldCoin = 50});
            Player().SetGoldNumber(0);
            Enter(1);
            StartSureWin();
            robot.Wait(into);
        });
        AwaitFirstScreen();
        EXPECT_EQ(Player().GoldNumber(), 50);
        // The second launch shows that the first one used up what the killed run had left to pay.
        Relaunch();
        AwaitFirstScreen();
        EXPECT_EQ(Player().GoldNumber(), 50) << "after a second launch";
    }
}

// The launch clears the keys of the run before; a ticket that the killed run held is one of them.
TEST_F(SlotMachine, ATicketBackHeldAtAKillLeavesTheKeysAsAQuitDoes) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        PlayAndEnd(killed, [&] {
            StartAtLevel(6);
            Stock({.ticket = 1});
            Enter(1);
            StartSureWin();
            robot.Wait(1.5);
        });
        AwaitFirstScreen();
        EXPECT_EQ(Player().RaffleCardNumber(), 0);
    }
}

TEST_F(SlotMachine, ASpinThatWasPaidForPaysOnceThoughTheMachineIsClosed) {
    // With a ticket the reels are turning by then; after an advertisement they are about to.
    for (const int tickets : {1, 0}) {
        Stock({.goldCoin = 50});
        Player().SetGoldNumber(0);
        Enter(tickets);
        StartSureWin();
        // Close takes at least 0.4 seconds, and the coins must be there as soon as it returns,
        // before the reels would stop.
        Close(kSlot);
        EXPECT_EQ(Player().GoldNumber(), 50);
        robot.Wait(kSpinSeconds);
        // The win dialog still comes up although the machine has gone; its start button then only
        // closes it.
        robot.Tap(kWin, kStart);
        robot.Wait(0.1);
        EXPECT_FALSE(robot.Sees(kWin)) << "no advertisement for a spin that cannot follow";
        EXPECT_EQ(Player().GoldNumber(), 50);
    }

    Stock({.ticket = 1});
    Enter(1);
    StartSureWin();
    Close(kSlot);
    EXPECT_EQ(Player().RaffleCardNumber(), 1);

    Enter(1);
    StartWithRoll(100);
    Close(kSlot);
    robot.Wait(kSpinSeconds);
    EXPECT_EQ(robot.Screens().back(), UIFormName::GamePlayForm);
}

TEST_F(SlotMachine, ASpinThatAnAdvertisementPaysAfterTheMachineHasGoneIsCredited) {
    Stock({.goldCoin = 50});
    Player().SetGoldNumber(0);
    Enter(0);
    StartSureWin();
    // Takes the form away at once, where Close would first wait for its button, so the
    // advertisement's outcome finds no machine.
    CloseForm(kSlot);
    robot.Wait(kAdSeconds + kSpinSeconds);
    EXPECT_FALSE(robot.Find(kSlot));
    EXPECT_EQ(Player().GoldNumber(), 50);
}

TEST_F(SlotMachine, GrantsAMountainsSkippedKeyOnClosing) {
    const Ref<MountainCtrl> skipped = MountainCtrl::Stop()->Next();
    // The ticket lies on the skipped mountain, while the machine is handed the mountain after it;
    // closing the machine must still grant that ticket.
    skipped->SpwanRaffleCard();
    skipped->Next()->LastHadReward = true;
    Enter(0);
    robot.Require(kSlot).Get<LotteryFormcCtrl>()->GetLastRewardInit(skipped->Next());
    Close(kSlot);
    EXPECT_TRUE(robot.RunUntil([] { return Player().RaffleCardNumber() == 1; }, 3));
}

}  // namespace
}  // namespace pw
