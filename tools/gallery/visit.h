#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/game_robot.h"
#include "engine/base/temporary_folder.h"
#include "standin/server/standin_server.h"

namespace pw::gallery {

/// A moment at which a tour stops to look.
struct View {
    std::string name;
    int frame = 0;  // from 1 in a strip of frames, and 0 for a still
    std::vector<Fault> faults;
};

using Viewer = std::function<void(GameRobot& robot, const View& view)>;

struct VisitOptions {
    std::string language = "en";
    std::string size = "750x1334";
    int framesASecond = 60;
};

/// One run of the game on a fresh save, for a tour to walk through. It boots when the robot first needs it.
class Visit {
public:
    Visit(const VisitOptions& options, Viewer viewer);
    ~Visit();

    /// Before the boot: a player with some days of play behind them, and no guide ahead.
    void SaveRegular(int level = 6);

    /// Boots, gives the player coins on the server, and runs until the first screen shows.
    void Launch();

    /// From the home screen into the level, until it takes a press.
    void Play();

    void EditPlayer(const std::function<void(standin::Player&)>& edit);

    /// Waits, and shows the viewer what is on screen. A label without a text is a fault here.
    void Look(std::string_view name, double after = kPopInSeconds);

    /// Shows the viewer a strip of frames that spans that much time.
    void Film(std::string_view name, double seconds);

    /// Taps, and waits for what that opens or closes.
    void Tap(std::string_view form, std::string_view child);

    void Close(std::string_view form);

    /// Opens a form that needs no preparation, looks at it and closes it.
    void LookAt(std::string_view name, std::string_view form, double after = kPopInSeconds);

private:
    static constexpr double kPopInSeconds = 0.6;

    TemporaryFolder folder_;
    Viewer viewer_;

public:
    StandinServer server;
    GameRobot robot;
};

}  // namespace pw::gallery
