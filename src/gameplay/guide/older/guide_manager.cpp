/*
 * Runs the older guide by its stored step. OpenGuide() starts the step the player is at, even when
 * a later one is asked for; CloseGuide() moves the stored step on and ends the current one.
 */
#include "gameplay/guide/older/guide_manager.h"

#include <fmt/format.h>

#include <optional>

#include "core/log.h"
#include "engine/base/lifetime/per_run.h"
#include "gameplay/guide/older/guide_steps.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

/// The step that the player is at, or none if the one asked for has been passed.
std::optional<GuideStep> StepToActOn(GuideStep asked, std::string_view askedLabel,
                                     std::string_view nowLabel) {
    const GuideStep now = GuideKey() == GuideStep::unset ? GuideStep::mainUIGuide : GuideKey();
    Log::Info(fmt::format("{}{}{}{}", askedLabel, static_cast<int>(asked), nowLabel, static_cast<int>(now)));
    // Asking for step 1 while at 2 gives none; asking for 2 while at 1 gives 1.
    if (asked == GuideStep::end || asked < now) return std::nullopt;
    return now;
}

template <class Step>
void Start(std::shared_ptr<IGuideStep>& step) {
    // Made on first use and kept, so opening again restarts the same object.
    if (!step) step = std::make_shared<Step>();
    step->GuideStart();
}

}  // namespace

GuideManager& GuideManager::Intance() { return PerRun<GuideManager>(); }

void GuideManager::OpenGuide(GuideStep step) {
    const auto now = StepToActOn(step, "step:", "--NowStep:");
    if (now == GuideStep::mainUIGuide) Start<pw::mainUIGuideStep>(mainUIGuideStep);
    if (now == GuideStep::gamePlayGuide) Start<pw::gamePlayGuideStep>(gamePlayGuideStep);
    if (now == GuideStep::end) PlayerData::Intance().gamePlayGuideStep = nullptr;
}

void GuideManager::CloseGuide(GuideStep step) {
    const auto now = StepToActOn(step, "Cstep:", "--CNowStep:");
    if (now == GuideStep::mainUIGuide) {
        // Stored before GuideEnd(), so that code run from there already reads the next step. It
        // moves on even if the step was never started in this run.
        SetGuideKey(GuideStep::gamePlayGuide);
        if (mainUIGuideStep) mainUIGuideStep->GuideEnd();
    } else if (now == GuideStep::gamePlayGuide) {
        SetGuideKey(GuideStep::end);
        if (gamePlayGuideStep) gamePlayGuideStep->GuideEnd();
    }
}

}  // namespace pw
