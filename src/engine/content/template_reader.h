#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/content/xml.h"

namespace pw {

/// Builds the prototype of one template from its document. Throws ContentError.
class TemplateReader {
public:
    using Lookup = std::function<const Node&(std::string_view path)>;

    explicit TemplateReader(Lookup prototypeOf) : prototypeOf_(std::move(prototypeOf)) {}

    std::shared_ptr<Node> Read(const XmlElement& root, const std::string& path);

private:
    /// A reference may point ahead, so it is set when the whole tree stands.
    struct Reference {
        const XmlElement* element;
        const XmlElement::Attribute* attribute;
        Ref<Component> component;
    };

    std::shared_ptr<Node> NewNode(const XmlElement& element, Node* parent);
    void Fill(Node& node, const XmlElement& element);
    void Edit(Node& owner, const XmlElement& element);
    void SetComponent(Node& owner, const XmlElement& element);
    void Count(Node& tree, const XmlElement& element);

    Lookup prototypeOf_;
    std::vector<Reference> references_;
    int nodes_ = 0;
};

}  // namespace pw
