#include <fstream>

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
