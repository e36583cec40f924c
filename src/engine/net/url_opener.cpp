/*
 * Checks a link against a fixed list of schemes, then hands it to SDL or, on a simulated clock,
 * notes it in a per-run list that Take empties.
 */
#include "engine/net/url_opener.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace pw {
namespace {

struct Recording {
    std::vector<std::string> urls;
};

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://", "itms-apps://"};

bool IsWebLink(std::string_view url) {
    const std::string lower = LowerCased(url);
    // Only the scheme is compared in lower case. Control characters such as line breaks are
    // refused; the unsigned type keeps UTF-8 bytes from looking negative and being refused with
    // them.
    return std::ranges::any_of(kSchemes,
                               [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebLink(url)) {
        EngineLog::Warning("a link was not opened: it is not a web, mail or app-store link");
        return false;
    }
    Recording& recording = PerRun<Recording>();
    if (WallClock::IsSimulated())
        recording.urls.emplace_back(url);
    else if (SDL_OpenURL(std::string(url).c_str()) != 0)  // hands it to the browser as one argument
        EngineLog::Warning(std::string("cannot open the link: ") + SDL_GetError());
    // True even if SDL failed, since the result tells whether the link was acceptable.
    return true;
}

std::vector<std::string> UrlOpener::Take() { return std::exchange(PerRun<Recording>().urls, {}); }

}  // namespace pw
