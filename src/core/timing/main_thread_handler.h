#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Runs what other threads have queued, once a frame. A second one in the scene destroys its node.
class MainThreadHandler final : public Component {
public:
    /// Main thread only; throws while there is none.
    static MainThreadHandler& Instance();

    /// Safe on any thread, and needs no instance. What a running action queues runs in the same frame.
    static void Enqueue(Action action);

    /// For the quit, when no frame follows: runs all that is queued, though an action throws.
    static void RunAllQueued();

private:
    static void RunQueued();

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace pw
