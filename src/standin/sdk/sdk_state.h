#pragma once

#include <map>

#include "standin/sdk/device.h"
#include "standin/sdk/standin_sdk.h"

namespace pw {

/// What the stand-in's Java classes share.
struct StandinSdk::State {
    Options options;
    standin::Device device{options.folder};
    AdMode adMode = AdMode::Show;
    bool surveysAvailable = true;
    std::map<std::string, std::string> remoteValues = {{"app_recommend_switch", "ON"},
                                                       {"cashout_tips_switch", "ON"}};
};

namespace standin {

/// Advertisements, surveys, the clock, sharing and remote switches.
void DefinePortalTool(StandinSdk::State& sdk);

/// Analytics, and what is known of the device.
void DefinePortalBaseTool(StandinSdk::State& sdk);

/// Packaged files, permissions, the gallery, the system dialog and restarting.
void DefineHelperLibrary(StandinSdk::State& sdk);

void DefinePushMessaging(StandinSdk::State& sdk);

}  // namespace standin
}  // namespace pw
