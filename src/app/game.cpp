#include "app/game.h"

#include <stdexcept>

#include "app/standins.h"
#include "core/device/game_utility.h"
#include "core/log.h"
#include "core/timing/main_thread_handler.h"
#include "engine/content/broken_template.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts/font_library.h"

namespace pw {
namespace {

constexpr std::string_view kFirstScene = "Scenes/Main";

// One missing file is a fault that the game plays on from; without a whole folder there is no game.
void RequireContent() {
    for (const std::string folder : {"templates", "art", "models", "sounds", "data"})
        if (Content::List(folder).empty())
            throw std::runtime_error("the content is missing: " +
                                     (Content::DefaultFolder() / folder).string());
}

}  // namespace

Game::Game(const GameOptions& options) : engine_(options.engine) {
    engine_.FirstAtQuit(&MainThreadHandler::RunAllQueued);
    FontLibrary::ReadInBackground();
    RequireContent();
    Log::SetDebug(Settings::kDevelopment.IsOn());
    Preferences::Open(Settings::SaveFolder());
    Standins::Start();
    GameUtility::OnGameStartUp();
    if (options.beforeFirstScene) options.beforeFirstScene();

    const bool loaded = Scene::Current().Load(kFirstScene);
    // Asked before the result of the load is looked at, so that a broken template is reported by
    // its own error and not by the general one below.
    BrokenTemplate::ThrowIfAny();
    if (!loaded) throw std::runtime_error("the first scene cannot be loaded");
    Scene::Current().RunStartHooks();
}

}  // namespace pw
