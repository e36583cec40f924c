#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/faults.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace pw {

/// The game's content with the tests' fixtures over it.
std::vector<std::filesystem::path> TestContentFolders();

/// Where a test leaves a picture that it draws: in the folder that PLANKWAY_TEST_PICTURES names, for a
/// developer to look at, or else in `own`, which goes with the test. A shared folder would hold another
/// user's picture under the same name.
std::filesystem::path PictureFile(const TemporaryFolder& own, std::string_view name);

/// Takes the fault list, which must hold exactly one fault, with that text in its detail.
void ExpectFault(std::string_view detail);

/// Takes the fault list, which must be empty.
void ExpectNoFaults();

/// A bare, seeded engine on a simulated clock. A fault left in the list fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Shuts down and boots again.
    void Reboot();

    void RunFrames(int frames, double length = kFrame);
    void RunSeconds(double seconds, double frameLength = kFrame);

    /// An instance of a template written in the test.
    static Ref<Node> Build(std::string_view xml, Ref<Node> parent = nullptr);

    TemporaryFolder folder;
    std::optional<Engine> engine;
};

}  // namespace pw
