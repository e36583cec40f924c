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

    /// How often the statistic has been sent since the launch.
    int Reports(std::string_view event) {
        for (const auto& call : Java::TakeCalls())
            if (call.method == "statEvent") reports_.push_back(call.args[0].As<std::string>());
        return static_cast<int>(std::count(reports_.begin(), reports_.end(), event));
    }

    static PlayerData& Player() { return PlayerData::Intance(); }

private:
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
