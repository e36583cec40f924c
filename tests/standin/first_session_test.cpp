#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/time.h"
#include "standin/sdk/device.h"
#include "standin/server/ledger_store.h"
#include "support/engine_test.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// The stand-ins' files are copied as the save is: what a new install's first session stored comes back
// from the copy when the next start finds the file damaged, so the server sees the same player.
class FirstSession : public EngineTest {
protected:
    static void Damage(const fs::path& file) {
        std::ofstream(file) << "this is not a database, however long it goes on";
    }
};

TEST_F(FirstSession, KeepsTheDeviceThroughADamagedFile) {
    const std::string id = standin::Device(folder.Path()).Id();
    Damage(folder.Path() / "device.db");
    EXPECT_EQ(standin::Device(folder.Path()).Id(), id);
    ExpectFault("device.db.damaged");
}

// A kill ends the first session before its end could take the copy again: the copy of its first commit
// holds the install time with the id.
TEST_F(FirstSession, KeepsTheInstallTimeThroughAKillAndADamagedFile) {
    const pid_t child = fork();
    if (child == 0) {
        standin::Device device(folder.Path());
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    WallClock::Shift(3 * 24 * 3600);
    fs::remove(folder.Path() / "device.db-wal");
    Damage(folder.Path() / "device.db");
    EXPECT_EQ(standin::Device(folder.Path()).DaysSinceInstall(), 3);
    ExpectFault("device.db.damaged");
}

TEST_F(FirstSession, KeepsTheLedgerThroughADamagedFile) {
    const fs::path file = folder.Path() / "ledger.db";
    {
        standin::LedgerStore store(file);
        store.Change([](standin::Ledger& ledger) { ledger.players["device"].level = 11; });
        store.Change([](standin::Ledger& ledger) { ledger.players["device"].chests = 2; });
    }
    Damage(file);
    const standin::Player player = standin::LedgerStore(file).Read().players.at("device");
    EXPECT_EQ(player.level, 11);
    EXPECT_EQ(player.chests, 2);
    ExpectFault("ledger.db.damaged");
}

}  // namespace
}  // namespace pw
