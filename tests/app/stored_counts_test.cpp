// Counts of a save that meet prizes as large as a hand-edited save can hold.
#include <fmt/format.h>

#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

using StoredCounts = GameTest;

constexpr int kMostEnergy = 99;
constexpr int kMostCount =
    2'145'385'473;  // the most that a count reads: 1023/1024 of int's range, in whole 1024s

int Energy() { return PlayerData::Intance().Strength(); }
int Gold() { return PlayerData::Intance().GoldNumber(); }
int PhonePieces() { return PhoneModuieData::Instance().AllphoneFragment(); }

// What a killed run held is paid as the next launch begins. A sum that would pass the end of int's range
// stops there, and the count then reads the most that it can.
TEST_F(StoredCounts, APrizeAsLargeAsACountCanBeFillsTheCountAndNoMore) {
    const struct {
        std::string_view kind, prize, count;
        int before;
        int (*read)();
        int after;
    } cases[] = {
        {"luckyWheel", R"({"thanks":false,"cash":0,"energy":2147483647})", "strengthNumber", 5, Energy,
         kMostEnergy},
        {"threeBoxes", R"({"energy":2147483647,"phone":0,"earphones":0})", "strengthNumber", 5, Energy,
         kMostEnergy},
        {"slotMachine", R"({"outcome":2,"tier":{"goldCoin":2147483647}})", "GoldNumber", 100, Gold,
         kMostCount},
        {"keyBox", R"({"kind":1,"cash":0,"gold":2147483647})", "GoldNumber", 100, Gold, kMostCount},
        {"threeBoxes", R"({"energy":0,"phone":2147483647,"earphones":0})", "AllphoneFragment", 5, PhonePieces,
         kMostCount},
    };
    for (const auto& [kind, prize, count, before, read, after] : cases) {
        SCOPED_TRACE(kind);
        robot.Quit();
        SaveAtLevel(6);
        robot.Store("strengthInit", 1);  // the first launch's energy is behind the player
        robot.Store(count, before);
        robot.Store("heldPrizes",
                    fmt::format(R"({{"last":1,"held":[{{"id":1,"kind":"{}","prize":{}}}]}})", kind, prize));
        AwaitFirstScreen();
        EXPECT_EQ(read(), after);
    }
}

}  // namespace
}  // namespace pw
