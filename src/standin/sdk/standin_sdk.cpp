/*
 * Owns the shared state and registers the Java classes that refer to it, so that the setters
 * change what later calls answer.
 */
#include "standin/sdk/standin_sdk.h"

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "standin/sdk/sdk_state.h"

namespace pw {

StandinSdk::StandinSdk(Options options) : state_(new State{std::move(options)}) {
    if (WallClock::IsSimulated()) SetAdMode(AdMode::Reward);
    standin::DefinePortalTool(*state_);
    standin::DefinePortalBaseTool(*state_);
    standin::DefineHelperLibrary(*state_);
    standin::DefinePushMessaging(*state_);
}

// This body runs before state_ is destroyed, so the definitions are gone before the state that
// they refer to.
StandinSdk::~StandinSdk() { Java::UndefineAll(); }

void StandinSdk::SetAdMode(AdMode mode) { state_->adMode = mode; }
const std::string& StandinSdk::DeviceId() const { return state_->device.Id(); }
void StandinSdk::SetSurveysAvailable(bool available) { state_->surveysAvailable = available; }

void StandinSdk::SetRemoteValue(const std::string& key, std::string value) {
    state_->remoteValues[key] = std::move(value);
}

}  // namespace pw
