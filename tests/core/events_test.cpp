/*
 * Pins down the order and the error behavior of two event systems: a dispatcher that passes a
 * payload of any type, and a router that ties each name to one argument list. The fixture's
 * methods append letters to one string, so its content shows who ran and in which order.
 */
#include "core/events/event_dispatcher.h"
#include "core/events/event_router.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using namespace EventDispatcher;

class Events : public EngineTest {
public:
    void A() { heard += 'A'; }
    void B() { heard += 'B'; }
    void C() { heard += 'C'; }
    void Fail() { throw std::runtime_error("failed"); }

    std::string Heard(std::string_view name) {
        Dispatch(name);
        // Returns what was heard and empties the string, so each dispatch is judged alone.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(Events, EachListenerRunsOnceAndTheNewestFirst) {
    for (const auto method : {&Events::A, &Events::B, &Events::A, &Events::C})
        AddMessageListener("e", {this, method});
    // The second A is ignored and keeps its first place: the list is A, B, C and runs backwards.
    EXPECT_EQ(Heard("e"), "CBA");
    RemoveMessageListener("e", {this, &Events::A});
    RemoveMessageListener("e", {this, &Events::A});
    EXPECT_EQ(Heard("e"), "CB");
    EXPECT_EQ(Heard("other"), "");
    // Removing an absent listener is harmless under a known name, while an unknown name throws.
    EXPECT_THROW(RemoveMessageListener("other", {this, &Events::A}), std::out_of_range);
}

TEST_F(Events, ListenersMayChangeTheListDuringADispatch) {
    AddMessageListener("e", {this, &Events::A});
    AddMessageListener("e", {this, &Events::B});
    Listener meddler = [&](const Notification&) {
        RemoveMessageListener("e", meddler);
        RemoveMessageListener("e", {this, &Events::B});
        AddMessageListener("e", {this, &Events::C});
        heard += 'm';
    };
    AddMessageListener("e", meddler);
    // The listener removed during the dispatch no longer runs, and the one added waits for the
    // next.
    EXPECT_EQ(Heard("e"), "mA");
    EXPECT_EQ(Heard("e"), "CA");
}

TEST_F(Events, AFailingListenerEndsTheDispatch) {
    AddMessageListener("e", {this, &Events::A});
    AddMessageListener("e", {this, &Events::Fail});
    EXPECT_THROW(Dispatch("e"), std::runtime_error);
    // The newer listener throws first, so A isn't reached.
    EXPECT_EQ(heard, "");
}

TEST_F(Events, APayloadIsReadAsTheTypeThatWasSent) {
    Notification last;
    AddMessageListener("e", [&](const Notification& notification) { last = notification; });

    Dispatch("e", 7);
    EXPECT_EQ(last.As<int>(), 7);
    EXPECT_THAT([&] { last.As<float>(); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("int, not float")));
    Dispatch("e", "literal", "kind");
    // A literal is stored as std::string, so it can be read back as one.
    EXPECT_EQ(last.As<std::string>() + last.Type, "literalkind");
    Dispatch("e", nullptr, "");
    EXPECT_FALSE(last.Data.has_value());
}

TEST_F(Events, TheRouterKeepsOneArgumentListForAName) {
    EventRouter::CreateInstance();
    EventRouter& router = EventRouter::Instance();
    const Callback<void(std::string, int)> typed = [&](std::string text, int n) {
        heard += text + std::to_string(n);
    };

    router.AddEventHandler("e", {this, &Events::A});
    router.AddEventHandler("e", {this, &Events::B});
    EXPECT_THROW((router.AddEventHandler<std::string, int>("e", typed)), std::invalid_argument);
    // An int doesn't match the handlers' empty argument list, so nobody hears this call.
    router.BroadCastEvent("e", 1);
    router.BroadCastEvent("e");

    router.RemoveEventHandler("e", {this, &Events::A});
    router.RemoveEventHandler("e", {this, &Events::B});
    // Once the last handler is gone the name is free for another argument list. The types are
    // spelled out because "x" would otherwise be deduced as a character pointer.
    router.AddEventHandler<std::string, int>("e", typed);
    router.BroadCastEvent<std::string, int>("e", "x", 2);
    // The router runs handlers in the order they were added, unlike the dispatcher.
    EXPECT_EQ(heard, "ABx2");
}

}  // namespace
}  // namespace pw
