/*
 * Plays the phone page through the robot and checks its daily sign-in pop-up, the guide that
 * follows the first claim, and the entries that pay for reached levels or videos. A test stores
 * its starting numbers first, then opens the page, taps nodes by path and reads back texts, sprite
 * names and saved numbers. The sign-in tests start with no claimed days, so the pop-up is due;
 * while it is open the page cannot be left.
 */
#include <fmt/format.h>

#include "engine/content/templates.h"
#include "engine/data/date_time.h"
#include "page_fixture.h"
#include "prize/phone/tasks/chance_entry.h"

namespace pw {
namespace {

constexpr double kDay = 24 * 3600;

class PrizeSignIn : public PhonePageTest {
protected:
    PrizeSignIn() { robot.Store("HadSignDay", 0); }

    void Claim() { robot.Tap(kSignIn, "Bg/Btn"); }
    std::string Cell(int index) { return SpriteAt(OnPage(fmt::format("qiandao/#{}", index))); }
};

TEST_F(PrizeSignIn, PaysOnceADayForAWeek) {
    const char* week[] = {"Phone piece x2", "Earphone piece x2", "Phone piece x1", "Earphone piece x1",
                          "Phone piece x2", "Earphone piece x4", "Phone piece x2"};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        OpenPage();
        EXPECT_EQ(robot.Text(kSignIn, "Bg/title/Text"), fmt::format("Day {}", day + 1));
        EXPECT_EQ(robot.Text(kSignIn, "Bg/libaoText"), week[day]);
        EXPECT_FALSE(GoBack());
        Claim();
        // After the third claim (day = 2) cells 0 and 1 show pian2, cell 2 shows pian1 and cells 3
        // to 6 show pianGet.
        for (int cell = 0; cell < 7; ++cell)
            EXPECT_EQ(Cell(cell), cell < day ? "pian2" : cell == day ? "pian1" : "pianGet");
        ASSERT_TRUE(GoBack());

        OpenPage();
        EXPECT_FALSE(robot.Find(kSignIn));
        ASSERT_TRUE(GoBack());
        robot.ShiftClock(kDay);
    }
    OpenPage();
    EXPECT_FALSE(robot.Find(kSignIn));
    // The week adds up to 2 + 1 + 2 + 2 phone pieces and 2 + 1 + 4 earphone pieces.
    EXPECT_EQ(Saved("AllphoneFragment"), 7);
    EXPECT_EQ(Saved("AllgiftFragment"), 7);
}

TEST_F(PrizeSignIn, SurvivesAQuitAndMidnightWithThePopUpOpen) {
    OpenPage();
    Relaunch();
    OpenPage();
    robot.ShiftClock(kDay);
    // The pop-up was opened on the day before, so this claim pays day 1 and leaves the new date's
    // own claim due: the page offers day 2 at once.
    Claim();
    EXPECT_EQ(Saved("AllphoneFragment"), 2);
    ASSERT_TRUE(GoBack());
    OpenPage();
    EXPECT_EQ(robot.Text(kSignIn, "Bg/title/Text"), "Day 2");
}

// Each step relaunches, since the reward tiers' day limits come back at a launch. The game starts at 09:00
// UTC on 1 March; Kiritimati is 14 hours ahead of UTC, Pago Pago 11 behind.
TEST_F(PrizeSignIn, AClockPutBackOrAZoneCrossedBackStartsNoDay) {
    // The extra hour in the fifth step matters for the sixth: midnight on Kiritimati falls at
    // 10:00 UTC, and the clock then stands at about 10:05, so 2 March has begun there. A day is
    // offered only when the local date is later than the dates claimed before.
    const struct {
        double shift;
        const char* zone;
        bool offered;
    } launches[] = {
        {0, "Europe/Lisbon", true},
        {-kDay + 60, "Europe/Lisbon", false},
        {kDay + 60, "Europe/Lisbon", false},
        {-kDay + 60, "Europe/Lisbon", false},
        {kDay + 3600, "Pacific/Pago_Pago", false},  // 28 February there
        {60, "Pacific/Kiritimati", true},           // 2 March
        {60, "Pacific/Pago_Pago", false},
        {60, "Pacific/Kiritimati", false},
        {kDay, "Europe/Lisbon", false},  // 2 March, as Kiritimati showed already
        {kDay, "Europe/Lisbon", true},
    };
    for (const auto& [shift, zone, shown] : launches) {
        robot.ShiftClock(shift);
        robot.MoveZone(zone);
        Relaunch();
        OpenPage();
        SCOPED_TRACE(DateTime::Now().Format() + " in " + zone);
        EXPECT_EQ(robot.Find(kSignIn) != nullptr, shown);
        if (robot.Find(kSignIn)) Claim();
        ASSERT_TRUE(GoBack());
    }
    EXPECT_EQ(Saved("HadSignDay"), 3);
}

TEST_F(PrizeSignIn, TheFirstClaimStartsTheGuideWhichPutsEverythingBack) {
    const std::string next = Robot::Join(kPage, "Bg/MakBtn");
    robot.Store("PhoneGuide", 0);
    PhoneModuieCtrl& page = OpenPage();
    // Both places are taken before the claim, because the guide moves the two nodes under Bg/Mask.
    const Vec2 buttonPlace = page.Widgets().StartButton->Rect().AnchoredPosition();
    const Vec2 prizePlace = page.Widgets().Arewd1->Rect().AnchoredPosition();
    Claim();
    robot.Until(next);
    EXPECT_TRUE(robot.Sees(kPage, "Bg/Mask/StartButton"));
    EXPECT_TRUE(robot.Sees(kPage, "Bg/Mask/FingerRoot"));
    EXPECT_FALSE(GoBack());

    robot.Tap(next);
    robot.Tap(next);  // too soon to count
    EXPECT_FALSE(robot.Sees(kPage, "Bg/Mask/FingerRoot"));
    EXPECT_TRUE(robot.Sees(kPage, "Bg/Mask/Arewd1/FingerRoot"));
    EXPECT_LT(robot.WindowRect(*page.Widgets().Arewd1).Center().y, 1200);
    EXPECT_EQ(Saved("PhoneGuide"), 0);

    TapLater(next);
    EXPECT_EQ(Saved("PhoneGuide"), 1);
    // The nodes are looked up by their old paths, so this also proves that they are back under
    // their old parents.
    EXPECT_EQ(robot.Require(OnPage(kSpinButton)).Rect().AnchoredPosition(), buttonPlace);
    EXPECT_EQ(robot.Require(OnPage("MyArewd/Arewd1")).Rect().AnchoredPosition(), prizePlace);
    EXPECT_TRUE(GoBack());
}

using PrizeTasks = PhonePageTest;

TEST_F(PrizeTasks, AReachedLevelPaysOnceAndSpendsNoChance) {
    SaveAtLevel(20);
    robot.Store("LotteryNumber", 1);
    OpenPage();
    EXPECT_EQ(SpriteAt(OnPage("Suipian/#0/Btn")), "anniu3");
    EXPECT_EQ(SpriteAt(OnPage("Suipian/#1/Btn")), "anniu2");
    robot.Tap(OnPage("Suipian/#1/Btn"));
    EXPECT_FALSE(robot.Find(kResult));

    TapLater(OnPage("Suipian/#0/Btn"));
    EXPECT_TRUE(WasReported("click_lottery_task1"));
    EXPECT_EQ(robot.Text(kResult, "Bg/libaoText"), "Phone piece x1");
    Acknowledge();
    EXPECT_EQ(Saved("LotteryNumber"), 1);
    EXPECT_EQ(Saved("phoneLeve100"), 1);

    // Taps the button that replaces the paid one; the total staying at 1 shows that it pays
    // nothing more.
    TapLater(OnPage("Suipian/#0/hadBtn"));
    EXPECT_EQ(robot.Text(OnPage("MyArewd/Arewd1/jingduBg/Text")), "1/100");
}

TEST_F(PrizeTasks, WithoutATierATaskStaysClaimable) {
    SaveAtLevel(50);
    OpenPage();
    Exhaust("lottery_wheel_task_1");
    robot.Tap(OnPage("Suipian/#1/Btn"));
    EXPECT_TRUE(WasReported("click_lottery_task2"));
    EXPECT_FALSE(robot.Find(kResult));
    EXPECT_EQ(SpriteAt(OnPage("Suipian/#1/Btn")), "anniu3");
}

TEST_F(PrizeTasks, AFourthEntryIsOnlyOnShow) {
    SaveAtLevel(35);
    PhoneModuieCtrl& page = OpenPage();
    const Ref<Node> fourth = Templates::Instantiate("Phone/Parts/Task", page.Widgets().Suipian);
    // Has the page gather its entries again, now with the fourth among them.
    page.phoneModuleLogic->FindSuipian();
    EXPECT_EQ(SpriteAt(OnPage("Suipian/Task/Btn")), "anniu3");
    robot.Tap(*fourth->Child("Btn"));
    EXPECT_EQ(Saved("AllphoneFragment"), 0);
}

TEST_F(PrizeTasks, MoreChancesComeFromReachedLevelsAndFromVideosUpToTheLimit) {
    SaveAtLevel(10);
    robot.Store("Had_WathTV_All", 498);
    PhoneModuieCtrl& page = OpenPage();
    page.Widgets().More->SetActive(true);
    for (const float y : {120.f, 0.f, -120.f}) {
        const Ref<Node> entry = Templates::Instantiate("Phone/Parts/Entry", page.Widgets().More);
        entry->Rect().SetAnchoredPosition({0, y});
        entry->Add<MoreItem>();
    }
    page.phoneModuleLogic->FindMoreItem();

    // Entry 2 asks for a level not reached and gives nothing; entry 1 pays once. The stored 498
    // videos leave room for one more, so the first press of entry 0 raises the chances from 1 to 2
    // and the second only brings the message.
    const struct {
        int entry, chances;
    } presses[] = {{2, 0}, {1, 1}, {1, 1}, {0, 2}, {0, 2}};
    for (const auto& [entry, chances] : presses) {
        // The added entries are children 1 to 3 of More, behind one that was there before.
        robot.Tap(OnPage(fmt::format("More/#{}/Btn", entry + 1)));
        robot.Wait(entry == 0 ? 1.05 : 0.1);
        EXPECT_EQ(Saved("LotteryNumber"), chances) << entry;
    }
    EXPECT_EQ(robot.Text(UIPathName::PhoneTost, "Mask/Text"), "No more videos for spins");
}

}  // namespace
}  // namespace pw
