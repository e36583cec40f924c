/*
 * Holds the language tag and the built-in font switch, each behind its own getter and setter.
 */
#include "engine/text/locale/language.h"

#include "engine/base/lifetime/per_run.h"

namespace pw::TextLanguage {
namespace {

RunValue<std::string> current("en");
RunValue<bool> usesBuiltInFont(false);

}  // namespace

const std::string& Tag() { return *current; }
void SetTag(std::string tag) { *current = std::move(tag); }

// FontLibrary::Primary asks this for texts in the display family.
bool UsesBuiltInFont() { return *usesBuiltInFont; }
void SetUsesBuiltInFont(bool uses) { *usesBuiltInFont = uses; }

}  // namespace pw::TextLanguage
