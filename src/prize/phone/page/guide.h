#pragma once

#include "engine/scene/node.h"

namespace pw {

struct PhonePageWidgets;

/// The page's first-time guide: it lifts the spin button, and then the phone prize, over a dark mask.
class PhonePageGuide {
public:
    explicit PhonePageGuide(const PhonePageWidgets& page) : page_(page) {}

    /// True until the player has been through it.
    static bool IsDue();

    bool IsRunning() const { return isGudieNow; }
    void Start();
    void Advance();

private:
    /// A widget that lies over the mask, and where it belongs.
    struct Lifted {
        Ref<Node> node, parent;
        int index = 0;
        Vec2 position{0};
    };

    void ShowStep();
    void SetRunning(bool running);
    void Lift(Node& widget);
    void PutBack();

    const PhonePageWidgets& page_;
    bool isGudieNow = false;
    int phonoGuideNum = 0;  // the step
    Lifted lifted_;
    Ref<Node> startFinger;  // the finger of this step
};

}  // namespace pw
