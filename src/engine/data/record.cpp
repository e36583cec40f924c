/*
 * Does the part of record reading and writing that needs no templates. MemberReader and
 * MemberWriter split the name list of PW_JSON with TakeName, one name per member, and the reader
 * looks each name up with FindMember. Single values end in ReadPlain or ReadEnum, where a value
 * that does not fit throws JsonError.
 */
#include "engine/data/record.h"

#include "engine/base/strings.h"

namespace pw::detail {

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // "id, price" yields "id" and leaves " price", whose space Trimmed drops. The last name has no
    // comma after it, so min keeps the prefix within the view.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trimmed(name);
}

void ExpectRecord(const Json& json) { json.Names(); }

const Json* FindMember(const Json& object, std::string_view name) {
    // An exact match wins over one in another letter case, wherever it stands in the object.
    if (const Json* exact = object.Find(name)) return exact;
    for (const std::string& candidate : object.Names())
        if (EqualIgnoringCase(candidate, name)) return object.Find(candidate);
    return nullptr;
}

int ReadEnum(const Json& json, const EnumTable& table) {
    // A text that is no known name goes on to AsInt, so "2" reads as 2 and a misspelt name throws.
    const auto named = json.IsText() ? table.ValueOf(json.AsText()) : std::nullopt;
    return named ? *named : json.AsInt();
}

void ReadPlain(const Json& json, bool& value) { value = json.AsBool(); }
void ReadPlain(const Json& json, int& value) { value = json.AsInt(); }
void ReadPlain(const Json& json, int64_t& value) { value = json.AsInt64(); }
void ReadPlain(const Json& json, float& value) { value = json.AsFloat(); }
void ReadPlain(const Json& json, double& value) { value = json.AsDouble(); }

// Amounts from outside get added up and multiplied, which must not leave the range.
void ReadPlain(const Json& json, Decimal& value) {
    constexpr Decimal kLargestAmount = 1'000'000'000'000'000;
    const Decimal amount = json.AsDecimal();
    if (amount.Abs() > kLargestAmount) throw JsonError("an amount is out of range");
    value = amount;
}

void ReadPlain(const Json& json, std::string& value) { value = json.AsText(); }
void ReadPlain(const Json& json, Json& value) { value = json; }

void ReadPlain(const Json& json, DateTime& value) {
    const auto instant = ParseIsoDate(json.AsText());
    if (!instant) throw JsonError("a value is not a date");
    value = DateTime::Utc(*instant);
}

void ReadPlain(const Json& json, Color& value) {
    // Assigned only once all four parts are read, so a missing one throws and leaves the old
    // colour.
    value = {json.At("r").AsFloat(), json.At("g").AsFloat(), json.At("b").AsFloat(), json.At("a").AsFloat()};
}

Json WritePlain(const DateTime& value) { return value.Format(); }

Json WritePlain(Color value) {
    return Json::Object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

}  // namespace pw::detail
