#include "engine/engine.h"

#include <malloc.h>

#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/faults.h"
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/base/maths/random.h"
#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/data/date_time.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/storage/preferences.h"
#include "engine/text/shaping/glyph_atlas.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"
#include "engine/world/model/model.h"

namespace pw {
namespace {

// As on a phone, the game is paused for as long as something else has the focus.
void AnnounceFocusChanges(Scene& scene) {
    for (const InputEvent& event : Input::Events()) {
        const bool gained = event.kind == InputEvent::Kind::FocusGained;
        if (!gained && event.kind != InputEvent::Kind::FocusLost) continue;
        scene.SendFocus(gained);
        scene.SendPause(!gained);
    }
}

void SweepCaches() {
    struct Due {
        double at = 0;
    };
    double& due = PerRun<Due>().at;
    if (Time::RealNow() < due) return;
    due = Time::RealNow() + IdleSweep::kSecondsApart;
    Templates::ForgetUnused();
    Sprite::ForgetUnused();
    Models::ForgetUnused();
    AudioClip::ForgetUnused();
    PerRun<GlyphAtlas>().ForgetUnreadTexels();
}

}  // namespace

void ReleaseUnusedNow() {
    using enum IdleSweep::Pace;
    Templates::ForgetUnused(AtOnce);
    Sprite::ForgetUnused(AtOnce);
    Models::ForgetUnused(AtOnce);
    AudioClip::ForgetUnused(AtOnce);
    Texture::ForgetCopiedTexels();
}

Engine::Run::~Run() {
    EndRun();
    WallClock::Reset();
    TimeZone::SetLocal("");
    EngineLog::Reset();
}

Engine::Engine(const EngineOptions& options) {
    // Pictures come and go, and a fixed threshold returns their blocks at once: by default it rises to the
    // size of the largest block freed, and later blocks stay with the heap.
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.clock) WallClock::Simulate(*options.clock);
    TimeZone::SetLocal(options.zone);
    Http::SetLockstep(options.clock.has_value());
    Java::SetLockstep(options.clock.has_value());

    if (options.contentFolders.empty()) Content::Mount(Content::DefaultFolder());
    for (const auto& folder : options.contentFolders) Content::Mount(folder);
}

Engine::~Engine() {
    // While the whole scene is there to take what they pay, and before the save's last commit. A server
    // that keeps the books still hears of what they earned.
    Http::SendBeforeTheEnd([this] {
        if (firstAtQuit_) Guarded("quit", firstAtQuit_);
        PerRun<Scheduler>().HastenSureCalls();
    });

    // Next, since what the other threads call back into is about to go.
    Http::Shutdown();
    Java::Shutdown();

    Scene::Current().SendQuit();
    Scene::Current().DestroyAll();
}

void Engine::RunFrame(double realSeconds, const Action& draw) {
    Scene& scene = Scene::Current();
    Scheduler& scheduler = PerRun<Scheduler>();

    Time::BeginFrame(realSeconds);
    SceneLoading::Update();
    Input::BeginFrame();
    Canvas::FitAll();
    EventSystem::ProcessInput();
    AnnounceFocusChanges(scene);

    while (Time::NextPhysicsStep()) {
        scene.RunPhysicsHooks();
        Physics::Current().Step();
    }

    scene.RunStartHooks();
    scene.RunFrameHooks();

    scheduler.RunCalls();
    scheduler.RunRoutines(false);

    PerRun<TweenRunner>().RunFrame();

    scene.RunLateHooks();

    scene.CarryOutDestruction();

    // After destruction, so that no frame shows the gap that a destroyed child leaves.
    Canvas::FitAll();
    Layout::RebuildRequested();

    if (draw) draw();
    scheduler.RunRoutines(true);
    PerRun<Mixer>().RunFrame();
    SweepCaches();

    Preferences::Commit();
    Http::Update();
    Java::Update();
}

}  // namespace pw
