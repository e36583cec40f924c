/*
 * Sorts a phone into one of three quality levels. Too little memory decides first, then a table of
 * known models, then the graphics name, which is lower-cased, split into words and handed to the
 * rules for its maker. Those rules walk the words until a model name or number decides. An unknown
 * maker ends as eLow.
 */
#include "core/device/render_quality.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/base/strings.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/application.h"

namespace pw::DetectRenderQuality {
namespace {

using enum enGameRenderQuality;
using Parts = std::span<const std::string_view>;

constexpr int kLeastMemoryMegabytes = 1500;

constexpr std::pair<std::string_view, enGameRenderQuality> kKnownModels[] = {
    {"samsung gt-s7568i", eLow},   {"xiaomi 1s", eMedium}, {"xiaomi 2013022", eMedium},
    {"samsung sch-i959", eMedium}, {"xiaomi mi 3", eHigh}, {"xiaomi mi 2a", eMedium},
    {"xiaomi hm 1sc", eLow}};

bool IsMultiCore(std::string_view part) { return part.find("mp") != std::string_view::npos; }

/// The number of a model such as "544" or "544mp2".
std::optional<int> ModelNumber(std::string_view part) {
    // Without "mp" the search gives npos, and the whole part is kept.
    return ParseNumber<int>(part.substr(0, part.find("mp")));
}

enGameRenderQuality Adreno(Parts parts) {
    for (const std::string_view part : parts) {
        const auto n = ParseNumber<int>(part);
        if (!n) continue;
        // The first number decides: 305 is eLow, 320 and 405 are eMedium, 330 and 420 are eHigh.
        if (*n < 320) return eLow;
        return *n < 330 || (*n >= 400 && *n < 420) ? eMedium : eHigh;
    }
    return eLow;
}

enGameRenderQuality PowerVr(Parts parts) {
    if (std::ranges::count(parts, "rogue") > 0) return eHigh;
    bool afterSgx = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (part.starts_with("sgx")) {
            afterSgx = true;
            part.remove_prefix(3);
        }
        // In "sgx 544mp2" the first word only sets the flag, and the second gives 544, which
        // reaches eMedium through its "mp". A plain 544 stays eLow unless a later word has "mp".
        if (const auto n = ModelNumber(part); n && afterSgx)
            return *n > 544 || (*n == 544 && std::ranges::any_of(parts.subspan(i), IsMultiCore)) ? eMedium
                                                                                                 : eLow;
        if (part.size() <= 4 || !part.starts_with('g')) continue;
        // "g6200" is read from its second character and gives eMedium, "gx6450" from its third and
        // gives eHigh. The length check above keeps part[1] in range.
        if (const auto n = ParseNumber<int>(part.substr(part[1] >= '0' && part[1] <= '9' ? 1 : 2)))
            return *n < 6100 ? eLow : *n < 6400 ? eMedium : eHigh;
    }
    return eLow;
}

enGameRenderQuality Mali(Parts parts) {
    for (const std::string_view part : parts) {
        const bool tSeries = part.starts_with('t');
        const auto n = ModelNumber(part.substr(tSeries ? 1 : 0));
        if (part.size() < 3 || !n) continue;
        if (*n == 450) return eMedium;
        // "400" and "t604" are eLow, "t624" is eMedium and "t628" is eHigh.
        if (!tSeries || *n < 620) return eLow;
        return *n < 628 ? eMedium : eHigh;
    }
    return eLow;
}

enGameRenderQuality Tegra(Parts parts) {
    bool sawEarlyModel = false;
    for (const std::string_view part : parts) {
        if (part == "k1") return eHigh;
        const auto n = ParseNumber<int>(part);
        if (n && *n >= 3) return *n == 3 ? eMedium : eHigh;
        // A number below 3 does not end the search, since a later word may still decide. It leads
        // to eLow only if none does; a name without a number gives eMedium.
        sawEarlyModel |= n.has_value();
    }
    return sawEarlyModel ? eLow : eMedium;
}

enGameRenderQuality ByGraphicsName(std::string_view graphicsName) {
    std::string name = LowerCased(graphicsName);
    // "Mali-T628" becomes "mali t628", so the maker stands alone as the first word.
    std::ranges::replace_if(
        name, [](char c) { return c == '+' || c == '-' || c == ':'; }, ' ');
    const auto parts = Words(name);
    if (parts.empty() || parts[0].find("vivante") != std::string_view::npos) return eLow;

    const std::string_view maker = parts[0];
    if (maker == "adreno") return Adreno(parts);
    if (maker == "powervr" || maker == "imagination" || maker == "sgx") return PowerVr(parts);
    if (maker == "arm" || maker == "mali" || (parts.size() > 1 && parts[1] == "mali"))
        return Mali(Parts(parts).subspan(1));
    if (maker == "tegra" || maker == "nvidia") return Tegra(parts);
    return eLow;
}

}  // namespace

enGameRenderQuality check_Android() {
    return check_Android(Application::MemoryMegabytes(), Graphics::DeviceName(), Application::DeviceModel());
}

enGameRenderQuality check_Android(int memoryMegabytes, std::string_view graphicsName,
                                  std::string_view model) {
    // Comes before the table, so even a model listed as eHigh is eLow with 1400 MB.
    if (memoryMegabytes < kLeastMemoryMegabytes) return eLow;
    for (const auto& [known, quality] : kKnownModels)
        if (EqualIgnoringCase(model, known)) return quality;
    return ByGraphicsName(graphicsName);
}

}  // namespace pw::DetectRenderQuality
