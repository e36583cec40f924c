// Checks the reward tiers and scrambles them with the key that the game's settings give.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "state/rewards/reward_config.h"
#include "state/rewards/scramble.h"
#include "state/service_settings.h"

namespace pw {
namespace {

std::string Key() {
    const std::string key = kScrambleKey.Get();
    if (key.size() != 9 || !std::ranges::all_of(key, [](char c) { return c >= 'a' && c <= 'z'; }))
        throw SettingError("the scramble key must be nine lower-case letters");
    return key;
}

/// The game ignores a member that it does not know, so a misspelt one has to fail here.
void RefuseUnknownMembers(const Json& written, const Json& understood) {
    if (written.IsArray())
        for (size_t i = 0; i < written.Items().size(); ++i)
            RefuseUnknownMembers(written.Items()[i], understood.Items()[i]);
    if (written.IsObject())
        for (const std::string& name : written.Names())
            RefuseUnknownMembers(written.At(name), understood.At(name));
}

std::string BytesOf(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Build(const char* source, const char* output) {
    const Json tiers = Json::Parse(BytesOf(source));
    RefuseUnknownMembers(tiers, ToJson(FromJson<UserRewardConfigDTO>(tiers)));

    // The game trims the file. A brace can scramble into white space; a space never does.
    const std::string scrambled = Scrambled(" " + tiers.Dump() + " ", Key());
    if (BytesOf(output) == scrambled) return;  // a running game may be reading it
    std::ofstream out(output, std::ios::binary);
    if (!(out << scrambled << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", output));
}

}  // namespace
}  // namespace pw

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: scramble-rewards SOURCE.json OUTPUT\n");
        return 2;
    }
    try {
        pw::Build(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[1], failure.what());
        return 1;
    }
}
