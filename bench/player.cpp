/*
 * Sets up a repeatable game on a temporary save and steers it through the robot. Seed, clock,
 * language and size are fixed before the game starts, so runs can be compared. StartAt jumps to a
 * level by writing the save, whereas PlayTo finishes the levels on the way.
 */
#include "bench/player.h"

#include "engine/bridge/java.h"
#include "engine/content/templates.h"
#include "engine/data/date_time.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::bench {
namespace {

bool IsForPlayers(std::string_view path) {
    return path.starts_with("Resident/Canvas_") || path.starts_with("Form/Canvas_") ||
           path.starts_with("Phone/PhoneUIPrefab/");
}

}  // namespace

Player::Player() {
    robot.options.engine.seed = 1;
    robot.options.engine.clock = ParseIsoDate("2026-03-01T09:00:00Z");
    robot.options.beforeFirstScene = [] { Java::RecordCalls(false); };
    robot.Configure(Settings::kSaveDir, save_.Path());
    robot.Configure(Settings::kLanguage, "en");
    robot.Configure(Settings::kSize, "750x1334");
}

void Player::StartAt(int level) {
    robot.SaveAtLevel(level);
    robot.ReachTurn();
}

void Player::PlayTo(int level) {
    // The turn is reached before every check, so even a player already at that level ends up where
    // a press is taken.
    for (robot.ReachTurn(); PlayerData::Intance().GameLevel() < level; robot.ReachTurn()) robot.FinishLevel();
}

void Player::VisitEveryScreen(const std::function<void()>& opening,
                              const std::function<void(const std::string&)>& look) {
    for (const std::string& path : Templates::List()) {
        // A screen that is already open is skipped, as opening it would not be a first opening.
        if (!IsForPlayers(path) || robot.Find(path)) continue;
        opening();
        const Ref<Node> screen = robot.Open(path);
        look(path);
        if (screen && screen->Get<CUIForm>())
            CloseForm(path);
        else if (screen)
            screen->Destroy();
        // Closing gets its frames here, before the next call of `opening`, so a stopwatch
        // restarted there leaves them out.
        robot.RunFrames(2);
    }
}

}  // namespace pw::bench
