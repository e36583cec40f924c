/*
 * Wraps one game at a time in a robot that can boot it, quit it and boot it again. A null game_
 * means that nothing runs; then the options and the save may still be changed, and the next boot
 * picks them up. Methods that need the live game call Boot first, which costs nothing when it
 * already runs. Quit carries the wall clock over into the options, so a later boot continues from
 * there.
 */
#include "app/driver/game_robot.h"

#include <fmt/format.h>

#include <cmath>

#include "app/game.h"
#include "app/standins.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/content/templates.h"
#include "engine/data/date_time.h"
#include "engine/platform/display/screen.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

// The base is constructed before game_, so the callback may be stored here but must not run until
// the constructor is done.
GameRobot::GameRobot(int framesASecond)
    : Robot([this](double seconds, const Action& draw) { RunFrame(seconds, draw); }, framesASecond) {}

GameRobot::~GameRobot() { Quit(); }

void GameRobot::Configure(const Setting& setting, std::string value) {
    // Appended, not replaced: when a setting is given twice, both are applied in order and the
    // later one wins.
    options.settings.emplace_back(setting, std::move(value));
}

void GameRobot::OpenSave() {
    if (game_) return;
    // Settings go first, since the save folder on the next line is looked up from them.
    for (const auto& [setting, value] : options.settings) setting.Set(value);
    Preferences::Open(Settings::SaveFolder());
}

void GameRobot::Boot() {
    if (game_) return;
    OpenSave();
    const auto [width, height] = Settings::WindowSize({Screen::kDefaultSize.x, Screen::kDefaultSize.y});
    Screen::SetSize({width, height});
    // Without a chosen start, the present time is written into the options.
    if (!options.engine.clock) options.engine.clock = WallClock::UnixMillis();
    const auto prepare = [this] {
        Java::RecordCalls();
        if (options.beforeFirstScene) options.beforeFirstScene();
    };
    // When the constructor throws, game_ stays null and the robot still counts as not running.
    game_ = std::make_unique<Game>(GameOptions{.engine = options.engine, .beforeFirstScene = prepare});
}

void GameRobot::RunFrame(double seconds, const Action& draw) {
    game_->RunFrame(seconds, draw);
    if (options.afterFrame) options.afterFrame();
}

void GameRobot::Quit() {
    if (!game_) return EndRun();  // the save may be open
    // Read while the game still exists, and stored over the clock that this run began with.
    options.engine.clock = WallClock::UnixMillis();
    game_.reset();
}

std::optional<Preference> GameRobot::Stored(std::string_view key) {
    OpenSave();
    return Preferences::Get(key);
}

void GameRobot::Store(std::string_view key, std::optional<Preference> value) {
    OpenSave();
    if (value)
        Preferences::Set(key, std::move(*value));
    else
        Preferences::DeleteKey(key);
    // Committed at once, so a save that cannot be written fails this call and not some later one.
    if (!Preferences::Commit()) throw RobotError("the save cannot be written");
}

void GameRobot::SaveAtLevel(int level) {
    Store("GameLevel", level);
    Store("mainPlayLevel", level);
    for (const char* finished : {"NewGuideStep", "guideKey"}) Store(finished, 3);
    for (const char* seen : {"hadShowGuidWatch", "GuideWachFirst", "NeedGuideCashout"}) Store(seen, 1);
}

void GameRobot::AwaitFirstScreen() {
    if (!RunUntil([this] { return !Find(UIFormName::LoadingForm); })) throw RobotError("loading never ends");
}

Node& GameRobot::Open(std::string_view templatePath) {
    Boot();
    const Ref<Node> prototype = Templates::Exists(templatePath) ? Templates::Load(templatePath) : nullptr;
    if (!prototype) throw RobotError(fmt::format("the template {} is missing or bad", templatePath));
    // A template with a CUIForm goes through OpenForm; another kind is cloned straight from its
    // prototype.
    return prototype->Get<CUIForm>() ? OpenForm(prototype->TemplatePath())->GetNode() : *prototype->Clone();
}

StandinSdk& GameRobot::Sdk() {
    Boot();
    return Standins::Sdk();
}

void GameRobot::ShiftClock(double seconds) {
    constexpr double kCentury = 100 * 365.25 * 24 * 3600;
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well. The limit is 3,155,760,000 seconds either way.
    if (!(std::abs(seconds) <= kCentury)) throw RobotError("the clock moves by at most a century at once");
    Boot();
    WallClock::Shift(seconds);
}

void GameRobot::MoveZone(std::string_view zoneId) {
    if (!TimeZone::IsKnown(zoneId)) throw RobotError(fmt::format("no time zone is called {}", zoneId));
    // Stored before the boot, so a game that starts here is in the new zone from its first moment;
    // SetLocal below moves one that already runs.
    options.engine.zone = zoneId;
    Boot();
    TimeZone::SetLocal(zoneId);
}

}  // namespace pw
