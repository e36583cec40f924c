/*
 * Turns a parsed template into a tree of nodes. Read makes the root, and Fill then works through
 * the elements in document order, calling itself for nested nodes and handing the rest to Edit and
 * SetComponent. Plain fields are set on the spot; reference fields wait in references_ until the
 * tree is complete. Neither references_ nor nodes_ is reset, so a reader serves one template, and
 * the document must outlive the call because the waiting references point into it.
 */
#include "engine/content/template_reader.h"

#include <fmt/format.h>

#include "engine/scene/components/component_registry.h"
#include "engine/scene/layers.h"

namespace pw {
namespace {

// Templates that use each other many times over could otherwise fill the memory.
constexpr int kMostNodes = 20000;

constexpr std::string_view kPlaceAttributes =
    "name active layer tag index position euler scale anchor pivot at size inset";

/// Reads "top-left", "stretch", "stretch-x top" and the like, or two or four fractions.
Vec4 ParseAnchors(std::string_view text) {
    // Minimum x and y, then maximum x and y. Starting from the centre, a word changes only the
    // axis it names: "top" gives (0.5, 1, 0.5, 1) and "stretch-x top" gives (0, 1, 1, 1).
    Vec4 anchors(0.5f);
    const auto words = Words(text);
    if (!words.empty() && ParseNumber<float>(words.front())) {
        if (words.size() != 2) return ParseField(text, anchors), anchors;
        // Two fractions are one point used for both corners: "0.5 1" gives (0.5, 1, 0.5, 1).
        Vec2 point;
        ParseField(text, point);
        return {point, point};
    }
    const auto span = [&anchors](int axis, float min, float max) {
        anchors[axis] = min, anchors[axis + 2] = max;
    };
    for (const std::string_view word : words) {
        if (word == "stretch" || word == "stretch-x") span(0, 0, 1);
        if (word == "stretch" || word == "stretch-y") span(1, 0, 1);
        // Without this, "stretch-x" would be split at the hyphen and rejected as an unknown side.
        if (word == "stretch" || word == "stretch-x" || word == "stretch-y") continue;
        for (const std::string_view side : Split(word, '-')) {
            if (side == "left" || side == "right")
                span(0, side == "right", side == "right");
            else if (side == "bottom" || side == "top")
                span(1, side == "top", side == "top");
            else if (side != "center")
                ThrowBadField(text, "an anchor");
        }
    }
    return anchors;
}

Vec4 AnchorsOf(const XmlElement& element, std::string_view attribute) {
    Vec4 anchors;
    element.Attempt(attribute, [&] { anchors = ParseAnchors(*element.Find(attribute)); });
    return anchors;
}

// The order counts: a new anchor clears the size of stretched axes, `size` may then set it again,
// and `inset` goes last because it reads the anchors and offsets that the others leave.
void SetRect(Node& node, const XmlElement& element) {
    if (element.Find("anchor")) {
        const Vec4 anchors = AnchorsOf(element, "anchor");
        const Vec2 min(anchors.x, anchors.y), max(anchors.z, anchors.w);
        node.Rect().SetAnchors(min, max);
        // Keeps the size only on axes whose anchors coincide: with "stretch-x top" a size delta of
        // (100, 40) becomes (0, 40).
        node.Rect().SetSizeDelta(glm::mix(Vec2(0), node.Rect().SizeDelta(), glm::equal(min, max)));
    }
    if (element.Find("pivot")) node.Rect().SetPivot(Vec2(AnchorsOf(element, "pivot")));
    if (element.Find("size")) node.Rect().SetSizeDelta(element.Get("size", Vec2()));
    if (element.Find("at")) node.Rect().SetAnchoredPosition(element.Get("at", Vec2()));
    if (element.Find("inset")) {
        RectTransform& rect = node.Rect();
        const Vec4 inset = element.Get("inset", Vec4());
        const glm::bvec2 stretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
        if (!glm::any(stretched)) element.Fail("inset needs a stretched anchor");
        // Inset reads left, top, right, bottom: "10 20 30 40" makes the offsets (10, 40) and (-30,
        // -20). An axis that is not stretched keeps its own.
        rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(inset.x, inset.w), stretched),
                        glm::mix(rect.OffsetMax(), -Vec2(inset.z, inset.y), stretched));
    }
}

// What the element leaves out keeps its present value, which matters for clones and edited nodes
// that already carry settings.
void SetAttributes(Node& node, const XmlElement& element) {
    node.SetName(element.Get("name", node.Name()));
    node.SetTag(element.Get("tag", node.Tag()));
    node.SetActive(element.Get("active", node.Active()));
    if (element.Find("layer")) {
        const int layer = element.Get("layer", 0);
        if (!IsLayer(layer)) element.Fail("layers go from 0 to 31");
        node.SetLayerOfTree(layer);
    }
    if (element.Find("index")) node.SetSiblingIndex(element.Get("index", 0));
    SetRect(node, element);
    if (element.Find("position")) node.SetLocalPosition(element.Get("position", Vec3()));
    node.SetLocalEuler(element.Get("euler", node.LocalEuler()));
    node.SetLocalScale(element.Get("scale", node.LocalScale()));
}

