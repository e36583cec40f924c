#include "assets/game_data.h"

#include "engine/base/time.h"

namespace pw {

int64_t GameDataMgr::GetLocalUtcTimestamp() { return WallClock::UnixMillis() / 1000; }

int64_t GameDataMgr::GetCurrentUTCTime() const {
    return m_svrTime + static_cast<int64_t>(Time::RealNow() - s_upToLoginSec);
}

void GameDataMgr::SetServerTime(int64_t serverTime) {
    m_svrTime = serverTime;
    s_upToLoginSec = Time::RealNow();
}

}  // namespace pw
