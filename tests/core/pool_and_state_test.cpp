/*
 * Checks pooled items with their handles, and the stack of game states. The pool tests retain the
 * pool under a tag, pop and push items, and read the sequence number that tells one use of an item
 * from the next. The state test drives one machine whose states write each callback into a shared
 * text, so one comparison at the end proves both the calls and their order.
 */
#include "core/pools/class_pool.h"
#include "core/states/game_state_manager.h"
#include "support/engine_test.h"

namespace pw {
namespace {

struct Item : PoolItem {
    void OnActive() override { active = true; }
    void OnDeactive() override { active = false; }
    bool active = false;
};

using Pool = ClassPool<Item>;
using Pools = EngineTest;

TEST_F(Pools, AHandleEmptiesWhenItsItemGoesBack) {
    Pool::Retain("A");
    const auto first = Pool::Pop();
    const auto second = Pool::Pop();
    const PoolItemHandle<Item> handle = first.get();
    EXPECT_EQ(handle.handle(), first.get());

    first->PushToPool();
    // The item is already back, so this second push must add nothing: the count below is 2, not 3.
    Pool::Push(*first);
    Pool::Push(*second);
    EXPECT_EQ(Pool::GetPoolCount(), 2);
    EXPECT_FALSE(first->active);
    EXPECT_FALSE(PoolItemHandle<Item>(first.get()));

    EXPECT_EQ(Pool::Pop(), first);
    EXPECT_TRUE(first->active);
    EXPECT_EQ(first->GetUsingSeq(), 3);
    // The item is out again, but as use 3, while the handle was taken during use 1, so it stays
    // empty.
    EXPECT_EQ(handle.handle(), nullptr);
}

TEST_F(Pools, APoolLastsUntilItsLastTagIsReleased) {
    // A tag counts once however often it is retained: A is retained twice, yet one release of it
    // is enough.
    for (const char* tag : {"A", "A", "B"}) Pool::Retain(tag);
    auto item = Pool::Pop();
    const PoolItemHandle<Item> handle = item.get();
    std::exchange(item, nullptr)->PushToPool();

    Pool::Release("B");
    EXPECT_EQ(Pool::GetPoolCount(), 1);
    Pool::Release("A");
    EXPECT_EQ(Pool::GetPoolCount(), 0);
    EXPECT_FALSE(handle);

    Pool::Retain("A");
    // The sequence goes on at 2 although the pool was emptied in between.
    EXPECT_EQ(Pool::Pop()->GetUsingSeq(), 2);
}

struct Traced : GameStateBase {
    explicit Traced(std::string* trace) : trace(*trace) {}
    void OnStateEnter() override { trace += "enter " + name() + ", "; }
    void OnStateLeave() override { trace += "leave " + name() + ", "; }
    void OnStateOverride() override { trace += "cover " + name() + ", "; }
    void OnStateResume() override { trace += "resume " + name() + ", "; }
    std::string& trace;
};

struct Menu : Traced {
    using Traced::Traced;
};
struct Play : Traced {
    using Traced::Traced;
};

struct TestAttribute : AutoRegisterAttribute {};
using Marked = ClassEnumerator<TestAttribute, IState, std::string*>;
[[maybe_unused]] const bool kMarked = Marked::Mark<Menu>() && Marked::Mark<Play>();

TEST(States, TheStackTellsEachStateWhatHappensToIt) {
    std::string trace;
    StateMachine machine;
    machine.RegisterStateByAttributes<TestAttribute>(&trace);
    machine.RegisterState("Menu", std::make_shared<Play>(&trace));

    machine.Push("Menu");
    machine.Push("Play");
    EXPECT_EQ(machine.ChangeState("Nowhere"), nullptr);
    // Changing to the state already on top leaves it and enters it again, while the unknown name
    // above adds nothing to the trace.
    EXPECT_EQ(machine.ChangeState("Play"), machine.GetState("Play"));
    machine.PopState();
    EXPECT_EQ(machine.TopStateName(), "Menu");
    machine.Clear();
    EXPECT_EQ(machine.PopState(), nullptr);
    EXPECT_EQ(
        trace,
        "enter Menu, cover Menu, enter Play, leave Play, enter Play, leave Play, resume Menu, leave Menu, ");
    EXPECT_EQ(CGameStateMgr().currentStateName(), "unkown state");
}

}  // namespace
}  // namespace pw
