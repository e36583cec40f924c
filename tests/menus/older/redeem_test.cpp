/*
 * Opens the redeem list and the teaser form through the robot and checks what a player reads there
 * and where each button leads. The first test seeds money, coins and fruit, then compares each
 * cell's text and the toast that its button raises. The second leaves the teaser by either button
 * and expects a different mountain to have become the current one.
 */
#include "gameplay/level/mountain.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

class RedeemScreens : public HomeTest {
protected:
    void SetUp() override { OpenHome(4, 4); }
};

TEST_F(RedeemScreens, EachCellShowsItsAmountAndExplainsItself) {
    Player().SetMony(3.5f);
    Player().SetGoldNumber(120);
    // Three calls, yet the Fruit cell is expected to read 2/25, so the cell does not simply count
    // calls.
    for (const auto fruit : {"apple", "apple", "pear"}) Player().SetFruit(fruit);
    robot.Open(UIFormName::RedeemForm);
    robot.Wait(0.3);

    const struct {
        std::string cell, amount, toast;
    } cases[] = {{"Cash", "3.50", "play money"},
                 {"Card", "3.50", "play money"},
                 {"Gold", "120", "coins"},
                 {"Fruit", "2/25", "Fruit"},
                 {"Phone", "A phone", "phone pieces"}};
    for (const auto& [cell, amount, toast] : cases) {
        EXPECT_EQ(robot.Text(UIFormName::RedeemForm, "Mask/Bg/List/" + cell + "/Text"), amount);
        robot.Tap(UIFormName::RedeemForm, "Mask/Bg/List/" + cell + "/btn");
        EXPECT_NE(robot.Text(UIPathName::PhoneTost, "Mask/Text").find(toast), std::string::npos) << cell;
    }
    robot.Tap(UIFormName::RedeemForm, "Mask/Bg/Close");
    robot.Wait(0.1);
    EXPECT_FALSE(robot.Sees(UIFormName::RedeemForm));
}

TEST_F(RedeemScreens, TheTeaserBuildsTheNextLevelWhicheverWayItIsLeft) {
    for (const std::string button : {"Close", "redeemBtn"}) {
        // Taken anew in each round, so the second button is compared with the mountain that the
        // first one left.
        const Ref<MountainCtrl> before = MountainCtrl::Stop();
        robot.Open(UIFormName::PhoneBootForm);
        robot.Wait(0.3);
        robot.Tap(UIFormName::PhoneBootForm, "Mask/Bg/" + button);
        robot.Wait(1);
        EXPECT_FALSE(robot.Sees(UIFormName::PhoneBootForm));
        EXPECT_TRUE(MountainCtrl::Stop() && MountainCtrl::Stop() != before);
        // Only redeemBtn leads on to this page; after Close it must not show.
        EXPECT_EQ(robot.Sees(UIPathName::PhoneUIFrom), button == "redeemBtn");
    }
}

}  // namespace
}  // namespace pw
