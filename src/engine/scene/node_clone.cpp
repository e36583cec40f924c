/*
 * Copies a tree in two passes, because a field may refer to a node or component that is copied
 * later. CopyTree builds loose twins and lists each source beside its copy; CloneLoose then copies
 * the fields and turns references within the tree towards the twins. Clone adopts the result last,
 * so the fields are filled before the tree can become active.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/scene/components/component_registry.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace pw {

Ref<Node> Node::Clone(Ref<Node> parent) const {
    const std::shared_ptr<Node> copy = CloneLoose();
    (parent ? *parent : Scene::Current().Stage()).Adopt(copy);
    return copy.get();
}

std::shared_ptr<Node> Node::CloneLoose() const {
    CloneMap copies;
    const std::shared_ptr<Node> root = CopyTree(copies);
    CloneMap sorted = copies;
    // Sorted by source address for the binary search, while copies keeps the tree order for the
    // loop below.
    std::ranges::sort(sorted);
    const Fields::Remap remap = [&sorted](Object* object) {
        const auto found = std::ranges::lower_bound(sorted, object, {}, &CloneMap::value_type::first);
        // An object outside the copied tree is not in the map and stays shared with the source.
        return found != sorted.end() && found->first == object ? found->second : object;
    };

    Fields from, to;
    for (const auto& [source, copy] : copies) {
        if (auto* component = dynamic_cast<Component*>(copy)) {
            from.ReadFrom(*static_cast<Component*>(const_cast<Object*>(source)));
            to.ReadFrom(*component);
            to.CopyFrom(from, remap);
        }
    }
    return root;
}

std::shared_ptr<Node> Node::CopyTree(CloneMap& copies) const {
    std::shared_ptr<Node> copy = MakeLoose(name_);
    copies.emplace_back(this, copy.get());
    copy->tag_ = tag_;
    copy->templatePath_ = templatePath_;
    copy->layer_ = layer_;
    copy->active_ = active_;
    copy->local_ = local_;
    copy->euler_ = euler_;
    if (rect_) {
        copy->rect_ = std::make_unique<RectTransform>(*copy);
        copy->rect_->placing_ = rect_->placing_;
        copy->rect_->size_ = rect_->size_;
    }
    for (const auto& component : components_) {
        const auto twin = ComponentRegistry::Make(ComponentRegistry::NameOf(*component));
        if (!twin) {
            Faults::Report("template", fmt::format("{} has an unregistered component to clone", Path()));
            continue;
        }
        // Set before Attach, which refreshes the component at once.
        twin->enabled_ = component->enabled_;
        copies.emplace_back(component.get(), &copy->Attach(twin));
    }
    for (const auto& child : children_) {
        copy->children_.push_back(child->CopyTree(copies));
        // Linked by hand, since Adopt would send notices and count tree changes for a copy that is
        // still loose.
        copy->children_.back()->parent_ = copy.get();
    }
    return copy;
}

}  // namespace pw
