#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/standins.h"
#include "engine/engine.h"
#include "engine/robot/robot.h"
#include "engine/settings.h"
#include "engine/storage/preferences.h"
#include "standin/sdk/standin_sdk.h"

namespace pw {

class Game;

/// A robot at the real game with its stand-ins. The game boots when it is first needed, so the options and
/// the save can be prepared before.
class GameRobot final : public Robot {
public:
    /// What every boot starts from.
    struct Options {
        EngineOptions engine;
        std::vector<std::pair<Setting, std::string>> settings;

        /// See GameOptions.
        Action beforeFirstScene;

        /// Runs when a frame has finished, its commit included.
        Action afterFrame;
    } options;

    explicit GameRobot(int framesASecond = 60);
    ~GameRobot() override;

    /// Sets a setting for every boot to come.
    void Configure(const Setting& setting, std::string value);

    /// Does nothing while the game runs.
    void Boot();
    bool IsRunning() const { return game_ != nullptr; }

    /// Quits as a player would. The next boot finds the save, and the wall clock where it stopped.
    void Quit();

    // Plain stored preferences; neither boots the game.
    std::optional<Preference> Stored(std::string_view key);
    void Store(std::string_view key, std::optional<Preference> value);

    /// Before the boot: makes the save that of a player at this level, with every guide behind them.
    void SaveAtLevel(int level);

    /// Runs until the loading form has gone, and the first screen shows.
    void AwaitFirstScreen();

    /// Opens a form, or creates any other template in the scene.
    Node& Open(std::string_view templatePath);

    StandinSdk& Sdk();

    /// Moves the wall clock without running frames.
    void ShiftClock(double seconds);

    /// Puts the device in another time zone, for this run and the boots to come.
    void MoveZone(std::string_view zoneId);

    // Playing a level. Each move first waits until the level takes a press.

    /// Whether a press in the middle of the window would start a plank.
    bool IsReadyToPlay();
    void AwaitTurn();

    /// Presses for that long and lets go. Returns as the plank starts to drop.
    void Hold(double seconds);

    /// Holds for as long as a plank of that length takes.
    void DropPlank(float length);

    /// Runs until the turn under way has ended in an arrival or a fall.
    void AwaitCar();

    /// Lands on the next mountain, with a plank that much longer than the ideal, and drives across.
    void Cross(float off = 0);

    /// Drops a plank that is far too short. Returns when the car is put back or the failed screen opens.
    void Miss();

    /// Crosses until the car stands on the mountain of that number, through whatever opens on the way.
    void CrossTo(int mountain);

    /// Crosses to the last mountain. Returns with its chest open and the level counted as passed.
    void FinishLevel();

    /// If a chest shows, opens it and waits until it has paid and gone.
    void OpenChest();

    /// Skips an open chest, or opens it where it cannot be skipped.
    void LeaveChest();

    /// Taps through whatever screens are open, as a player who only wants to play on, until the condition
    /// holds or the level takes a press.
    void TapOnward(const std::function<bool()>& arrived);
    void ReachTurn();

private:
    void Prepare() override { Boot(); }
    void OpenSave();
    void RunFrame(double seconds, const Action& draw);

    std::unique_ptr<Game> game_;
};

}  // namespace pw
