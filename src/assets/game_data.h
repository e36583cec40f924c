#pragma once

#include <cstdint>

#include "assets/tables/xlsx_data.h"
#include "core/singleton.h"

namespace pw {

/// The user's record in the older server protocol, which has no members.
struct SimulationUserData {};

/// The framework's own tables, flags and clock.
class GameDataMgr final : public CSingleton<GameDataMgr> {
public:
    void Init() override { SimulationSvrData(); }

    /// The device's time, in seconds since 1970.
    static int64_t GetLocalUtcTimestamp();

    /// The time last set, plus the whole seconds of real time since then.
    int64_t GetCurrentUTCTime() const;
    void SetServerTime(int64_t serverTime);

    XlsxData table;
    SimulationUserData userData;
    bool BaseResLoadFinish = false;
    bool DoLoginGames = false;
    bool BookReadingFormIsOn = false;
    bool InAutoTest = false;
    bool isdebug = false;
    int ServiceType = 1;
    int ResourceType = 1;

private:
    void SimulationSvrData() { SetServerTime(GetLocalUtcTimestamp()); }

    int64_t m_svrTime = 0;
    double s_upToLoginSec = 0;  // the real time since boot at which it was set
};

/// Reserved for the player's inventory; it keeps nothing.
struct PackageManager {};

}  // namespace pw
