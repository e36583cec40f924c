/*
 * Writes the English default into the locale itself, so later direct readers of `language` see it
 * too.
 */
#include "assets/texts/language.h"

#include "engine/base/lifetime/per_run.h"

namespace pw {

PlayerLocale& PlayerLocale::Current() { return PerRun<PlayerLocale>(); }

const std::string& PlayerLocale::NormalisedLanguage() {
    if (language.empty()) language = kEnglish;
    return language;
}

}  // namespace pw
