#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/tween/curves/ease.h"

namespace pw {

struct XmlElement;

/// One thing about one node that clips move.
struct Channel {
    enum class Aspect { Position, Anchored, Euler, Scale, Alpha, Active, Sprite };

    std::string path;
    Aspect aspect;

    /// Whether it goes from key to key in jumps.
    bool Jumps() const { return aspect == Aspect::Active || aspect == Aspect::Sprite; }
    bool operator==(const Channel&) const = default;
};

/// The keys of one channel in one clip. Every value is held as a vector; a sprite as its number.
struct Curve {
    struct Key {
        float time;
        Vec3 value;
        Ease ease;  // of the way to this key
    };

    size_t channel = 0;
    bool jumps = false;
    std::vector<Key> keys;

    Vec3 At(float time) const;
};

/// A named movement of several nodes.
struct Clip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float seconds = 0;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Event> events;  // by time
};

/// The clips of one file, with the channels and sprites that they share; docs/motion.md has the format.
struct ClipSet {
    /// Gives the child path of the node that a Track element is about.
    using PathOfTrack = std::function<std::string(const XmlElement&)>;

    std::vector<Clip> clips;
    std::vector<Channel> channels;
    std::vector<Sprite> sprites;

    /// Adds a Clip element. Throws ContentError.
    void Read(const XmlElement& element, const PathOfTrack& pathOf);
    const Clip* Find(std::string_view name) const;
};

}  // namespace pw
