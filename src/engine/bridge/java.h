#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/callback.h"
#include "engine/bridge/java_value.h"

/// The bridge between the game and the Java side of the platform. Main thread only.
namespace pw::Java {

// The game's side.

/// Calls a static method. Throws JavaError where the class has no such method.
JavaValue Call(std::string_view className, std::string_view method, const JavaArgs& args = {});

JavaObject CurrentActivity();

/// From now on the named message to the scene object goes to `receiver`; a null one ends that.
void Receive(std::string_view object, std::string_view message, Callback<void(const std::string&)> receiver);

// The Java side.

using Method = std::function<JavaValue(const JavaArgs&)>;

/// Provides a static method for the rest of the run, in place of any earlier one.
void Define(std::string_view className, std::string_view method, Method body);

/// Takes every method away, for when what they rely on goes.
void UndefineAll();

/// Calls the proxy on the Java thread, in the order asked. A null proxy is skipped.
void CallBack(JavaValue::Proxy proxy, std::string method, JavaArgs args = {});

/// Sends a named message to a scene object; it arrives between frames.
void SendMessage(std::string object, std::string message, std::string argument = {});

// The engine's and the robot's side.

struct RecordedCall {
    std::string className, method;
    JavaArgs args;
};

/// Until the run ends, calls are listed.
void RecordCalls(bool record = true);

/// The calls listed since last asked.
std::vector<RecordedCall> TakeCalls();

/// In lockstep the Java thread runs only inside Update, so that a run repeats exactly.
void SetLockstep(bool lockstep);

/// The engine calls it between frames.
void Update();

/// Stops the Java thread: no proxy is called after it.
void Shutdown();

}  // namespace pw::Java
