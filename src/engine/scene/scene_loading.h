#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime/callback.h"

namespace pw {

/// How a scene came in: it always takes the place of the one before.
enum class LoadSceneMode { Single };

/// A scene being loaded in the background. Between frames it reads the templates that the scene uses and
/// decodes their sprites, a few milliseconds at a time; its last step replaces the scene.
class SceneLoad {
public:
    explicit SceneLoad(const std::string& templatePath);

    /// Also where the scene could not be loaded, which is a fault.
    bool Done() const { return steps_.empty(); }

    /// The share of its steps that are done.
    float Progress() const { return 1 - static_cast<float>(steps_.size()) / static_cast<float>(stepCount_); }

    /// Does one frame's share of the work.
    void Advance();

private:
    std::deque<std::function<void()>> steps_;
    size_t stepCount_;
};

/// Changes of scene that listeners hear about. Main thread only.
namespace SceneLoading {

/// Sent with the template's path, after the new scene's creation hooks.
Signal<const std::string&, LoadSceneMode>& Loaded();

/// See Scene::Load.
bool LoadNow(const std::string& templatePath);

/// Loads go on whether or not their handles are kept, and end in the order they were started.
std::shared_ptr<const SceneLoad> LoadInBackground(const std::string& templatePath);

/// The engine calls it at the start of a frame.
void Update();

}  // namespace SceneLoading
}  // namespace pw
