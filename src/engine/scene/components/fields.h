#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"

namespace pw {

// How a template's text becomes a value. Overload ParseField beside any other type that fields should
// hold; it throws when the text is no such value.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
void ParseField(std::string_view text, Vec2& value);  // "x y", or one number for all
void ParseField(std::string_view text, Vec3& value);
void ParseField(std::string_view text, Vec4& value);
void ParseField(std::string_view text, Rect& value);   // "x y width height"
void ParseField(std::string_view text, Color& value);  // "#RRGGBB", "#RRGGBBAA" or a name of the palette

[[noreturn]] void ThrowBadField(std::string_view text, std::string_view expected);

namespace detail {
int ParseEnumField(std::string_view text, const EnumTable& table);
}

/// A value's name, in any letter case and with or without hyphens.
template <NamedEnum E>
void ParseField(std::string_view text, E& value) {
    value = static_cast<E>(detail::ParseEnumField(text, EnumTableOf(value)));
}

/// The fields of one component, as its Describe lists them: `fields("speed", speed_);`
/// A Ref is written as a child path from the component's node, a vector as values between commas.
class Fields {
public:
    using Remap = std::function<Object*(Object*)>;

    template <class T>
    void operator()(std::string_view name, T& value) {
        slots_.push_back(
            {name, &value, IsReference(static_cast<T*>(nullptr)),
             [](void* to, std::string_view text, Node& node) { Parse(text, *static_cast<T*>(to), node); },
             [](void* to, const void* from, const Remap& remap) {
                 Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
             }});
    }

    struct Slot {
        std::string_view name;
        void* value;
        bool isReference;
        void (*parse)(void* to, std::string_view text, Node& node);
        void (*copy)(void* to, const void* from, const Remap& remap);
    };

    /// Forgets the fields listed so far and lists those of the component.
    void ReadFrom(Component& component);
    const Slot* Find(std::string_view name) const;
    void CopyFrom(const Fields& source, const Remap& remap) const;

private:
    static constexpr bool IsReference(const void*) { return false; }
    template <class T>
    static constexpr bool IsReference(const Ref<T>*) {
        return true;
    }
    template <class T>
    static constexpr bool IsReference(const std::vector<Ref<T>>*) {
        return true;
    }

    template <class T>
    static void Parse(std::string_view text, T& value, Node&) {
        ParseField(text, value);
    }
    template <class T>
    static void Parse(std::string_view path, Ref<T>& value, Node& node) {
        const Ref<Node> target = node.Find(path);
        if (!target) ThrowBadField(path, "a path that exists");
        if constexpr (std::is_same_v<T, Node>)
            value = target;
        else
            value = target->Get<T>();
        if (!value) ThrowBadField(path, "a node with the component that the field needs");
    }
    template <class T>
    static void Parse(std::string_view text, std::vector<T>& values, Node& node) {
        values.clear();
        if (Trimmed(text).empty()) return;
        for (const std::string_view item : Split(text, ','))
            Parse(Trimmed(item), values.emplace_back(), node);
    }

    template <class T>
    static void Copy(T& to, const T& from, const Remap&) {
        to = from;
    }
    template <class T>
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        to = static_cast<T*>(remap(from.Get()));
    }
    template <class T>
    static void Copy(std::vector<Ref<T>>& to, const std::vector<Ref<T>>& from, const Remap& remap) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], remap);
    }

    std::vector<Slot> slots_;
};

}  // namespace pw
