#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/maths/color.h"
#include "engine/base/named_enum.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"

/// Lists the members of a plain struct that are read and written as JSON, under their own names:
///
///     struct Tier {
///         int id = 0;
///         Decimal price;
///         std::optional<std::string> note;
///         PW_JSON(id, price, note);
///     };
///
/// A member may be a bool, int, int64_t, float, double, Decimal, text, DateTime, Color, Json, PW_ENUM
/// or another record, or an optional, shared pointer, vector or map (by text or int) of those.
/// The line costs nothing to compile until the record is read or written.
#define PW_JSON(...)                                    \
    template <class Visitor>                            \
    void VisitMembers(Visitor&& visit) {                \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                   \
    using IsJsonRecord = void

namespace pw {

template <class T>
Json ToJson(const T& value);

/// Reads over `value`. A member that is missing keeps what it had, one that is unknown is ignored, and
/// letter case does not matter in names. Null reads as an empty text, list, map, optional or pointer.
/// Anything else of the wrong type throws JsonError.
template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
std::string ToJsonText(const T& value, JsonStyle style = {}) {
    return ToJson(value).Dump(style);
}

namespace detail {

template <class T>
concept JsonRecord = requires { typename T::IsJsonRecord; };
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonPointer = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonMap = requires { typename T::mapped_type; };

/// Takes the first name off a list with commas.
std::string_view TakeName(std::string_view& names);

void ExpectRecord(const Json& json);
const Json* FindMember(const Json& object, std::string_view name);
int ReadEnum(const Json& json, const EnumTable& table);

void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, int& value);
void ReadPlain(const Json& json, int64_t& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, Decimal& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, DateTime& value);
void ReadPlain(const Json& json, Color& value);
void ReadPlain(const Json& json, Json& value);

inline Json WritePlain(Json value) { return value; }
Json WritePlain(const DateTime& value);
Json WritePlain(Color value);

struct MemberWriter {
    Json& object;

    template <class... Members>
    void operator()([[maybe_unused]] std::string_view names, const Members&... members) const {
        (object.Set(TakeName(names), ToJson(members)), ...);
    }
};

struct MemberReader {
    const Json& object;

    template <class... Members>
    void operator()([[maybe_unused]] std::string_view names, Members&... members) const {
        (Read(TakeName(names), members), ...);
    }

    template <class Member>
    void Read(std::string_view name, Member& member) const {
        if (const Json* json = FindMember(object, name)) ReadJson(*json, member);
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (detail::JsonRecord<T>) {
        Json object = Json::Object();
        const_cast<T&>(value).VisitMembers(detail::MemberWriter{object});
        return object;
    } else if constexpr (detail::JsonOptional<T> || detail::JsonPointer<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::JsonList<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& item : value) array.Add(ToJson(item));
        return array;
    } else if constexpr (detail::JsonMap<T>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value) object.Set(ToJson(key).AsText(), ToJson(item));
        return object;
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else {
        return detail::WritePlain(value);
    }
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (detail::JsonRecord<T>) {
        detail::ExpectRecord(json);
        value.VisitMembers(detail::MemberReader{json});
    } else if constexpr (detail::JsonOptional<T>) {
        value.reset();
        if (!json.IsNull()) value = FromJson<typename T::value_type>(json);
    } else if constexpr (detail::JsonPointer<T>) {
        value = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
        if (value) ReadJson(json, *value);
    } else if constexpr (detail::JsonList<T>) {
        value.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.Items()) value.push_back(FromJson<typename T::value_type>(item));
    } else if constexpr (detail::JsonMap<T>) {
        value.clear();
        if (json.IsNull()) return;
        for (size_t i = 0; i < json.Names().size(); ++i)
            ReadJson(json.Values()[i], value[FromJson<typename T::key_type>(json.Names()[i])]);
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(detail::ReadEnum(json, EnumTableOf(value)));
    } else {
        detail::ReadPlain(json, value);
    }
}

}  // namespace pw
