/*
 * Loads scenes, either at once or as a queue of small steps spread over frames. A SceneLoad plans
 * its steps when it is constructed, Update advances the load at the front of the queue, and the
 * last step goes through LoadNow, so both ways end in the same Loaded signal.
 */
#include "engine/scene/scene_loading.h"

#include <chrono>
#include <set>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/content/templates.h"
#include "engine/content/xml.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/scene.h"

namespace pw {
namespace {

constexpr std::chrono::milliseconds kFrameBudget{4};

struct Loading {
    Signal<const std::string&, LoadSceneMode> loaded;
    std::deque<std::shared_ptr<SceneLoad>> queue;
};

/// Lists the work that a template takes: what it uses comes before it.
struct Planner {
    static constexpr size_t kMostTemplates = 256;  // more are left to the last step

    std::deque<std::function<void()>>& steps;
    std::set<std::string> templates, sprites;

    // The path is noted before its document is read, so templates that use each other end the
    // recursion. A template's own step is pushed after those of its contents: if A uses B, and B
    // shows a sprite, the steps are the sprite, B, A.
    void AddTemplate(const std::string& path) {
        if (templates.size() >= kMostTemplates || !templates.insert(path).second) return;
        try {
            AddElement(Templates::Document(path));
            steps.push_back([path] { Templates::Load(path); });
        } catch (const ContentError&) {
            // Loading the scene reports it.
        }
    }

    void AddElement(const XmlElement& element) {
        if (const auto used = element.Find("use")) AddTemplate(std::string(*used));
        if (const auto sprite = element.Find("sprite"); sprite && sprites.emplace(*sprite).second)
            steps.push_back([path = std::string(*sprite)] { Sprite::Find(path).GetTexture(); });
        for (const XmlElement& child : element.children) AddElement(child);
    }
};

}  // namespace

SceneLoad::SceneLoad(const std::string& templatePath) {
    Planner{steps_}.AddTemplate(templatePath);
    // The scene change itself counts as a step, so stepCount_ is at least 1 and Progress never
    // divides by zero.
    steps_.push_back([templatePath] { SceneLoading::LoadNow(templatePath); });
    stepCount_ = steps_.size();
}

// On a simulated clock a frame gets one step, so that a run repeats exactly.
void SceneLoad::Advance() {
    const auto end = std::chrono::steady_clock::now() + kFrameBudget;
    while (!Done()) {
        // The time is checked after a step, so each frame does at least one, however long it
        // takes. The step is popped only when it has run: listeners to Loaded still find Done()
        // false.
        Guarded("loading a scene", steps_.front());
        steps_.pop_front();
        if (WallClock::IsSimulated() || std::chrono::steady_clock::now() >= end) return;
    }
}

namespace SceneLoading {

Signal<const std::string&, LoadSceneMode>& Loaded() { return PerRun<Loading>().loaded; }

bool LoadNow(const std::string& templatePath) {
    // A failed load sends no signal.
    if (!Scene::Current().Load(templatePath)) return false;
    Loaded()(templatePath, LoadSceneMode::Single);
    return true;
}

std::shared_ptr<const SceneLoad> LoadInBackground(const std::string& templatePath) {
    return PerRun<Loading>().queue.emplace_back(std::make_shared<SceneLoad>(templatePath));
}

void Update() {
    auto& queue = PerRun<Loading>().queue;
    if (queue.empty()) return;
    queue.front()->Advance();
    // The next load in the queue gets its first step at the next Update, even if this one ended
    // early.
    if (queue.front()->Done()) queue.pop_front();
}

}  // namespace SceneLoading
}  // namespace pw
