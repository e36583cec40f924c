#include "support/game/game_test.h"

#include "engine/data/date_time.h"
#include "state/service_settings.h"
#include "ui/forms/form_paths.h"

namespace pw {

GameTest::GameTest() : server(folder.Path(), kServerKey.Get()) {
    Faults::Take();
    robot.options.engine = {
        .contentFolders = TestContentFolders(), .seed = 1, .clock = ParseIsoDate("2026-03-01T09:00:00Z")};
    robot.Configure(Settings::kSaveDir, folder.Path());
    robot.Configure(Settings::kLanguage, "en");
    robot.Configure(kServerUrl, server.Url());
}

GameTest::~GameTest() {
    robot.Quit();
    ExpectNoFaults();
}

void GameTest::Relaunch() {
    robot.Quit();
    robot.Boot();
}

void GameTest::SaveAtLevel(int level) { robot.SaveAtLevel(level); }
void GameTest::AwaitFirstScreen() { robot.AwaitFirstScreen(); }

void GameTest::StartAtLevel(int level) {
    SaveAtLevel(level);
    AwaitFirstScreen();
    if (robot.Sees(UIFormName::MainForm)) robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.AwaitTurn();
}

}  // namespace pw