Node& Target(Node& owner, const XmlElement& element, std::string_view attribute) {
    const std::string_view path = element.Find(attribute).value_or("");
    const Ref<Node> target = owner.Find(path);
    if (!target) element.Fail(fmt::format("{} has no child {}", owner.Name(), path));
    return *target;
}

Component* ComponentNamed(const Node& node, std::string_view name) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (ComponentRegistry::NameOf(node.ComponentAt(i)) == name) return &node.ComponentAt(i);
    return nullptr;
}

void SetField(const Fields::Slot& slot, Component& component, const XmlElement& element,
              std::string_view text) {
    element.Attempt(slot.name, [&] { slot.parse(slot.value, text, component.GetNode()); });
}

}  // namespace

std::shared_ptr<Node> TemplateReader::Read(const XmlElement& root, const std::string& path) {
    if (root.name != "Node") root.Fail("a template starts with a Node");
    const std::shared_ptr<Node> node = NewNode(root, nullptr);
    // For "UI/Home" this gives "Home"; without a slash, npos + 1 wraps to 0 and the whole path
    // stays. Fill comes later, so a `name` attribute wins.
    node->SetName(path.substr(path.rfind('/') + 1));
    node->templatePath_ = path;
    Fill(*node, root);

    Fields fields;
    for (const auto& [element, attribute, component] : references_) {
        // A later element may have removed the component, or the node under it, after the field
        // was noted.
        if (!component) continue;
        fields.ReadFrom(*component);
        SetField(*fields.Find(attribute->name), *component, *element, attribute->value);
    }
    return node;
}

std::shared_ptr<Node> TemplateReader::NewNode(const XmlElement& element, Node* parent) {
    element.AllowOnly(fmt::format("use {}", kPlaceAttributes));
    std::shared_ptr<Node> node;
    if (const auto used = element.Find("use")) {
        element.Attempt("use", [&] { node = prototypeOf_(*used).CloneLoose(); });
        node->templatePath_.clear();
    } else {
        node = Node::MakeLoose("Node");
        if (parent && parent->HasRect() && !element.Find("position")) node->Rect();
    }
    Count(*node, element);
    if (parent) {
        // Layer 0 counts as not set and takes the parent's. An explicit layer="0" still holds, as
        // Fill applies it afterwards.
        if (node->Layer() == 0) node->SetLayerOfTree(parent->Layer());
        parent->Adopt(node);
    }
    return node;
}

// A clone counts with all its nodes, and removed ones are not taken off again.
void TemplateReader::Count(Node& tree, const XmlElement& element) {
    tree.ForEachInTree([this](Node&) { ++nodes_; });
    if (nodes_ > kMostNodes) element.Fail("too many nodes");
}

void TemplateReader::Fill(Node& node, const XmlElement& element) {
    // Comes before the children, because NewNode looks at this node's layer and rect when it makes
    // them.
    SetAttributes(node, element);
    for (const XmlElement& child : element.children) {
        if (child.name == "Node")
            Fill(*NewNode(child, &node), child);
        else if (child.name == "Edit")
            Edit(node, child);
        else
            SetComponent(node, child);
    }
}

// Changes a node that already stands, from a used template or an earlier element; nodes further
// down the document do not exist yet.
void TemplateReader::Edit(Node& owner, const XmlElement& element) {
    element.AllowOnly(fmt::format("path remove {}", kPlaceAttributes));
    Node& target = Target(owner, element, "path");
    if (&target == &owner || !target.IsWithin(owner)) element.Fail("Edit needs the path of a descendant");
    if (element.Get("remove", false))
        target.DestroyNow();
    else
        Fill(target, element);
}

void TemplateReader::SetComponent(Node& owner, const XmlElement& element) {
    if (!element.children.empty()) element.Fail("a component holds no elements");
    Node& node = Target(owner, element, "on");
    // An element changes the component of its name if there is one and adds it if not; `another`
    // forces a new one. Together with `remove` it fails, as there is then nothing to remove.
    Component* component = element.Get("another", false) ? nullptr : ComponentNamed(node, element.name);
    if (element.Get("remove", false)) {
        if (!component) element.Fail(fmt::format("{} has no {} to remove", node.Name(), element.name));
        return node.RemoveComponent(*component);
    }
    if (!component) {
        const auto made = ComponentRegistry::Make(element.name);
        if (!made) element.Fail("unknown component " + element.name);
        component = &node.Attach(made);
    }
    component->SetEnabled(element.Get("enabled", component->Enabled()));

    Fields fields;
    fields.ReadFrom(*component);
    for (const XmlElement::Attribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        if (name == "on" || name == "another" || name == "remove" || name == "enabled") continue;
        const Fields::Slot* slot = fields.Find(name);
        if (!slot) element.Fail(fmt::format("{} has no field {}", element.name, name));
        if (slot->isReference)
            references_.push_back({&element, &attribute, component});
        else
            SetField(*slot, *component, element, attribute.value);
    }
}

}  // namespace pw
