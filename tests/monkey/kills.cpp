#include "monkey/kills.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/driver/game_robot.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "monkey/dice.h"
#include "prize/cars/car_collection.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr int kFrameRate = 20;
constexpr int kMostFrames = 120 * kFrameRate;  // between a launch and its kill
constexpr int kLaunchMicros = 60'000;          // in which the save is opened and the first scene loaded
constexpr microseconds kPoll{100};

/// What a player would hate to lose. This player never withdraws, so all of it only grows.
struct Progress {
    int level = 0;
    Decimal balance;
    int unlockedCars = 0, ownedCars = 0;

    /// Needs no running game, only an open save.
    static Progress Saved() {
        Progress now{Preferences::GetInt(KeyName::GameLevel), Stored<Decimal>(CashOutPPKey::Bonus).Get()};
        for (int car = 0; car < PlayerData::AllCarNumber; ++car) {
            now.unlockedCars += Preferences::GetInt(CarCollection::UnlockKey(car));
            now.ownedCars += CarCollection::IsOwned(car);
        }
        return now;
    }

    std::string Text() const {
        return fmt::format("level {}, balance {}, {} cars unlocked and {} owned", level, balance.ToString(),
                           unlockedCars, ownedCars);
    }

    void RequireAtLeast(const Progress& had, std::string_view when) const {
        if (level < had.level || balance < had.balance || unlockedCars < had.unlockedCars ||
            ownedCars < had.ownedCars)
            throw RobotError(fmt::format("{}: {}; the last finished frame had {}", when, Text(), had.Text()));
    }
};

/// The last finished frame, in memory that outlives the child. A kill cannot tear it: the child writes the
/// spare slot and then counts the frame.
class Witness {
public:
    struct Frame {
        Progress progress;
        int64_t clock = *ParseIsoDate("2026-03-01T09:00:00Z");
    };

    static void* operator new(size_t size) {
        void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? throw std::bad_alloc() : memory;
    }
    static void operator delete(void* memory) { munmap(memory, sizeof(Witness)); }

    int Frames() const { return frames_; }
    const Frame& Last() const { return slots_[frames_ % 2]; }

    void Record(const Frame& frame) {
        slots_[(frames_ + 1) % 2] = frame;
        ++frames_;
    }

private:
    Frame slots_[2];
    std::atomic<int> frames_ = 0;
};

/// A forked process, which says why it fails and does not outlive its parent.
class Child {
public:
    explicit Child(const Action& work) : id_(fork()) {
        if (id_ < 0) throw std::runtime_error("cannot fork");
        if (id_ > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            work();
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }

    bool IsRunning() { return !Reap(WNOHANG); }
    bool Succeeds() { return Reap(0) && status_ == 0; }

    /// False if it had ended by itself.
    bool Kill() {
        if (IsRunning()) kill(id_, SIGKILL);
        return Reap(0) && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
    }

private:
    bool Reap(int options) { return ended_ = ended_ || waitpid(id_, &status_, options) == id_; }

    pid_t id_;
    int status_ = 0;
    bool ended_ = false;
};

void Prepare(GameRobot& robot, const fs::path& save, uint64_t seed, const Witness& witness) {
    robot.options.engine = {.seed = seed, .clock = witness.Last().clock};
    robot.options.beforeFirstScene = [] { EngineLog::SetEcho(false); };
    robot.Configure(Settings::kSaveDir, save);
    robot.Configure(Settings::kLanguage, "en");
}

void RequireNoFaults(GameRobot& robot) {
    for (const Fault& fault : robot.TakeFaults())
        throw RobotError(fmt::format("{} fault: {}", fault.kind, fault.detail));
}

[[noreturn]] void PlayUntilKilled(const fs::path& save, uint64_t seed, Witness& witness) {
    GameRobot robot(kFrameRate);
    Prepare(robot, save, seed, witness);
    robot.options.afterFrame = [&] { witness.Record({Progress::Saved(), WallClock::UnixMillis()}); };
    for (Dice dice(seed);;) {
        robot.ReachTurn();
        dice.OneIn(12) ? robot.Miss() : robot.Cross();
        robot.OpenChest();
        RequireNoFaults(robot);
    }
}

void CheckRelaunch(const fs::path& save, uint64_t seed, const Witness& witness) {
    GameRobot robot(kFrameRate);
    Prepare(robot, save, seed, witness);
    robot.Stored(KeyName::GameLevel);  // opens the save
    Progress::Saved().RequireAtLeast(witness.Last().progress, "in the save");

    // By now the balance is the server's, whose ledger was killed too.
    robot.ReachTurn();
    robot.Cross();
    Progress::Saved().RequireAtLeast(witness.Last().progress, "back in play");
    RequireNoFaults(robot);
}

void KillSomeTime(Child& child, const Witness& witness, int framesBefore, Dice& dice) {
    if (dice.OneIn(10)) {
        std::this_thread::sleep_for(microseconds(dice.Below(kLaunchMicros)));
    } else {
        // Counted in frames, so that a busy machine reaches as far as an idle one.
        const int frame = framesBefore + dice.Below(kMostFrames);
        while (witness.Frames() < frame && child.IsRunning()) std::this_thread::sleep_for(kPoll);
    }
    if (!child.Kill()) throw RobotError("the game ended before it was killed");
}

}  // namespace

void PlayThroughKills(uint64_t seed, int kills) {
    const TemporaryFolder save;
    const auto witness = std::make_unique<Witness>();
    Dice dice(seed);
    for (int done = 0; done < kills; ++done) {
        const uint64_t runSeed = seed * kills + done;
        const int framesBefore = witness->Frames();
        Child player([&] { PlayUntilKilled(save.Path(), runSeed, *witness); });
        KillSomeTime(player, *witness, framesBefore, dice);

        // On a copy, so that the next launch too starts from just what the kill left.
        const TemporaryFolder copy;
        fs::copy(save.Path(), copy.Path(), fs::copy_options::recursive);
        if (!Child([&] { CheckRelaunch(copy.Path(), runSeed, *witness); }).Succeeds())
            throw RobotError(fmt::format("the relaunch after kill {} failed", done + 1));
    }
    fmt::print("seed {}: {} kills, up to {}\n", seed, kills, witness->Last().progress.Text());
    std::fflush(stdout);
}

}  // namespace pw
