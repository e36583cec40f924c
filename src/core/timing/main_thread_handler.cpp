#include "core/timing/main_thread_handler.h"

#include <deque>
#include <mutex>

#include "core/singleton.h"
#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace pw {
namespace {

// Apart from the component, so that no other thread ever touches the scene.
struct Queue final : Singleton<Queue> {
    std::recursive_mutex actionsLock;
    std::deque<Action> actions;
};

RunValue<Ref<MainThreadHandler>> instance;

}  // namespace

PW_COMPONENT(MainThreadHandler);

MainThreadHandler& MainThreadHandler::Instance() { return **instance; }

void MainThreadHandler::Enqueue(Action action) {
    Queue& queue = Queue::Instance();
    const std::lock_guard lock(queue.actionsLock);
    queue.actions.push_back(std::move(action));
}

void MainThreadHandler::OnCreate() {
    if (*instance) {
        SetEnabled(false);
        return GetNode().Destroy();
    }
    *instance = this;
    GetNode().KeepAcrossScenes();
}

// An action that throws ends the drain; those behind it wait for the next frame.
void MainThreadHandler::OnFrame() { RunQueued(); }

void MainThreadHandler::RunAllQueued() {
    while (!Guarded("main-thread action", RunQueued)) {
    }
}

void MainThreadHandler::RunQueued() {
    Queue& queue = Queue::Instance();
    const std::lock_guard lock(queue.actionsLock);
    while (!queue.actions.empty()) {
        const Action action = std::move(queue.actions.front());
        queue.actions.pop_front();
        action();
    }
}

}  // namespace pw
