/*
 * Turns template text into typed values and keeps the list of a component's fields. The ParseField
 * overloads report bad text through ThrowBadField, and the compound ones build on the simpler
 * ones. ReadFrom has the component list its fields as slots, which Find searches by name and
 * CopyFrom pairs by position.
 */
#include "engine/scene/components/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pw {
namespace {

constexpr std::pair<std::string_view, uint32_t> kPalette[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"ink", 0x2B2F4A},        {"muted", 0x6C7598},
    {"cream", 0xFFF8EC}, {"page", 0xF1F4FC},  {"go", 0x4CD964},         {"go-edge", 0x2FA845},
    {"video", 0xFFB02E}, {"title", 0x6E7DFF}, {"video-edge", 0xD9800F}, {"title-edge", 0x3942B8},
    {"close", 0xFF5A5F}, {"sky", 0x3FA9F5},   {"close-edge", 0xC93A45}, {"haze", 0xEAF8FF},
    {"grass", 0x8FE065}, {"rock", 0xF2B880},  {"gold", 0xFFD23F},       {"rock-shade", 0xBF7F62}};

template <int N>
void ParseVector(std::string_view text, glm::vec<N, float>& value) {
    const auto words = Words(text);
    // One word fills every part: for a Vec3, "2" gives {2, 2, 2} and "1 2 3" gives each its own,
    // but "1 2" throws.
    if (words.size() != 1 && words.size() != N) ThrowBadField(text, fmt::format("1 or {} numbers", N));
    for (int i = 0; i < N; ++i) ParseField(words[words.size() == 1 ? 0 : i], value[i]);
}

// Brings both sides of an enum comparison to one form: "Title-Edge" and "titleedge" both become
// "titleedge".
std::string Squeezed(std::string_view name) {
    std::string squeezed = LowerCased(name);
    std::erase(squeezed, '-');
    return squeezed;
}

}  // namespace

void ThrowBadField(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowBadField(text, "true or false");
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    const auto number = ParseNumber<int>(text);
    if (!number) ThrowBadField(text, "a whole number");
    value = *number;
}

void ParseField(std::string_view text, float& value) {
    const auto number = ParseNumber<float>(text);
    // Infinity and NaN are refused even if the text parses as a float.
    if (!number || !std::isfinite(*number)) ThrowBadField(text, "a number");
    value = *number;
}

void ParseField(std::string_view text, std::string& value) { value = text; }
void ParseField(std::string_view text, Vec2& value) { ParseVector(text, value); }
void ParseField(std::string_view text, Vec3& value) { ParseVector(text, value); }
void ParseField(std::string_view text, Vec4& value) { ParseVector(text, value); }

void ParseField(std::string_view text, Rect& value) {
    Vec4 numbers;
    // The single-number form works here as well: "5" sets x, y, width and height to 5.
    ParseVector(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseField(std::string_view text, Color& value) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) ThrowBadField(text, "a colour");
    const auto named =
        std::ranges::find_if(kPalette, [&](const auto& entry) { return entry.first == words[0]; });
    // The palette is tried first and its names must match exactly, case included. Any other word
    // goes to FromHexText.
    const auto color =
        named != std::end(kPalette) ? Color::FromHex(named->second) : Color::FromHexText(words[0]);
    if (!color) ThrowBadField(text, "a colour");
    value = *color;
    // A second word replaces the alpha, even one given in the hex text: "black 0.5" is black with
    // an alpha of 0.5.
    if (words.size() == 2) ParseField(words[1], value.a);
}

int detail::ParseEnumField(std::string_view text, const EnumTable& table) {
    std::string names;
    for (const auto& entry : table.Entries()) {
        if (Squeezed(entry.name) == Squeezed(text)) return entry.value;
        // Gathers the names passed over so far; they are used only if no entry matches, to list
        // the choices in the error.
        names += fmt::format(" {}", entry.name);
    }
    ThrowBadField(text, "one of" + names);
}

// The slots point into the component itself, so they are valid only while it lives. Clearing first
// lets one Fields serve several components in turn.
void Fields::ReadFrom(Component& component) {
    slots_.clear();
    component.Describe(*this);
}

// The result points into slots_, so the next ReadFrom invalidates it. If a name is listed twice,
// the first one wins.
const Fields::Slot* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? nullptr : &*found;
}

// Slots are matched by index and each copy casts the source to its own type, so both lists must
// come from the same component class, with the same fields in the same order. A shorter source
// makes at() throw.
void Fields::CopyFrom(const Fields& source, const Remap& remap) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].copy(slots_[i].value, source.slots_.at(i).value, remap);
}

}  // namespace pw
