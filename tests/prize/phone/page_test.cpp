/*
 * Plays the prize page outside its wheel: redeeming collected pieces, the confirmation, the lamps,
 * the layout and the title in each language. Piece counts are stored before the page opens, and
 * what a redemption leaves behind is read back from the saved keys.
 */
#include "page_fixture.h"
#include "state/player/phone_data.h"

namespace pw {
namespace {

constexpr std::string_view kConfirmation = UIPathName::PhoneEmaile;

using PrizePage = PhonePageTest;

TEST_F(PrizePage, AHundredPiecesAreRedeemedOnce) {
    const std::string phone = OnPage("MyArewd/Arewd1/Btn");
    robot.Store("AllphoneFragment", 90);
    robot.Store("LotteryNumber", 1);
    OpenPage();
    robot.Tap(phone);
    EXPECT_FALSE(robot.Find(kConfirmation));

    // The spin adds the 10 pieces missing from 90, so the same button that did nothing before now
    // opens the confirmation.
    robot.Tap(OnPage(kSpinButton));
    robot.Until(kResult);
    Acknowledge();
    EXPECT_EQ(robot.Text(OnPage("MyArewd/Arewd1/jingduBg/Text")), "100/100");
    robot.Tap(phone);
    // Closing the confirmation must redeem nothing; the button can be tapped again and only the
    // second round confirms.
    robot.Tap(kConfirmation, "Mask/Bg/CloseBtn");
    EXPECT_EQ(SpriteAt(phone), "anniu3");

    robot.Tap(phone);
    robot.Tap(kConfirmation, "Mask/Bg/Btn");
    EXPECT_EQ(SpriteAt(phone), "anniu2");
    robot.Tap(phone);
    EXPECT_FALSE(robot.Find(kConfirmation));

    robot.Tap(OnPage("Close"));
    OpenPage();
    EXPECT_EQ(robot.Text(phone + "/Text"), "Redeemed");
    EXPECT_EQ(Saved("Arewd1Btn_CanOpen"), 2);
    EXPECT_EQ(Saved("Arewd2Btn_CanOpen"), 0);
}

TEST_F(PrizePage, TheConfirmationOutlivesThePage) {
    robot.Store("AllgiftFragment", 104);
    OpenPage();
    robot.Tap(OnPage("MyArewd/Arewd2/Btn"));
    EXPECT_TRUE(robot.Sees(kConfirmation, "Mask/Bg/Earphones"));
    // The back key closes the page and leaves the confirmation open, so confirming must save the
    // redemption without the page.
    EXPECT_TRUE(GoBack());
    robot.Tap(kConfirmation, "Mask/Bg/Btn");
    EXPECT_EQ(Saved("Arewd2Btn_CanOpen"), 2);
}

TEST_F(PrizePage, LampsAlternateAndThePageEndsBelowItsRules) {
    PhoneModuieCtrl& page = OpenPage();
    // The lamps change every 0.2 seconds. Starting at 0.1 puts the looks at 0.1, 0.3 and 0.5, in
    // the middle of each phase and away from the changes.
    robot.Wait(0.1);
    for (const char* lamps : {"deng1", "deng2", "deng1"}) {
        EXPECT_EQ(SpriteAt(OnPage("ChoujiangBg/deng")), lamps);
        robot.Wait(0.2);
    }
    const Rect rules = robot.WindowRect(robot.Require(OnPage("RuleTextKuang/guizeBg")));
    EXPECT_NEAR(robot.WindowRect(*page.Widgets().BgRect).Max().y - rules.Max().y, 28, 1);
}

TEST_F(PrizePage, EveryLanguageFitsAndHasItsTitle) {
    // Matched to kLanguages by position, so a language added there needs its title at the same
    // index here.
    const std::string_view titles[] = {
        "Chinese", "English", "Thailand", "Hindi",   "Indonesia", "Portugunese", "English", "Chinese",
        "English", "English", "English",  "English", "English",   "Japanese",    "Korean",  "Arabic"};
    AwaitFirstScreen();
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        SCOPED_TRACE(kLanguages[i]);
        PhoneModuieData::language() = kLanguages[i];
        OpenPage();
        EXPECT_EQ(SpriteAt(OnPage("RTitle")), titles[i]);
        for (const Fault& fault : robot.TakeFaults()) ADD_FAILURE() << fault.detail;
        ASSERT_TRUE(GoBack());
    }
}

}  // namespace
}  // namespace pw
