/*
 * Checks when singletons of four kinds come into being, which instance wins and when it goes. Init
 * and UnInit write to a shared trace, so a test sees how often and in what order they ran. The
 * last test reads a plain singleton from several threads at once.
 */
#include "core/mono_singleton.h"

#include <atomic>
#include <thread>

#include "support/engine_test.h"

namespace pw {
namespace {

RunValue<std::string> trace;

struct Manager : CSingleton<Manager> {
    // The instance must be reachable before Init runs, so that code called from Init can use
    // Instance().
    void Init() override { *trace += &Instance() == this ? "init " : "unreachable "; }
    void UnInit() override { *trace += "uninit "; }
};

struct Placed : CMonoSingleton<Placed> {
    void Init() override { *trace += "init "; }
    void UnInit() override { *trace += "uninit "; }
};

struct OnDemand : SingletonMono<OnDemand> {};

struct Lazy : Singleton<Lazy> {
    void Init() override { ++inits; }
    int inits = 0;
};

using Singletons = EngineTest;
using SingletonsThreaded = EngineTest;

TEST_F(Singletons, AManagerLivesFromCreateToDestroyOrTheEndOfTheRun) {
    EXPECT_THROW(Manager::Instance(), std::logic_error);
    Manager::CreateInstance();
    Manager::CreateInstance();
    Manager::DestroyInstance();
    Manager::DestroyInstance();
    EXPECT_EQ(*trace, "init uninit ");

    Manager::CreateInstance();
    Reboot();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
}

TEST_F(Singletons, TheFirstComponentWins) {
    const Ref<Placed> first = Node::Create("First")->Add<Placed>();
    const Ref<Placed> second = Node::Create("Second")->Add<Placed>();
    EXPECT_FALSE(second->Enabled());

    // The second component was never the instance, so its end must not run UnInit for the first.
    second->Destroy();
    RunFrames(1);
    EXPECT_EQ(&Placed::Instance(), first.Get());
    EXPECT_EQ(*trace, "init ");

    // Quitting and destroying both end the component, but UnInit may run just once.
    Scene::Current().SendQuit();
    first->Destroy();
    RunFrames(1);
    EXPECT_FALSE(Placed::HasInstance());
    EXPECT_EQ(*trace, "init uninit ");
}

TEST_F(Singletons, AComponentIsFoundOrAddedAndADestroyedOneIsNotFoundAgain) {
    const Ref<OnDemand> placed = Node::Create("Placed")->Add<OnDemand>();
    EXPECT_EQ(&OnDemand::Instance(), placed.Get());

    const Ref<Node> carrier = Node::Create("SingletonManager");
    // From here on Instance() must pass over the old component, and it puts the new one on the
    // existing node of this name.
    placed->DestroyInstance();
    EXPECT_EQ(&OnDemand::Instance().GetNode(), carrier.Get());
}

TEST_F(SingletonsThreaded, RacingThreadsShareOneInitialisedInstance) {
    std::atomic<int> initsSeen = 0;
    {
        std::vector<std::jthread> threads;
        // Each thread should read 1, which makes 4. A thread that saw the instance before Init
        // would add 0, and a repeated Init would add more than 1. The closing brace joins the
        // threads before the sum is read.
        for (int i = 0; i < 4; ++i) threads.emplace_back([&] { initsSeen += Lazy::Instance().inits; });
    }
    EXPECT_EQ(initsSeen, 4);
}

}  // namespace
}  // namespace pw
