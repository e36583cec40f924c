/*
 * Holds one language tag, "en" until SetTag replaces it, and returns it by reference.
 */
#include "engine/text/language.h"

#include "engine/base/per_run.h"

namespace pw::TextLanguage {
namespace {

RunValue<std::string> current("en");

}  // namespace

const std::string& Tag() { return *current; }
void SetTag(std::string tag) { *current = std::move(tag); }

}  // namespace pw::TextLanguage
