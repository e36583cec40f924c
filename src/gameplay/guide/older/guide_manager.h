#pragma once

#include <memory>

#include "gameplay/guide/guide_keys.h"

namespace pw {

class IGuide {
public:
    virtual ~IGuide() = default;
    virtual void OpenGuide(GuideStep step) = 0;
    virtual void CloseGuide(GuideStep step) = 0;
};

class IGuideStep {
public:
    virtual ~IGuideStep() = default;
    virtual void GuideStart() = 0;
    virtual void GuideEnd() = 0;
};

/// Runs the older first-play guide by the stored "guideKey". Only the older home screen starts it.
/// A request for a step that has been passed is ignored.
class GuideManager final : public IGuide {
public:
    static GuideManager& Intance();

    void OpenGuide(GuideStep step) override;
    void CloseGuide(GuideStep step) override;

private:
    std::shared_ptr<IGuideStep> mainUIGuideStep, gamePlayGuideStep;
};

}  // namespace pw
