/*
 * Covers what a start of the game leaves behind: the starting energy, the first screen under the
 * loading form, and the reward configuration. Saved values are stored before the game runs on, so
 * that the start finds them. Then time passes and the player data is looked at.
 */
#include "gameplay/launch/loading_state.h"
#include "level_test.h"
#include "standin/server/envelope.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/service_settings.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Launch = LevelTest;

TEST_F(Launch, TheFirstGivesEnergyAndNoneKeepsKeys) {
    // Keys stored before a first launch are dropped, and the 15 energy is not added again on the
    // relaunch.
    robot.Store("RaffleCardNumber", 2);
    robot.Store("soundOn", 1);
    robot.Boot();
    EXPECT_EQ(Data().Strength(), 15);
    EXPECT_EQ(Data().RaffleCardNumber(), 0);
    EXPECT_EQ(PhoneModuieData::Instance().phoneMusicVolume, 0);
    Relaunch();
    EXPECT_EQ(Data().Strength(), 15);
}

TEST_F(Launch, TheFirstScreenOpensUnderTheLoadingForm) {
    // Opening straight into play costs one energy, 12 to 11; with 0 left the level opens all the
    // same.
    const struct {
        int level, tutorialStep, energy;
        std::string_view screen;
        int energyLeft;
    } cases[] = {{1, 0, 12, UIFormName::NewGuideForm, 12},
                 {3, 3, 12, UIFormName::GamePlayForm, 11},
                 {3, 3, 0, UIFormName::GamePlayForm, 0},
                 {4, 3, 12, UIFormName::MainForm, 12}};
    for (const auto& [level, tutorialStep, energy, screen, energyLeft] : cases) {
        SCOPED_TRACE(screen);
        SaveAtLevel(level);
        robot.Store("NewGuideStep", tutorialStep);
        // With this set, the stored energy stands instead of a first launch's 15.
        robot.Store("strengthInit", 1);
        robot.Store("strengthNumber", energy);
        robot.Wait(2.9);
        EXPECT_FALSE(robot.Find(screen));
        robot.Wait(1);
        EXPECT_TRUE(robot.Find(screen));
        EXPECT_TRUE(robot.Sees(UIFormName::LoadingForm));
        robot.Wait(0.2);
        EXPECT_FALSE(robot.Find(UIFormName::LoadingForm));
        EXPECT_EQ(Data().Strength(), energyLeft);
        robot.Quit();
    }
}

TEST_F(Launch, OnlyASoundReplyReplacesTheRewardConfiguration) {
    robot.Boot();
    CLoadingState state;
    // Feeds a reply straight to the callback and reads one limit back. The first call, with a
    // failure, yields the local value that malformed or unenciphered replies must leave as it is.
    const auto capAfter = [&](const std::string& reply) {
        state.UserRewardConfigCallback(reply);
        robot.RunFrames(1);
        return PlayerDataManger::Instance().userRewardConfigDTO->goldCoinGeneralLimit;
    };
    const auto localCap = capAfter("error");
    EXPECT_EQ(capAfter("<html>"), localCap);
    EXPECT_EQ(capAfter(R"({"code": 20000, "content": "not enciphered"})"), localCap);
    EXPECT_EQ(
        capAfter(standin::Accepted(Json::Object({{"goldCoinGeneralLimit", 77}}), kServerKey.Get()).body), 77);
}

}  // namespace
}  // namespace pw
