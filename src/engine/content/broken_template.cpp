/*
 * Holds, for the length of a run, the first template error that is to end the game: Note stores it
 * once MakeFatal has been called, and ThrowIfAny raises it later as a ContentError.
 */
#include "engine/content/broken_template.h"

#include <filesystem>
#include <string>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/xml.h"

namespace pw::BrokenTemplate {
namespace {

RunValue<bool> fatal;
RunValue<std::string> firstError;

bool IsInstalled(std::string_view file) {
    return std::filesystem::is_regular_file(Content::DefaultFolder() / Content::Spelling(file));
}

}  // namespace

void MakeFatal() { *fatal = true; }

void Note(std::string_view file, std::string_view error) {
    // An empty firstError stands for no error yet.
    if (!*fatal || !firstError->empty() || !IsInstalled(file)) return;
    *firstError = error;
    EngineLog::SetEcho(false);
}

void ThrowIfAny() {
    if (!firstError->empty()) throw ContentError(*firstError);
}

}  // namespace pw::BrokenTemplate
