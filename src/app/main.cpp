#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "app/game.h"
#include "app/options.h"
#include "app/standins.h"
#include "engine/audio/audio.h"
#include "engine/content/broken_template.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/content/xml.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/platform/application.h"
#include "engine/platform/display/window.h"
#include "engine/platform/log_file.h"
#include "engine/platform/main_loop.h"
#include "engine/settings.h"
#include "engine/storage/preferences.h"
#include "engine/text/fonts/font_library.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

void PrepareDrawings(const XmlElement& element) {
    if (const auto sprite = element.Find("sprite")) Sprite::Find(*sprite).Prepare();
    for (const XmlElement& child : element.children) PrepareDrawings(child);
}

// The loading screen's picture takes longer to decode than the window takes to open, and so does the list
// of fonts to read: both are done beside it.
void PrepareFirstScreen() {
    FontLibrary::ReadInBackground();
    Content::Mount(Content::DefaultFolder());
    try {
        PrepareDrawings(Templates::Document(UIFormName::LoadingForm));
    } catch (const ContentError&) {
        // the game reports it when it loads the screen
    }
}

void Play(int argc, char** argv, LogFile& log) {
    using namespace Settings;
    if (!ReadGameOptions(argc, argv)) return;
    log.Open(SaveFolder(), kDevelopment.IsOn());

    PrepareFirstScreen();
    const Size size = WindowSize({});
    Window window("Plankway", {size.width, size.height});
    BrokenTemplate::MakeFatal();
    Game game;
    window.SetIcon("window_icon");
    Audio::OpenDevice();
    RunMainLoop(window, [&](double seconds, const Action& draw) {
        game.RunFrame(seconds, draw);
        BrokenTemplate::ThrowIfAny();
    });
}

// The player learnt of the first failing commit as it came; at the end they learn what it cost.
bool Unsaved(LogFile& log) {
    const std::string failure = Preferences::LastFailure();
    if (!failure.empty())
        log.TellPlayer(fmt::format("plankway: the last progress is not saved: {}", failure));
    return !failure.empty();
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) {
    pw::LogFile log;
    try {
        do {
            pw::Play(argc, argv, log);
        } while (pw::Application::TakeRestartRequest());
        return pw::Unsaved(log) ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.TellPlayer(fmt::format("plankway: {}", error.what()));
        pw::Unsaved(log);
        return EXIT_FAILURE;
    }
}
