#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/decimal.h"

namespace pw {

/// Text that is not JSON, or a value of another type than the one asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonStyle {
    bool indented = false;
    bool omitNulls = false;  // leaves out the members whose value is null
};

/// A JSON value. Numbers keep their digits, so no amount passes through a float; members keep their order.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    static constexpr size_t kMaxBytes = 16 << 20;
    static constexpr size_t kMaxValues = 1 << 20;
    static constexpr size_t kMaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);  // what is not finite becomes null
    Json(double value);
    Json(Decimal value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    /// Throws JsonError on anything but one whole value within the bounds above.
    static Json Parse(std::string_view text);
    std::string Dump(JsonStyle style = {}) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // These throw JsonError on another type. A text that spells a number serves as that number.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    Decimal AsDecimal() const;

    /// A text as it is, a number's digits, or the empty text for null.
    const std::string& AsText() const;

    /// An array's items.
    const std::vector<Json>& Items() const;
    void Add(Json item);

    /// An object's member names, and their values in the same order.
    const std::vector<std::string>& Names() const;
    const std::vector<Json>& Values() const;

    /// The member, or null where there is none or this is no object.
    const Json* Find(std::string_view name) const;

    /// The member; throws JsonError where there is none.
    const Json& At(std::string_view name) const;

    /// Adds or replaces a member.
    Json& Set(std::string_view name, Json value);

    bool operator==(const Json&) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& value);

private:
    friend class JsonBuilder;
    friend class JsonWriter;

    void Expect(Kind kind) const;
    const std::string& Digits() const;

    Kind kind_ = Kind::Null;
    std::string text_;  // a text, or how a number or a flag is written
    std::vector<std::string> names_;
    std::vector<Json> children_;
};

}  // namespace pw
