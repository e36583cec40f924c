#pragma once

#include <string>

namespace pw {

/// What the game asks of the window it runs in.
struct ApplicationSettings {
    int targetFrameRate = 60;      // 0 or less: the display's
    int antiAliasing = 4;          // samples a pixel for meshes; below 2 is off
    bool runInBackground = false;  // frames go on without the focus
    bool neverSleep = false;       // keeps the screen saver away
    bool verticalSync = true;

    // Wishes only: the renderer has one level of quality, and no skinned meshes.
    int qualityLevel = 5;
    int skinBones = 2;
};

/// The running program and its machine. Main thread only.
namespace Application {

ApplicationSettings& Settings();

/// The run ends after this frame.
void RequestQuit();
bool QuitRequested();

/// The run ends after this frame, and the program boots again.
void RequestRestart();

/// For the program, once the run has ended: whether a restart was asked for since it last looked.
bool TakeRestartRequest();

std::string DeviceModel();
int MemoryMegabytes();
int ProcessorCount();

}  // namespace Application
}  // namespace pw
