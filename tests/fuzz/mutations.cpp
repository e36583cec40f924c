/*
 * Makes a near neighbour of a well-formed document by one to six random edits, each applied to the
 * result of the one before. JSON is parsed, changed at the end of one branch and dumped again; XML
 * stays text, in which numbers are overwritten in place. One Dice, made from the seed, takes part
 * in every choice, so adding, dropping or reordering a draw changes what a given seed produces.
 */
#include "fuzz/mutations.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/data/json.h"
#include "monkey/dice.h"

namespace pw::fuzz {
namespace {

constexpr int kMostChanges = 6;
constexpr const char* kAwkwardTexts[] = {"",    " ",    "{0}{9}{", "<size=99999>x", "../../x",
                                         "nan", "a\nb", "%s,,%n",  "\u202eع👍🏽ก่",  "Mars/Olympus"};

std::string_view AwkwardNumber(Dice& dice) { return dice.Pick(Words(kAwkwardNumbers)); }

// Mostly keeps the kind of the value, so that a reader gets past its type checks: a number stays a
// number, and a text such as "12.5" becomes another number as text. One time in twelve the kind is
// ignored.
Json Awkward(const Json& value, Dice& dice) {
    if (dice.OneIn(12)) return Json::Parse(dice.Pick(Words("null true [] {} [null] 1 \"x\"")));
    if (value.IsNumber()) return Json::Parse(AwkwardNumber(dice));
    if (value.GetKind() == Json::Kind::Bool) return !value.AsBool();
    if (value.IsText() && Decimal::Parse(value.AsText())) return AwkwardNumber(dice);
    return dice.OneIn(8) ? Json(std::string(300, 'W')) : Json(dice.Pick(kAwkwardTexts));
}

/// Goes down one branch at random, and changes what it finds at the end.
Json Changed(const Json& value, Dice& dice) {
    if (value.IsObject() && !value.Names().empty()) {
        const std::string name = dice.Pick(value.Names());
        return Json(value).Set(name, Changed(value.At(name), dice));
    }
    // Empty objects and arrays have no branch to go down, so they are replaced as a whole.
    if (!value.IsArray() || value.Items().empty()) return Awkward(value, dice);

    std::vector<Json> items = value.Items();
    const auto item = items.begin() + dice.Below(static_cast<int>(items.size()));
    if (dice.OneIn(8))
        items.erase(item);
    else if (dice.OneIn(8))
        items.push_back(Json(*item));
    else
        *item = Changed(*item, dice);
    return Json::Array(std::move(items));
}

/// Replaces the first number of an attribute that follows a random place.
void ChangeNumber(std::string& xml, Dice& dice) {
    // The text is never empty here, as its leading '<' is not a digit and survives each change.
    // Without a later attribute this is npos, which the next search passes on to the early return.
    const size_t attribute = xml.find("=\"", dice.Below(static_cast<int>(xml.size())));
    const size_t begin = xml.find_first_of("-0123456789", attribute);
    if (begin == std::string::npos) return;
    // A number that runs to the end of the text gives npos, which is cut to the size.
    const size_t end = std::min(xml.find_first_not_of("-.e0123456789", begin), xml.size());
    xml.replace(begin, end - begin, dice.OneIn(12) ? dice.Pick(Words("nan inf")) : AwkwardNumber(dice));
}

}  // namespace

std::optional<std::string> WithOtherValues(std::string_view document, unsigned seed) {
    Dice dice(seed);
    int changes = 1 + dice.Below(kMostChanges);
    if (document.starts_with('<')) {
        std::string xml(document);
        while (changes-- > 0) ChangeNumber(xml, dice);
        return xml;
    }
    if (!document.starts_with('{') && !document.starts_with('[')) return std::nullopt;
    try {
        Json json = Json::Parse(document);
        while (changes-- > 0) json = Changed(json, dice);
        return json.Dump();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace pw::fuzz
