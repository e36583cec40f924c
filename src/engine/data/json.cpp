/*
 * Holds a JSON value and gives checked access to it. A scalar is kept as text, and numbers are
 * converted when they are read, so no digits are lost on the way. An object keeps names_ and
 * children_ side by side, while an array uses children_ alone. Accessors throw JsonError where the
 * kind or the value does not suit.
 */
#include "engine/data/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/base/strings.h"

namespace pw {
namespace {

const char* NameOf(Json::Kind kind) {
    // Indexed by the value of Kind, so the names must follow the order in which the kinds are
    // declared.
    constexpr const char* kNames[] = {"null", "true or false", "a number", "a text", "an array", "an object"};
    return kNames[static_cast<int>(kind)];
}

template <class T>
T Required(const std::optional<T>& number, const char* what) {
    if (!number) throw JsonError(fmt::format("a value is not {}", what));
    return *number;
}

/// "5.0" and "5e2" are whole too.
template <class Integer>
std::optional<Integer> ParseWhole(std::string_view digits) {
    const auto value = Decimal::Parse(digits);
    // ToString drops the exponent and trailing zeros, so "5e2" becomes "500" and "5.0" becomes
    // "5", while "5.5" keeps its point. Decimal's range covers all of int64_t.
    return value ? ParseNumber<Integer>(value->ToString()) : std::nullopt;
}

template <class Real>
std::optional<Real> ParseFinite(std::string_view digits) {
    const auto value = ParseNumber<Real>(Trimmed(digits));
    // Infinity and NaN are refused, whichever way the text spelled them.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

Json::Json(bool value) : kind_(Kind::Bool), text_(value ? "true" : "false") {}
Json::Json(int value) : kind_(Kind::Number), text_(std::to_string(value)) {}
Json::Json(int64_t value) : kind_(Kind::Number), text_(std::to_string(value)) {}
Json::Json(Decimal value) : kind_(Kind::Number), text_(value.ToString()) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
// Without this overload a string literal would turn into a bool, a conversion C++ prefers to
// building a string.
Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(float value) {
    // JSON has no infinity or NaN, so the value stays as default construction made it.
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    // Written from the float itself, 0.1f gives "0.1"; widened to a double first it would show
    // digits the float never meant.
    text_ = fmt::to_string(value);
}

Json::Json(double value) {
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    text_ = fmt::to_string(value);
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.children_ = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object;
    object.kind_ = Kind::Object;
    // Goes through Set, so of a name listed twice the later value stays, at the earlier place.
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

void Json::Expect(Kind kind) const {
    if (kind_ != kind) throw JsonError(fmt::format("expected {} but found {}", NameOf(kind), NameOf(kind_)));
}

const std::string& Json::Digits() const {
    // A text is accepted as well, so the text "12" can be read as a number.
    if (!IsText()) Expect(Kind::Number);
    return text_;
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return text_ == "true";
}

int Json::AsInt() const { return Required(ParseWhole<int>(Digits()), "a 32-bit integer"); }
int64_t Json::AsInt64() const { return Required(ParseWhole<int64_t>(Digits()), "a 64-bit integer"); }
float Json::AsFloat() const { return Required(ParseFinite<float>(Digits()), "a float"); }
double Json::AsDouble() const { return Required(ParseFinite<double>(Digits()), "a double"); }
Decimal Json::AsDecimal() const { return Required(Decimal::Parse(Digits()), "a decimal"); }

const std::string& Json::AsText() const {
    // Numbers give their digits as stored, and null is let through too; the other kinds throw.
    if (!IsNumber() && !IsNull()) Expect(Kind::Text);
    return text_;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return children_;
}

void Json::Add(Json item) {
    // An object is refused, since a child without a name would break the pairing with names_.
    Expect(Kind::Array);
    children_.push_back(std::move(item));
}

const std::vector<std::string>& Json::Names() const {
    Expect(Kind::Object);
    return names_;
}

const std::vector<Json>& Json::Values() const {
    // In the order of Names: the value at an index belongs to the name at the same index.
    Expect(Kind::Object);
    return children_;
}

// Gives null on other kinds as well, as they have no names, where At throws. The pointer leads
// into children_, so adding a member may invalidate it.
const Json* Json::Find(std::string_view name) const {
    // Of a name that was written twice, the last counts.
    for (size_t i = names_.size(); i-- > 0;)
        if (names_[i] == name) return &children_[i];
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    Expect(Kind::Object);
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

Json& Json::Set(std::string_view name, Json value) {
    Expect(Kind::Object);
    if (const Json* member = Find(name)) {
        // The distance from the first child is the member's index, and a replaced value keeps its
        // place. A new name goes to the end of both lists, which must grow together.
        children_[member - children_.data()] = std::move(value);
    } else {
        names_.emplace_back(name);
        children_.push_back(std::move(value));
    }
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const Json& value) { return stream << value.Dump(); }

bool Json::operator==(const Json& other) const {
    // Compares text and order, not meaning: the numbers "5" and "5.0" differ, and so do objects
    // with the same members in another order.
    return kind_ == other.kind_ && text_ == other.text_ && names_ == other.names_ &&
           children_ == other.children_;
}

}  // namespace pw
