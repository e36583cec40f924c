/*
 * Boots one engine for each test and steps it frame by frame. The fault list is emptied before the
 * boot and checked after the shutdown, so a fault while booting, testing or quitting counts
 * against the test that caused it.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/settings.h"

namespace pw {

namespace fs = std::filesystem;

std::vector<fs::path> TestContentFolders() {
    return {Content::DefaultFolder(), Content::DefaultFolder().parent_path() / "fixtures"};
}

fs::path PictureFile(const TemporaryFolder& own, std::string_view name) {
    constexpr Setting kPictures{"test-pictures", "", "DIR", "where the tests leave their pictures"};
    const fs::path folder = kPictures.Get().empty() ? own.Path() : fs::path(kPictures.Get());
    fs::create_directories(folder);
    return folder / name;
}

void ExpectFault(std::string_view detail) {
    std::vector<std::string> details;
    for (const Fault& fault : Faults::Take()) details.push_back(fault.detail);
    // ElementsAre with one matcher fails on an empty list and on a second fault alike.
    EXPECT_THAT(details, testing::ElementsAre(testing::HasSubstr(std::string(detail))));
}

void ExpectNoFaults() {
    for (const Fault& fault : Faults::Take()) ADD_FAILURE() << fault.kind << " fault: " << fault.detail;
}

EngineTest::EngineTest() {
    Faults::Take();
    Reboot();
}

EngineTest::~EngineTest() {
    // Shutting down before the check lets it see the faults of the shutdown too.
    engine.reset();
    ExpectNoFaults();
}

void EngineTest::Reboot() {
    constexpr int64_t kFirstOfMarch2026 = 1772355600000;
    engine.reset();
    engine.emplace(
        EngineOptions{.contentFolders = TestContentFolders(), .seed = 1, .clock = kFirstOfMarch2026});
}

void EngineTest::RunFrames(int frames, double length) {
    for (int i = 0; i < frames; ++i) engine->RunFrame(length);
}

void EngineTest::RunSeconds(double seconds, double frameLength) {
    // Rounds, since a quotient just under a whole number would lose a frame in the cast: 12 s in
    // frames of 0.25 s makes 48.
    RunFrames(static_cast<int>(std::lround(seconds / frameLength)), frameLength);
}

Ref<Node> EngineTest::Build(std::string_view xml, Ref<Node> parent) {
    Content::Add("templates/Inline.xml", std::string(xml));
    // Every call uses the same path, so the template loaded by an earlier call has to go first.
    Templates::Unload("Inline");
    return Templates::Instantiate("Inline", parent);
}

}  // namespace pw
