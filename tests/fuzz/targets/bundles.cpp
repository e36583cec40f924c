// Bundles and their configuration, from the archive down to each asset.
#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_config.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/graphics/pictures/texture.h"
#include "fuzz/target.h"

namespace pw::fuzz {
namespace {

constexpr std::string_view kConfig = R"({"lastModify":"1","fileHashName":"b6097241","abConfItems":[
{"filename":"assets/bundle/shop.ab","fileHashName":"0a1b","abType":"ePrefab","crc":7,
 "assetNames":["assets/bundle/form.prefab"],"dependencyList":["assets/bundle/art.ab"]},
{"filename":"assets/bundle/art.ab","fileHashName":"2c3d","crc":9,"assetNames":["assets/bundle/badge.png"]}]})";

// Whatever follows this byte within a file's own bytes is read as the next file of the list.
constexpr char kBetweenFiles = '\f';

ZipFiles SampleFiles() {
    constexpr size_t kSoundBytes = 200;
    return {{"art/Badge.png", Texture::White()->EncodePng()},
            {"borders/art.txt", "Badge:1 2 3 4\n"},
            {"data/prices.json", "[1]"},
            {"sounds/Ding.wav", Content::Read(Content::List("sounds/").front())->substr(0, kSoundBytes)},
            {"templates/Form.xml", R"(<Node size="90 90"><Image sprite="assets/bundle/Badge"/></Node>)"}};
}

/// An archive's checksums stop most mutations, so files also come unpacked: each a path, a line feed
/// and its bytes.
ZipFiles Listed(std::string_view list) {
    // An entry without a line feed, or whose path is not plain, is left out and the others still
    // count: "art/a.png", a line feed, "XY", a form feed and "b" give one file with the bytes
    // "XY".
    ZipFiles files;
    for (const std::string_view file : Split(list, kBetweenFiles))
        if (const size_t end = file.find('\n'); end != file.npos && IsPlainPath(file.substr(0, end)))
            files.emplace(file.substr(0, end), file.substr(end + 1));
    return files;
}

// Covers each branch of ReadBundle: an archive of assets, the same files as a list, an archive
// with a configuration, and the bare configuration.
Seeds Bundles() {
    std::string list;
    for (const auto& [path, bytes] : SampleFiles()) list += path + '\n' + bytes + kBetweenFiles;
    return {Zip(SampleFiles()), list, Zip({{"config.json", std::string(kConfig)}}), std::string(kConfig)};
}

// Loads each file that has an asset name, then unloads the bundle and looks for its template under
// every prefix below. What stayed behind would also be met by later inputs, as these share one
// engine.
void Install(const ZipFiles& files) {
    AssetBundle bundle(files);
    for (const auto& [path, bytes] : files)
        if (const auto name = AssetBundle::AssetNameOf(path)) bundle.LoadAsset(enResType::eObject, *name);
    bundle.Unload(true);
    for (const char* folder : {"", "art/", "sounds/", "templates/"})
        Require(!Content::Exists(std::string(folder) + "assets/bundle/Form.xml"),
                "an unloaded bundle is gone");
}

void ReadConfig(std::string_view archive) {
    try {
        // Packs what was read and unpacks it again, so the writer also runs on odd configurations.
        // An exception other than the two caught here, or the ZipError that ReadBundle catches, is
        // a finding.
        AbResConfig::Unpack(AbResConfig::Unpack(archive)->Pack());
    } catch (const std::invalid_argument&) {
    } catch (const JsonError&) {
    }
}

void ReadBundle(std::string_view input) {
    try {
        if (input.starts_with('{')) {
            // Packed here, so that mutations can work on the plain JSON.
            ReadConfig(Zip({{"config.json", std::string(input)}}));
        } else if (input.starts_with("PK")) {
            // The input's own checksum is handed over, so a comparison with it cannot turn a
            // mutated archive away. A ZipError here also skips the reading of the configuration
            // below.
            Install(AssetBundle::Unpack(input, Crc32(input)));
            ReadConfig(input);
        } else {
            Install(Listed(input));
        }
    } catch (const ZipError&) {
    }
    AllowFaults("asset template text exception");  // the last, for a bad line of borders
}

const Target kBundles({"bundles", ReadBundle, Bundles, "../ models/ skeletons/ animations/ .prefab .PNG"});

}  // namespace
}  // namespace pw::fuzz
