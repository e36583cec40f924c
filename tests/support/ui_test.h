#pragma once

#include <string>

#include "engine/robot/robot.h"
#include "engine/ui/events/event_system.h"
#include "support/engine_test.h"

namespace pw {

/// A bare engine with an event system and a robot.
class UiTest : public EngineTest {
protected:
    /// An overlay canvas that takes input, with that content; its template path is "Inline".
    static Ref<Node> Show(std::string_view content) {
        return Build("<Node size='750 1334'><Canvas/><CanvasScaler/><HitTester/>" + std::string(content) +
                     "</Node>");
    }

    Ref<EventSystem> events = Node::Create("EventSystem")->Add<EventSystem>();
    Robot robot{[this](double seconds, const Action& draw) { engine->RunFrame(seconds, draw); }};
};

MATCHER_P4(IsAbout, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
    return glm::length(Vec4(arg.x, arg.y, arg.width, arg.height) - Vec4(x, y, width, height)) < 0.1f;
}

}  // namespace pw
