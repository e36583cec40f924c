#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime/idle_sweep.h"

namespace pw {

/// A recorded sound: a cheap handle, false when empty.
class AudioClip {
public:
    /// How its samples are laid out: PCM of that many bits, channels interleaved.
    struct Format {
        int rate = 0, channels = 0, bits = 0;

        bool operator==(const Format&) const = default;
    };

    AudioClip() = default;

    /// The sound `sounds/<path>`, whatever the letter case; empty, with a fault, where there is none.
    static AudioClip Load(std::string_view path);

    /// As Load, without a fault for a missing one.
    static AudioClip Find(std::string_view path);

    /// The next load reads the file again. Handles to the clip keep the old sound.
    static void Unload(std::string_view path);

    /// One idle sweep: forgets the clips that nothing has held for a while. They are read again when asked
    /// for.
    static void ForgetUnused(IdleSweep::Pace pace = IdleSweep::Pace::Idle);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Its path under `sounds/` without the extension.
    std::string_view Name() const { return data_ ? data_->name : std::string_view(); }
    double Seconds() const { return data_ ? data_->seconds : 0; }

    /// The bytes of its WAV file. A long clip is played from its file as it goes, and held only once
    /// this has been asked for.
    std::string_view File() const;

    /// The file on disk from which the clip is played as it goes; empty for a clip held in memory.
    const std::string& StreamedFrom() const;

    /// The part of the file that holds the samples.
    std::string_view Samples() const {
        return File().substr(data_ ? data_->samplesAt : 0, data_ ? data_->samplesSize : 0);
    }
    Format SampleFormat() const { return data_ ? data_->format : Format(); }

private:
    friend class SoundDevice;

    struct Data {
        std::string name;
        mutable std::string file;  // or only its start, while it is streamed
        double seconds;
        Format format;
        size_t samplesAt, samplesSize;
        std::string streamedFrom;
        mutable std::shared_ptr<void> played;  // the device's form of it, which goes with the clip
    };

    std::shared_ptr<const Data> data_;
};

/// Reads a clip's path from a template. An empty text means none.
void ParseField(std::string_view text, AudioClip& clip);

}  // namespace pw
