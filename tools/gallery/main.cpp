// plankway-gallery: draws every screen of the game into a folder. tools/gallery.sh adds contact sheets.
#include <fmt/format.h>

#include <cstdlib>

#include "gallery/tours.h"

namespace pw::gallery {
namespace {

namespace fs = std::filesystem;

constexpr Setting kFolder{"folder", "gallery", "DIR", "where the pictures go"};
constexpr Setting kOnly{"only", "", "NAME",
                        "only the tours whose names start so; \"moving\" for strips of frames"};
// The command line accepts just these options.
constexpr Settings::Options kOptions{&kFolder, &kOnly, &Settings::kLanguage, &Settings::kSize};

/// Tells whether it met no fault.
bool Draw(const Tour& tour, const VisitOptions& options, const fs::path& folder) {
    bool clean = true;
    int stills = 0;
    // Stills are numbered in the order they are met and moving pictures by their frame, such as
    // home-01-map.png and moving-level-plank-3.png. Frame 0 marks a still, so frames of a strip do
    // not use up a number.
    Visit visit(options, [&](GameRobot& robot, const View& view) {
        const std::string name = view.frame == 0 ? fmt::format("{}-{:02}-{}", tour.name, ++stills, view.name)
                                                 : fmt::format("{}-{}-{}", tour.name, view.name, view.frame);
        robot.Shot(folder / (name + ".png"));
        for (const Fault& fault : view.faults) fmt::print("{}: {}: {}\n", name, fault.kind, fault.detail);
        // One fault marks the whole tour, but the walk goes on and the later pictures are still
        // drawn.
        clean = clean && view.faults.empty();
    });
    try {
        tour.walk(visit);
    } catch (const std::exception& error) {
        // A step that throws ends this tour alone. The pictures drawn so far stay in the folder.
        fmt::print("{}: stopped: {}\n", tour.name, error.what());
        return false;
    }
    return clean;
}

bool DrawAll() {
    // A run's end forgets the settings, so they are read first.
    const std::string only = kOnly.Get();
    const fs::path folder = kFolder.Get();
    VisitOptions options{.language = Settings::LanguageTag()};
    if (!Settings::kSize.Get().empty()) options.size = Settings::kSize.Get();

    create_directories(folder);
    // The full word "moving" must start the name to choose the strips; a shorter start such as
    // "mov" is looked up among the still screens.
    Tours tours = only.starts_with("moving") ? MotionTours() : ScreenTours();
    std::erase_if(tours, [&](const Tour& tour) { return !tour.name.starts_with(only); });
    if (tours.empty()) throw SettingError(fmt::format("no tour's name starts with {}", only));

    bool clean = true;
    // Draw stands before the && so that a tour with faults does not keep the later ones from
    // running.
    for (const Tour& tour : tours) clean = Draw(tour, options, folder) && clean;
    return clean;
}

}  // namespace
}  // namespace pw::gallery

int main(int argc, char** argv) {
    try {
        // A false result means there is nothing to draw, and still counts as success.
        if (!pw::Settings::ReadCommandLine(argc, argv, pw::gallery::kOptions)) return EXIT_SUCCESS;
        // A fault or a stopped tour fails the run, so a script can tell from the exit code.
        return pw::gallery::DrawAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plankway-gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
