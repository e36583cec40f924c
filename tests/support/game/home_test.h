#pragma once

#include <algorithm>

#include "engine/bridge/java.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

inline constexpr std::string_view kHome = UIFormName::MainForm;

/// A player past the tutorial, on the home screen.
class HomeTest : public GameTest {
protected:
    /// Leaves the screen freshly opened at `level`, with the car's last walk having ended at `reached`.
    void OpenHome(int level, int reached) {
        if (!robot.IsRunning()) Launch();
        CloseForm(kHome);
        robot.RunFrames(2);
        robot.Store("GameLevel", level);
        robot.Store("mainPlayLevel", reached);
        robot.Open(kHome);
        robot.RunFrames(2);
    }

    int StoredInt(std::string_view key) { return std::get<int>(robot.Stored(key).value_or(0)); }

    /// How often the statistic has been sent, or the Java method called, since the launch.
    int Reports(std::string_view event) {
        for (const auto& call : Java::TakeCalls())
            reports_.push_back(call.method == "statEvent" ? call.args[0].As<std::string>() : call.method);
        return static_cast<int>(std::count(reports_.begin(), reports_.end(), event));
    }

    /// Taps twice within one frame, before anything that the first tap asked for can answer. Gives the
    /// number of rewarded advertisements that were asked for.
    int TapTwice(std::string_view form, std::string_view child) {
        const Vec2 point = robot.WindowRect(robot.Require(Robot::Join(form, child))).Center();
        const int before = Reports(kAdShown);
        for (int tap = 0; tap < 2; ++tap) {
            robot.Press(point);
            robot.Release();
        }
        robot.RunFrames(1);
        return Reports(kAdShown) - before;
    }

    static PlayerData& Player() { return PlayerData::Intance(); }

private:
    static constexpr std::string_view kAdShown = "showRewardAD";

    void Launch() {
        robot.Store("NewGuideStep", 3);
        robot.Store("GameLevel", 4);
        robot.Store("mainPlayLevel", 3);
        robot.Wait(4.2);
        Java::RecordCalls();
    }

    std::vector<std::string> reports_;
};

}  // namespace pw
