#include "engine/engine.h"

#include <random>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace pw {

Engine::Run::~Run() {
    EndRun();
    WallClock::Reset();
    EngineLog::Reset();
}

Engine::Engine(const EngineOptions& options) {
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.clock) WallClock::Simulate(*options.clock);

    if (options.contentFolders.empty()) Content::Mount(Content::DefaultFolder());
    for (const auto& folder : options.contentFolders) Content::Mount(folder);
}

Engine::~Engine() {
    Scene::Current().SendQuit();
    Scene::Current().DestroyAll();
}

void Engine::RunFrame(double realSeconds, const Action& draw) {
    Scene& scene = Scene::Current();
    Scheduler& scheduler = PerRun<Scheduler>();

    Time::BeginFrame(realSeconds);

    while (Time::NextPhysicsStep()) {
        scene.RunPhysicsHooks();
    }

    scene.RunStartHooks();
    scene.RunFrameHooks();

    scheduler.RunCalls();
    scheduler.RunRoutines(false);

    scene.RunLateHooks();

    scene.CarryOutDestruction();

    if (draw) draw();
    scheduler.RunRoutines(true);
}

}  // namespace pw
