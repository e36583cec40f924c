#include "app/standins.h"

#include <optional>

#include "engine/base/lifetime/per_run.h"
#include "engine/storage/preferences.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/server/standin_server.h"
#include "state/cashout/cash_out_keys.h"
#include "state/service_settings.h"

namespace pw {
namespace {

constexpr size_t kServerKeyLength = 8;

struct Running {
    std::optional<StandinSdk> sdk;
    std::optional<StandinServer> server;
};

// The protocol tells a server the level only at launch. Ours checks a tier's level itself, so it reads
// the current one in the device record; the game's own code knows nothing of that.
int PassedLevel() { return Preferences::GetInt(CashOutPPKey::PassLevel); }

}  // namespace

void Standins::Start() {
    if (kServerKey.Get().size() != kServerKeyLength)
        throw SettingError("PLANKWAY_SERVER_KEY must be eight letters");

    Running& running = PerRun<Running>();
    const auto folder = Settings::SaveFolder();
    running.sdk.emplace(StandinSdk::Options{folder, !Settings::kNoCashMode.IsOn(), PassedLevel});
    if (kServerUrl.Get().empty()) kServerUrl.Set(running.server.emplace(folder, kServerKey.Get()).Url());
}

StandinSdk& Standins::Sdk() { return PerRun<Running>().sdk.value(); }

}  // namespace pw
