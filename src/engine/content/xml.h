#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/components/fields.h"

namespace pw {

/// A mistake in a content file; its text starts with file and line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One element of a content document, with where it stands.
struct XmlElement {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string place;  // "file:line"

    /// The root of a document. Throws ContentError.
    static XmlElement Parse(std::string_view text, std::string_view fileName);

    /// The root of a content file. Throws ContentError.
    static XmlElement Load(std::string_view contentPath);

    std::optional<std::string_view> Find(std::string_view attribute) const;

    /// The attribute read as a template field would be; a bad value fails.
    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        if (const auto text = Find(attribute)) Attempt(attribute, [&] { ParseField(*text, fallback); });
        return fallback;
    }

    /// Fails on an attribute that is not among the space-separated names.
    void AllowOnly(std::string_view names) const;

    [[noreturn]] void Fail(std::string_view why) const;

    /// Runs `work`, and turns what it throws into a failure of this element.
    void Attempt(std::string_view subject, const std::function<void()>& work) const;
};

}  // namespace pw
