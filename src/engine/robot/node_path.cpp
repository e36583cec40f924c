/*
 * Turns paths into nodes and nodes into paths, so that what Of writes can be given back to Find.
 * Both settle which instance a template path means through NewestInstance.
 */
#include "engine/robot/node_path.h"

#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"

namespace pw::NodePath {
namespace {

Ref<Node> NewestInstance(std::string_view templatePath) {
    Ref<Node> newest;
    if (templatePath.empty()) return newest;
    Scene::Current().Stage().ForEachInTree([&](Node& node) {
        if (EqualIgnoringCase(node.TemplatePath(), templatePath) &&
            (!newest || node.InstanceId() > newest->InstanceId()))
            newest = node;
    });
    return newest;
}

/// The steps from `top`, which may be the stage, down to a node under it.
std::string StepsTo(Node& node, Node& top) {
    Node& parent = node.Parent() ? *node.Parent() : Scene::Current().Stage();
    // Of two siblings called "Item", a search by name finds one. The other is written by its index
    // instead, as "#1" if it is the second child.
    const bool nameFindsIt = parent.Find(node.Name()).Get() == &node;
    const std::string step = nameFindsIt ? node.Name() : "#" + std::to_string(node.SiblingIndex());
    return &parent == &top ? step : StepsTo(parent, top) + "/" + step;
}

}  // namespace

Ref<Node> Find(std::string_view path) {
    if (path.starts_with('/'))
        return path.size() > 1 ? Scene::Current().Stage().Find(path.substr(1)) : nullptr;
    // Without a colon the whole path is the template's, and the instance itself is the answer.
    const size_t colon = path.find(':');
    const Ref<Node> instance = NewestInstance(path.substr(0, colon));
    return instance && colon != path.npos ? instance->Find(path.substr(colon + 1)) : instance;
}

std::string Of(Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    Ref<Node> top = canvas ? canvas->Root().GetNode() : node;
    while (top && top->TemplatePath().empty()) top = top->Parent();
    // A template path would lead Find to the newest instance, so a node in an older one gets its
    // path from the stage.
    if (!top || NewestInstance(top->TemplatePath()) != top)
        return "/" + StepsTo(node, Scene::Current().Stage());
    return top.Get() == &node ? top->TemplatePath() : top->TemplatePath() + ":" + StepsTo(node, *top);
}

}  // namespace pw::NodePath
