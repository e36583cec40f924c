/*
 * Turns the player's progress through a level into the texts, markers and fill of the progress
 * bar. LevelFill does the arithmetic on plain numbers, and the component feeds it from the
 * player's data. Children are looked up by name at each call, so the template's names must match,
 * and a change in the data shows only after Show or one of its parts is called.
 */
#include "gameplay/hud/level_progress.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

// Where the template's markers are.
constexpr float kOnlyMarker[] = {0.5f};
constexpr float kTwoMarkers[] = {0.33f, 0.66f};

}  // namespace

PW_COMPONENT(LevelProgress);

float LevelFill(int stop, int mountains, std::span<const int> boxes) {
    if (stop <= 1 || mountains <= 1 || boxes.size() > std::size(kTwoMarkers)) return 0;
    const auto wayTo = [stop](int goal) {
        return static_cast<float>(stop - 1) / static_cast<float>(goal - 1);
    };
    const auto markers = boxes.size() == 1 ? std::span<const float>(kOnlyMarker) : kTwoMarkers;

    float passed = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // With boxes on 4 and 7, stop 5 gives 0.66 * 4/6 = 0.44. The goal is at least `stop` here,
        // so the divisor cannot be zero.
        if (stop <= boxes[i]) return markers[i] * wayTo(boxes[i]);
        passed = markers[i];
    }
    // The fill must not fall back behind the last marker: stop 8 of 10 gives 7/9, about 0.78.
    return std::max(passed, wayTo(mountains));
}

void LevelProgress::Show() {
    ShowLevelNumbers();
    ShowMarkers();
    ShowFill();
}

void LevelProgress::ShowLevelNumbers() {
    const int level = PlayerData::Intance().GameLevel();
    const Ref<Label> LeveleText = Child<Label>("Level"), nextLevel = Child<Label>("nextLevel");
    LeveleText->SetText(std::to_string(level));
    nextLevel->SetText(std::to_string(level + 1));
}

void LevelProgress::ShowMarkers() {
    const size_t boxes = PlayerData::Intance().SupplyBoxIDList.size();
    Child("SupplyBoxOne")->SetActive(boxes == 1);
    Child("SupplyBoxTwo")->SetActive(boxes == 2);
}

void LevelProgress::ShowFill() {
    const LevelRun& run = PlayerData::Intance();
    SetFill(LevelFill(run.NowCarStopMTId, run.LevelSpwanMountainNumber, run.SupplyBoxIDList));
}

void LevelProgress::SetFill(float fill) { Child<Image>("progress")->SetFill(fill); }

}  // namespace pw
