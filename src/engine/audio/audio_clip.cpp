/*
 * Finds WAV files by path, works out their length and sample layout from the chunk headers, and
 * shares the result as handles. Find does the loading, while Load and ParseField only differ in
 * how they treat a missing sound. Loaded clips sit in a per-run map keyed by file name, so
 * repeated calls get the same data until Unload or an idle sweep drops the entry. Files of 1 MiB
 * or more keep only their layout and disk path, and File reads their bytes on demand.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/faults.h"
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/content.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

constexpr std::string_view kFolder = "sounds/", kExtension = ".wav";

// Music is long, and is played from its file; a clip is short enough to hold.
constexpr uintmax_t kStreamedFrom = 1 << 20;  // bytes
constexpr size_t kStartRead = 64 << 10;       // to find the layout of a streamed file

struct Held {
    AudioClip clip;
    int unusedSweeps = 0;
};

struct LoadedClips {
    std::map<std::string, Held> byFile;
};

std::string FileOf(std::string_view path) { return fmt::format("{}{}{}", kFolder, path, kExtension); }

// Reads the last byte first, so bytes 44 AC with a count of 2 give 0xAC44, or 44100. The caller
// must make sure that `count` bytes are there.
size_t LittleEndian(std::string_view bytes, int count = 4) {
    size_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

struct Layout {
    double seconds = 0;  // 0 when the bytes are no whole WAV file
    AudioClip::Format format;
    size_t samplesAt = 0, samplesSize = 0;
};

/// `file` may be only the start of one of `size` bytes.
Layout LayoutOf(std::string_view file, size_t size) {
    // A file with a 16-byte "fmt " chunk directly followed by "data" has its samples at 12 + 8 +
    // 16 + 8 = 44. With 176400 bytes per second, 352800 bytes of them last 2 seconds.
    constexpr size_t kFileHeader = 12, kChunkHeader = 8;
    constexpr size_t kPcm = 1, kChannelsAt = 2, kRateAt = 4, kByteRateAt = 8, kBitsAt = 14, kFormatSize = 16;
    if (!file.starts_with("RIFF")) return {};
    Layout layout;
    double bytesPerSecond = 0;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::string_view kind = file.substr(at, 4), body = file.substr(at + kChunkHeader);
        const size_t chunk = LittleEndian(file.substr(at + 4));
        // Compared with the whole file's size, since the samples of a streamed file reach far
        // beyond the part that was read. The loop condition keeps the subtraction from wrapping.
        if (chunk > size - at - kChunkHeader) return {};
        if (kind == "fmt " && chunk >= kFormatSize && body.size() >= kFormatSize) {
            bytesPerSecond = LittleEndian(body.substr(kByteRateAt));
            // Other encodings keep a zero format but still get a length from their byte rate.
            if (LittleEndian(body, 2) == kPcm)
                layout.format = {int(LittleEndian(body.substr(kRateAt))),
                                 int(LittleEndian(body.substr(kChannelsAt), 2)),
                                 int(LittleEndian(body.substr(kBitsAt), 2))};
        }
        if (kind == "data") {
            if (bytesPerSecond <= 0) return {};
            layout.seconds = chunk / bytesPerSecond;
            layout.samplesAt = at + kChunkHeader;
            layout.samplesSize = chunk;
            return layout;
        }
        // Chunks start at even offsets, so one of odd size is followed by a padding byte.
        at += kChunkHeader + chunk + chunk % 2;
    }
    return {};
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    if (!Content::Exists(FileOf(path))) Faults::Report("asset", fmt::format("no sound {}", path));
    return Find(path);
}

AudioClip AudioClip::Find(std::string_view path) {
    const std::string fileName = Content::Spelling(FileOf(path));
    if (fileName.empty()) return {};
    // A reference into the map, so that filling `clip` below also fills the cache. A damaged file
    // leaves it empty, and the next call tries again.
    AudioClip& clip = PerRun<LoadedClips>().byFile[fileName].clip;
    if (clip) return clip;

    const std::filesystem::path onDisk = Content::OnDisk(fileName);
    std::error_code error;
    const uintmax_t size = onDisk.empty() ? 0 : std::filesystem::file_size(onDisk, error);
    // On failure file_size returns the largest value, which would pass for a long file without the
    // check of `error`.
    const bool streamed = !error && size >= kStreamedFrom;
    std::string file;
    if (streamed) {
        file.resize(std::min<uintmax_t>(size, kStartRead));
        std::ifstream(onDisk, std::ios::binary).read(file.data(), std::streamsize(file.size()));
    } else {
        file = Content::Read(fileName).value_or("");
    }
    const Layout layout = LayoutOf(file, streamed ? size : file.size());
    if (streamed) file.clear();
    if (layout.seconds > 0)
        clip.data_ = std::make_shared<Data>(
            Data{fileName.substr(kFolder.size(), path.size()), std::move(file), layout.seconds, layout.format,
                 layout.samplesAt, layout.samplesSize, streamed ? onDisk.string() : ""});
    else
        Faults::Report("asset", fmt::format("{} is damaged", fileName));
    if (clip)
        LoadedObjects::Note(clip.data_, {LoadedKind::Sound, clip.data_->name},
                            [&data = *clip.data_] { return int64_t(data.file.size()); });
    return clip;
}

std::string_view AudioClip::File() const {
    if (!data_) return {};
    // The first call for a streamed clip fills the shared data, so every handle to it then sees
    // the bytes.
    if (!data_->streamedFrom.empty() && data_->file.empty())
        data_->file = Content::Read(Content::Spelling(FileOf(data_->name))).value_or("");
    return data_->file;
}

const std::string& AudioClip::StreamedFrom() const {
    static const std::string kNone;
    return data_ ? data_->streamedFrom : kNone;
}

void AudioClip::Unload(std::string_view path) { PerRun<LoadedClips>().byFile.erase(FileOf(path)); }

void AudioClip::ForgetUnused(IdleSweep::Pace pace) {
    if (LoadedClips* loaded = PerRunIfMade<LoadedClips>())
        IdleSweep::Sweep(
            loaded->byFile, [](const Held& held) { return IdleSweep::HeldElsewhere(held.clip.data_); }, pace);
}

void ParseField(std::string_view text, AudioClip& clip) {
    clip = AudioClip::Find(text);
    if (!clip && !text.empty()) ThrowBadField(text, "a sound that exists");
}

}  // namespace pw
