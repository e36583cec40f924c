#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// The names and numbers of an enumeration declared with PW_ENUM.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

/// Declares, at namespace scope, a scoped enumeration whose names are known at run time.
/// Explicit values must be decimal literals: `PW_ENUM(Suit, Clubs, Hearts = 4, Spades);`
#define PW_ENUM(Name, ...)                                             \
    enum class Name;                                                   \
    [[maybe_unused]] inline const ::pw::EnumTable& EnumTableOf(Name) { \
        static const ::pw::EnumTable table(#__VA_ARGS__);              \
        return table;                                                  \
    }                                                                  \
    enum class Name { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

/// The value's name, or its number where it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace pw
