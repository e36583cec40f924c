#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"

namespace pw {

PW_ENUM(LoadedKind, Template, Sound, Text, Texture, Sprite, Font, Data, Shader, Mesh);
/// Internal: made by the engine for itself, and out of the game's reach.
PW_ENUM(HideFlags, None, Internal);

/// Something that this run holds in memory.
struct LoadedObject {
    LoadedKind kind = LoadedKind::Data;
    std::string name;
    int64_t bytes = 0;
    HideFlags hideFlags = HideFlags::None;
    int renderQueue = 0;    // of a shader: lower is drawn earlier
    bool supported = true;  // of a shader: the renderer compiled and linked it
};

/// What is loaded, for the developer tools. Main thread only.
namespace LoadedObjects {

/// Lists the object to the end of the run.
void Note(LoadedObject object);
/// Lists it while `owner` lives. `measure` gives a size that changes, and is only called meanwhile.
void Note(std::weak_ptr<const void> owner, LoadedObject object, std::function<int64_t()> measure = {});

/// In the order of loading.
std::vector<LoadedObject> List();

}  // namespace LoadedObjects
}  // namespace pw
