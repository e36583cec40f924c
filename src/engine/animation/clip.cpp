/*
 * Reads clips from XML and works out the value of a curve at a moment. ClipSet::Read makes a clip
 * from its Track and Event children; a track yields one curve for each attribute it gives, its
 * values turned into vectors. Curves name their channel, and sprite keys their sprite, by an index
 * into lists that the whole set shares, so those lists may grow but must not be reordered. The
 * time order of keys and events is checked here, and Curve::At and Playhead rely on it.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/content/xml.h"

namespace pw {
namespace {

using Aspect = Channel::Aspect;

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}

// Gives the place of an equal item, adding it at the end when there is none, so tracks of several
// clips with the same path and aspect share one channel.
template <class T>
size_t IndexIn(std::vector<T>& list, const T& item) {
    const size_t index = std::find(list.begin(), list.end(), item) - list.begin();
    if (index == list.size()) list.push_back(item);
    return index;
}

/// An attribute of a Track, and how its values are written.
struct Keyed {
    std::string_view attribute;
    Aspect aspect;
    Vec3 (*parse)(std::string_view, ClipSet&);
};

Vec3 ParseVector(std::string_view text, ClipSet&) { return Parsed<Vec3>(text); }

// Two numbers leave the depth at 1, so "2 3" becomes (2, 3, 1).
Vec3 ParseScale(std::string_view text, ClipSet&) {
    return Words(text).size() == 2 ? Vec3(Parsed<Vec2>(text), 1) : Parsed<Vec3>(text);
}

// Curves are added in the order of these rows. "euler" and "angle" share a channel, so when one
// track gives both, the curve of the angle comes later and overwrites the other in Rig::Add.
constexpr Keyed kKeyed[] = {
    {"position", Aspect::Position, ParseVector},
    {"at", Aspect::Anchored, [](std::string_view text, ClipSet&) { return Vec3(Parsed<Vec2>(text), 0); }},
    {"euler", Aspect::Euler, ParseVector},
    {"angle", Aspect::Euler, [](std::string_view text, ClipSet&) { return Vec3(0, 0, Parsed<float>(text)); }},
    {"scale", Aspect::Scale, ParseScale},
    {"alpha", Aspect::Alpha, [](std::string_view text, ClipSet&) { return Vec3(Parsed<float>(text)); }},
    {"active", Aspect::Active,
     [](std::string_view text, ClipSet&) { return Vec3(Parsed<bool>(text) ? 1 : 0); }},
    {"sprite", Aspect::Sprite,
     [](std::string_view text, ClipSet& set) { return Vec3(IndexIn(set.sprites, Parsed<Sprite>(text))); }},
};

/// "time: value" or "time: value Ease".
Curve::Key ReadKey(std::string_view text, const Keyed& keyed, Ease ease, ClipSet& set) {
    const size_t colon = text.find(':');
    if (colon == text.npos) ThrowBadField(text, "a key such as \"0.5: 10 20\"");
    std::string_view value = Trimmed(text.substr(colon + 1));
    // Only a last word after a space can be an ease. In "0: 10 20 OutBack" it is taken off; in "0:
    // 10 20" the 20 names no ease, so the value stays whole and the track's ease holds.
    const size_t space = value.rfind(' ');
    if (const auto named = space != value.npos ? ParseEnum<Ease>(value.substr(space + 1)) : std::nullopt) {
        ease = *named;
        value = Trimmed(value.substr(0, space));
    }
    return {Parsed<float>(Trimmed(text.substr(0, colon))), keyed.parse(value, set), ease};
}

std::vector<Curve::Key> ReadKeys(std::string_view text, const Keyed& keyed, Ease ease, ClipSet& set) {
    std::vector<Curve::Key> keys;
    for (const std::string_view piece : Split(text, ';')) {
        const Curve::Key key = ReadKey(piece, keyed, ease, set);
        // The first key may not come before 0. Equal times pass, and make a jump at that moment.
        if (key.time < (keys.empty() ? 0 : keys.back().time))
            ThrowBadField(piece, "keys in the order of their times");
        keys.push_back(key);
    }
    return keys;
}

void ReadTrack(const XmlElement& element, const std::string& path, ClipSet& set, Clip& clip) {
    element.AllowOnly("of ease position at euler angle scale alpha active sprite");
    const Ease ease = element.Get("ease", Ease::Linear);
    for (const Keyed& keyed : kKeyed) {
        const auto text = element.Find(keyed.attribute);
        if (!text) continue;
        const Channel channel{path, keyed.aspect};
        Curve& curve = clip.curves.emplace_back(Curve{IndexIn(set.channels, channel), channel.Jumps()});
        element.Attempt(keyed.attribute, [&] { curve.keys = ReadKeys(*text, keyed, ease, set); });
        clip.seconds = std::max(clip.seconds, curve.keys.back().time);
    }
}

void ReadEvent(const XmlElement& element, Clip& clip) {
    element.AllowOnly("time name");
    const Clip::Event event{element.Get("time", 0.f), element.Get<std::string>("name", "")};
    if (event.name.empty()) element.Fail("an event needs a name");
    if (event.time < (clip.events.empty() ? 0 : clip.events.back().time))
        element.Fail("events are out of order");
    clip.events.push_back(event);
    clip.seconds = std::max(clip.seconds, event.time);
}

}  // namespace

Vec3 Curve::At(float time) const {
    // Finds the first key later than `time`. With linear keys 0: 10 and 1: 20, time 0.25 gives 10
    // + 10 * 0.25 = 12.5. Before the first key its value holds, and after the last key the last
    // value. The divisor is above 0 even among keys with equal times, since `next` is later than
    // `time` and `last` is not.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || jumps) return last.value;
    return last.value +
           (next->value - last.value) * ApplyEase(next->ease, (time - last.time) / (next->time - last.time));
}

void ClipSet::Read(const XmlElement& element, const PathOfTrack& pathOf) {
    element.AllowOnly("name seconds loop");
    Clip clip{element.Get<std::string>("name", ""), element.Get("seconds", 0.f), element.Get("loop", false)};
    if (clip.name.empty() || Find(clip.name)) element.Fail("a clip needs a name of its own");
    for (const XmlElement& child : element.children) {
        if (child.name == "Track")
            ReadTrack(child, pathOf(child), *this, clip);
        else if (child.name == "Event")
            ReadEvent(child, clip);
        else
            child.Fail("expected Track or Event");
    }
    clips.push_back(std::move(clip));
}

// The pointer lasts until the next Read, which may move the clips to new memory.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found =
        std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace pw
