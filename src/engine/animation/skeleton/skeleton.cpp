/*
 * Loads a skeleton file into a tree of bones and a set of clips. The children of the root are read
 * in file order: bones record their paths by name as they are read, and clips look those paths up
 * to find what their tracks move.
 */
#include "engine/animation/skeleton/skeleton.h"

#include <fmt/format.h>

#include <map>

#include "engine/content/xml.h"

namespace pw {
namespace {

using BonePaths = std::map<std::string, std::string>;

Skeleton::Bone ReadBone(const XmlElement& element, const std::string& parentPath, BonePaths& paths) {
    if (element.name != "Bone") element.Fail("expected Bone");
    element.AllowOnly("name sprite color at size pivot scale angle alpha active");
    const Sprite sprite = element.Get("sprite", Sprite());
    Skeleton::Bone bone{.name = element.Get<std::string>("name", ""),
                        .sprite = sprite,
                        .color = element.Get("color", Color()),
                        .at = element.Get("at", Vec2(0)),
                        .size = element.Get("size", sprite ? sprite.Size() : Vec2(0)),
                        .pivot = element.Get("pivot", Vec2(0.5f)),
                        .scale = element.Get("scale", Vec2(1)),
                        .angle = element.Get("angle", 0.f),
                        .alpha = element.Get("alpha", 1.f),
                        .active = element.Get("active", true)};

    const std::string path = parentPath + bone.name;
    // Names must be unique in the whole file, not just among siblings, because a track gives only
    // the bone's name. A hand in an arm in a body is listed under "hand" with the path
    // "body/arm/hand".
    if (bone.name.empty() || !paths.emplace(bone.name, path).second)
        element.Fail("a bone needs a name of its own");
    for (const XmlElement& child : element.children)
        bone.children.push_back(ReadBone(child, path + "/", paths));
    return bone;
}

}  // namespace

std::shared_ptr<const Skeleton> Skeleton::Load(std::string_view path) {
    const XmlElement root = XmlElement::Load(fmt::format("skeletons/{}.xml", path));
    root.AllowOnly("fade");
    const auto skeleton = std::make_shared<Skeleton>();
    skeleton->fadeSeconds = root.Get("fade", 0.f);

    BonePaths paths;
    // Knows only the bones read so far, so a clip must stand below the bones that it moves. The
    // map is held by reference and keeps filling during the loop.
    const auto pathOf = [&paths](const XmlElement& track) {
        const auto found = paths.find(track.Get<std::string>("of", ""));
        if (found == paths.end()) track.Fail("'of' names no bone above");
        return found->second;
    };
    for (const XmlElement& child : root.children) {
        if (child.name == "Clip")
            skeleton->set.Read(child, pathOf);
        else
            skeleton->bones.push_back(ReadBone(child, "", paths));
    }
    return skeleton;
}

void ParseField(std::string_view path, std::shared_ptr<const Skeleton>& skeleton) {
    skeleton = Skeleton::Load(path);
}

}  // namespace pw
