/*
 * Reads XML with pugixml and copies it into XmlElement trees that own their text and know their
 * line. Parse does the work, and Load feeds it from Content. The element's own methods look up and
 * check attributes, and Fail puts the place in front of the message.
 */
#include "engine/content/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/content/content.h"

namespace pw {
namespace {

// Documents also come from downloaded bundles, and everything that walks them recurses.
constexpr int kDeepestNesting = 64;

/// Turns a parsed document into elements, counting lines as it goes.
struct Converter {
    std::string_view text, fileName;
    size_t counted = 0;
    ptrdiff_t line = 1;

    std::string PlaceOf(ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(offset), counted, text.size());
        line += std::count(text.begin() + std::exchange(counted, end), text.begin() + end, '\n');
        return fmt::format("{}:{}", fileName, line);
    }

    XmlElement Convert(pugi::xml_node source, int depth) {
        XmlElement element{.name = source.name(), .place = PlaceOf(source.offset_debug())};
        // By default pugixml drops comments and blank text, so what fails here is real text or
        // CDATA.
        if (source.type() != pugi::node_element) element.Fail("text between elements");
        // The root has depth 0, so 65 levels pass. The check comes before the descent into the
        // children.
        if (depth > kDeepestNesting) element.Fail("nested too deeply");
        for (const pugi::xml_attribute attribute : source.attributes())
            element.attributes.push_back({attribute.name(), attribute.value()});
        for (const pugi::xml_node child : source.children())
            element.children.push_back(Convert(child, depth + 1));
        return element;
    }
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    Converter converter{text, fileName};
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ContentError(fmt::format("{}: {}", converter.PlaceOf(result.offset), result.description()));
    return converter.Convert(document.document_element(), 0);
}

XmlElement XmlElement::Load(std::string_view contentPath) {
    const auto text = Content::Read(contentPath);
    if (!text) throw ContentError(fmt::format("{}: no such file", contentPath));
    // Messages show the file's own spelling, whatever case the caller used.
    return Parse(*text, Content::Spelling(contentPath));
}

// Gives the first of any duplicates. The view points into this element and must not outlive it.
std::optional<std::string_view> XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    return found->value;
}

void XmlElement::AllowOnly(std::string_view names) const {
    const auto allowed = Words(names);
    for (const Attribute& attribute : attributes)
        if (std::ranges::count(allowed, attribute.name) == 0)
            Fail(fmt::format("{} has no attribute {}", name, attribute.name));
}

void XmlElement::Fail(std::string_view why) const { throw ContentError(fmt::format("{}: {}", place, why)); }

// Failures nest: a bad template reached through `use` reads like "a.xml:3: use: b.xml:7: ...".
void XmlElement::Attempt(std::string_view subject, const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        Fail(fmt::format("{}: {}", subject, error.what()));
    }
}

}  // namespace pw
