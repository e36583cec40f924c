/*
 * Reads, checks and writes the list of bundles, and finds a bundle by its file name or by an asset
 * in it. Unpack takes the JSON out of a zip archive, and Init validates it and builds the two
 * lookup maps. Init has to run before any lookup and before abFilePath, which needs the item's
 * link to its configuration. A broken list is refused with std::invalid_argument, while a failed
 * lookup is logged and gives null.
 */
#include "assets/bundles/bundle_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "assets/loading/bundle_paths.h"
#include "assets/loading/work_context.h"
#include "engine/base/log.h"
#include "engine/content/zip.h"
#include "engine/crypto/encoding.h"

namespace pw {
namespace {

constexpr const char* kConfigFile = "config.json";
constexpr size_t kMostBundles = 4096;
constexpr int kLongestChain = 32;  // of dependencies, which are set up by recursion

void Require(bool holds, std::string_view subject, std::string_view otherwise) {
    if (!holds) throw std::invalid_argument(fmt::format("{:?} {}", subject, otherwise));
}

void RequirePlain(const AbResItem& item) {
    constexpr std::string_view kNotPlain = "is no plain name";
    Require(IsPlainPath(item.filename), item.filename, kNotPlain);
    // The hashed name goes into the address unescaped in abFilePath, so one that escaping would
    // change is refused.
    Require(IsPlainPath(item.fileHashName) && UrlEscaped(item.fileHashName) == item.fileHashName,
            item.fileHashName, kNotPlain);
    for (const std::string& name : item.assetNames)
        Require(IsPlainPath(name) && name.starts_with("assets/"), name, kNotPlain);
    for (const std::string& name : item.dependencyList) Require(IsPlainPath(name), name, kNotPlain);
    // The checksum is compared as a uint32_t when an archive is unpacked, so a value outside that
    // range could not be represented.
    Require(item.crc >= 0 && item.crc <= UINT32_MAX, item.filename, "has no valid checksum");
}

template <class Map>
const AbResItem* FindOrLog(const Map& items, std::string_view name, std::string_view complaint) {
    if (const auto found = items.find(name); found != items.end()) return found->second;
    EngineLog::Error(fmt::format("{}{}", complaint, name));
    return nullptr;
}

}  // namespace

const std::string& AbResItem::abFilePath() const {
    const AbUtility& server = AbUtility::Current();
    // The address is built once and kept, so later changes to abUri or resVersion do not reach it.
    // Version and checksum form the query: version "7" and checksum 42 end it in "?742", so a
    // changed bundle gets a new address.
    if (_abFilePath.empty())
        _abFilePath = fmt::format("{}{}{}?{}{}", server.abUri, config->bundleContext->rootPath(),
                                  fileHashName, UrlEscaped(server.resVersion), crc);
    return _abFilePath;
}

std::shared_ptr<AbResConfig> AbResConfig::Unpack(std::string_view archive) {
    // The limit on unpacked bytes is the most that the JSON reader accepts, so a small archive
    // cannot swell beyond it.
    const ZipFiles files = Unzip(archive, {.bytes = Json::kMaxBytes});
    const auto text = files.find(kConfigFile);
    Require(text != files.end(), kConfigFile, "is missing");
    const Json json = Json::Parse(text->second);
    Require(json.Find("abConfItems"), kConfigFile, "lists no bundles");

    const auto config = std::make_shared<AbResConfig>();
    ReadJson(json, *config);
    // The maps and the items' config links hold plain pointers, so Init runs when the object is
    // already in its final place.
    config->Init();
    return config;
}

std::string AbResConfig::Pack() const { return Zip({{kConfigFile, ToJsonText(*this, {.indented = true})}}); }

void AbResConfig::Init() {
    Require(abConfItems.size() <= kMostBundles, kConfigFile, "lists too many bundles");
    // Clearing lets Init run again after the list has changed. The maps point at the list's own
    // elements, so the list must stay as it is between runs.
    AbConfigItemMap.clear();
    AbFileMap.clear();
    std::set<std::string_view> hashedNames;
    for (AbResItem& item : abConfItems) {
        RequirePlain(item);
        // Both names must be unique: dependencies refer to the file name, and the hashed name is
        // the key of the bundle cache.
        Require(
            AbFileMap.emplace(item.filename, &item).second && hashedNames.insert(item.fileHashName).second,
            item.filename, "shares its name with another bundle");
        // With each asset in a single bundle, a lookup by asset name has one answer.
        for (const std::string& name : item.assetNames)
            Require(AbConfigItemMap.emplace(name, &item).second, name, "is there twice");
        item.config = this;
    }
    RefuseCycles();
}

// Each round strikes off the bundles that need none of those left; a circle is never struck off.
void AbResConfig::RefuseCycles() const {
    // If A needs B and B needs C, the rounds strike off C, then B, then A. A chain of 32 bundles
    // just passes and one of 33 is refused. Dependencies that are not in the list hold nothing
    // back.
    ItemMap left = AbFileMap;
    for (int round = 0; round < kLongestChain && !left.empty(); ++round) {
        // Each round judges by the state at its start. Testing against the shrinking map could
        // strike off several links in one round, and the depth would no longer be measured.
        const ItemMap before = left;
        std::erase_if(left, [&](const auto& entry) {
            return std::ranges::none_of(entry.second->dependencyList,
                                        [&](const std::string& name) { return before.contains(name); });
        });
    }
    if (!left.empty()) Require(false, left.begin()->first, "has dependencies in a circle, or too deep");
}

const AbResItem* AbResConfig::GetConfigItemByAssetName(std::string_view name) const {
    return FindOrLog(AbConfigItemMap, name, "asset资源未打进包:");
}

const AbResItem* AbResConfig::GetConfigItemByAbName(std::string_view file) const {
    return FindOrLog(AbFileMap, file, "ab资源包不存在:");
}

}  // namespace pw
