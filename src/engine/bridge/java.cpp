/*
 * Stands in for the Java side: calls from the game look up methods registered with Define, while
 * messages and proxy calls travel the other way. Messages wait for Update and are delivered on its
 * thread. Proxy calls run on a separate thread, started at the first one, and Update later
 * releases those that are done. In lockstep, proxy calls are held until Update, which then waits
 * for them to finish.
 */
#include "engine/bridge/java.h"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"

namespace pw {
namespace {

struct ProxyCall {
    JavaValue::Proxy proxy;
    std::string method;
    JavaArgs args;
};

/// The thread on which Java calls the game's proxies.
class JavaThread {
public:
    ~JavaThread() {
        std::unique_lock lock(mutex_);
        // Calls still waiting are dropped, but one under way is finished, since join waits for it.
        stopping_ = true;
        changed_.notify_all();
        // Run needs the lock to see `stopping_`, so joining while holding it would never return.
        lock.unlock();
        thread_.join();
    }

    void Post(ProxyCall call) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        changed_.notify_all();
    }

    void AwaitIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return made_ == calls_.size(); });
    }

    /// Proxies may own scene objects, so it is the main thread that lets go of them.
    void ReleaseMade() {
        // Declared before the lock and so destroyed after it: the proxies' destructors run with
        // the mutex free.
        std::vector<ProxyCall> released;
        const std::lock_guard lock(mutex_);
        for (; made_ > 0; --made_, calls_.pop_front()) released.push_back(std::move(calls_.front()));
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || made_ < calls_.size(); });
            if (stopping_) return;
            // The reference stays valid while unlocked: push_back on a deque moves no elements,
            // and ReleaseMade pops only the calls before this one.
            const ProxyCall& call = calls_[made_];
            lock.unlock();
            Guarded("Java callback", [&] { call.proxy->Invoke(call.method, call.args); });
            lock.lock();
            // Counted only after the call returns, so neither AwaitIdle nor ReleaseMade takes a
            // running call for a finished one.
            ++made_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ProxyCall> calls_;
    size_t made_ = 0;  // how many at the front have been made
    bool stopping_ = false;
    // Must stay the last member, because the thread starts at once and uses those above.
    std::thread thread_{[this] { Run(); }};
};

struct Message {
    std::string address, argument;
};

struct Bridge {
    std::map<std::string, Java::Method> methods;
    std::map<std::string, Callback<void(const std::string&)>> receivers;
    std::vector<Message> messages;
    std::vector<Java::RecordedCall> recorded;
    std::vector<ProxyCall> held;
    bool recording = false, lockstep = false;
    std::unique_ptr<JavaThread> thread;

    void Post(ProxyCall call) {
        if (!thread) thread = std::make_unique<JavaThread>();
        thread->Post(std::move(call));
    }

    void Deliver(const Message& message) {
        // Works on a copy, so a receiver can replace its own entry while it runs.
        if (const auto receiver = receivers[message.address])
            Guarded(message.address, [&] { receiver(message.argument); });
        else
            EngineLog::Warning("nothing receives the Java message " + message.address);
    }
};

std::string Address(std::string_view owner, std::string_view member) {
    return fmt::format("{}.{}", owner, member);
}

}  // namespace

JavaValue Java::Call(std::string_view className, std::string_view method, const JavaArgs& args) {
    Bridge& bridge = PerRun<Bridge>();
    // Comes before the lookup, so a call that throws for want of a method is recorded too.
    if (bridge.recording) bridge.recorded.push_back({std::string(className), std::string(method), args});
    const std::string address = Address(className, method);
    const auto found = bridge.methods.find(address);
    if (found == bridge.methods.end()) throw JavaError("there is no Java method " + address);
    return found->second(args);
}

JavaObject Java::CurrentActivity() { return {"android.app.Activity"}; }

void Java::Receive(std::string_view object, std::string_view message,
                   Callback<void(const std::string&)> receiver) {
    PerRun<Bridge>().receivers[Address(object, message)] = std::move(receiver);
}

void Java::Define(std::string_view className, std::string_view method, Method body) {
    PerRun<Bridge>().methods[Address(className, method)] = std::move(body);
}

void Java::UndefineAll() {
    // Does not create a Bridge merely to empty it.
    if (Bridge* bridge = PerRunIfMade<Bridge>()) bridge->methods.clear();
}

void Java::CallBack(JavaValue::Proxy proxy, std::string method, JavaArgs args) {
    if (!proxy) return;
    Bridge& bridge = PerRun<Bridge>();
    ProxyCall call{std::move(proxy), std::move(method), std::move(args)};
    if (bridge.lockstep)
        bridge.held.push_back(std::move(call));
    else
        bridge.Post(std::move(call));
}

void Java::SendMessage(std::string object, std::string message, std::string argument) {
    PerRun<Bridge>().messages.push_back({Address(object, message), std::move(argument)});
}

void Java::RecordCalls(bool record) { PerRun<Bridge>().recording = record; }
std::vector<Java::RecordedCall> Java::TakeCalls() { return std::exchange(PerRun<Bridge>().recorded, {}); }
void Java::SetLockstep(bool lockstep) { PerRun<Bridge>().lockstep = lockstep; }

void Java::Update() {
    Bridge& bridge = PerRun<Bridge>();
    // The list is taken first, so a message sent by a receiver waits for the next Update instead
    // of changing the list being walked.
    for (const Message& message : std::exchange(bridge.messages, {})) bridge.Deliver(message);
    // Taken after the messages, so lockstep calls that receivers ask for still go out in this
    // Update.
    for (ProxyCall& call : std::exchange(bridge.held, {})) bridge.Post(std::move(call));
    if (!bridge.thread) return;
    if (bridge.lockstep) bridge.thread->AwaitIdle();
    // Outside lockstep some calls may be unfinished; they stay queued for a later Update.
    bridge.thread->ReleaseMade();
}

void Java::Shutdown() {
    Bridge& bridge = PerRun<Bridge>();
    // Joins the thread first, so no proxy is running when the held calls are let go.
    bridge.thread.reset();
    bridge.held.clear();
    bridge.lockstep = true;  // holds whatever is asked for from now on
}

}  // namespace pw
