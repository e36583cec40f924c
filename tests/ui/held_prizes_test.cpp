#include <limits>

#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/forms/form_root.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

using HeldPrizes = GameTest;

int paidTestPrizes = 0;
const PrizeKind kTestPrize{"heldPrizesTest", [](const Json&, PrizeId) { ++paidTestPrizes; }};

// The next launch pays what a killed run held, and a record that a damaged or edited save has changed is
// dropped: were it paid, the launch would fail at every start.
TEST_F(HeldPrizes, ALaunchPaysTheSoundOnesAndDropsWhatCannotBeRead) {
    constexpr std::string_view kEnergyPrize =
        R"({"id": 7, "kind": "luckyWheel", "prize": {"cash": 0, "energy": 3, "thanks": false}})";
    const struct {
        std::string stored;
        int paid;
    } cases[] = {
        {"{}", 0},
        {"[1]", 0},
        {"not JSON", 0},
        {fmt::format(R"({{"last": 7, "held": [{}]}})", kEnergyPrize), 3},
        {fmt::format(R"({{"last": 7, "held": [{{"id": 1, "kind": "luckyWheel", "prize": {{}}}}, {}]}})",
                     kEnergyPrize),
         3},
        {fmt::format(
             R"({{"last": "x", "held": [{{"id": "one"}}, 5, {{"id": 2, "kind": "none", "prize": 1}}, {}]}})",
             kEnergyPrize),
         3},
    };
    SaveAtLevel(4);
    AwaitFirstScreen();
    for (const auto& [stored, paid] : cases) {
        SCOPED_TRACE(stored);
        robot.Quit();
        robot.Store("strengthNumber", 2);
        robot.Store("heldPrizes", stored);
        AwaitFirstScreen();
        EXPECT_TRUE(robot.Sees(UIFormName::MainForm));
        EXPECT_EQ(PlayerData::Intance().Strength(), 2 + paid);

        Relaunch();
        AwaitFirstScreen();
        EXPECT_EQ(PlayerData::Intance().Strength(), 2 + paid) << "after a relaunch";
    }
}

// An id at the end of int's range has no next: a save edited to hold one gives the ids their start again,
// and what is held after it is paid once.
TEST_F(HeldPrizes, AnIdAtTheEndOfItsRangeIsNotCountedOn) {
    constexpr int kLast = std::numeric_limits<PrizeId>::max();
    const std::string stored[] = {
        fmt::format(R"({{"last": {}, "held": []}})", kLast),
        fmt::format(R"({{"last": 1, "held": [{{"id": {}, "kind": "heldPrizesTest", "prize": {{}}}}]}})",
                    kLast),
    };
    SaveAtLevel(4);
    for (const std::string& text : stored) {
        SCOPED_TRACE(text);
        robot.Quit();
        robot.Store("heldPrizes", text);
        paidTestPrizes = 0;
        AwaitFirstScreen();
        const Ref<CUIForm> home = CUIManager::Instance().GetForm(UIFormName::MainForm);
        ASSERT_TRUE(home);
        const PrizeId id = HoldPrize(*home, kTestPrize, Json::Object(), kUntilTheEnd);
        EXPECT_GT(id, 0);
        PayPrize(id);
        PayPrize(id);
        EXPECT_EQ(paidTestPrizes, 1);
    }
}

}  // namespace
}  // namespace pw
