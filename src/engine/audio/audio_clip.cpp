#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/faults.h"
#include "engine/base/loaded_objects.h"
#include "engine/base/per_run.h"
#include "engine/content/content.h"
#include "engine/scene/fields.h"

namespace pw {
namespace {

constexpr std::string_view kFolder = "sounds/", kExtension = ".wav";

struct LoadedClips {
    std::map<std::string, AudioClip> byFile;
};

std::string FileOf(std::string_view path) { return fmt::format("{}{}{}", kFolder, path, kExtension); }

size_t LittleEndian32(std::string_view bytes) {
    size_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// 0 when the bytes are no whole WAV file.
double SecondsOf(std::string_view file) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8, kByteRateAt = 8;
    if (!file.starts_with("RIFF")) return 0;
    double bytesPerSecond = 0;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::string_view kind = file.substr(at, 4), body = file.substr(at + kChunkHeader);
        const size_t size = LittleEndian32(file.substr(at + 4));
        if (size > body.size()) return 0;
        if (kind == "fmt " && size >= kByteRateAt + 4)
            bytesPerSecond = LittleEndian32(body.substr(kByteRateAt));
        if (kind == "data") return bytesPerSecond > 0 ? size / bytesPerSecond : 0;
        at += kChunkHeader + size + size % 2;
    }
    return 0;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    if (!Content::Exists(FileOf(path))) Faults::Report("asset", fmt::format("no sound {}", path));
    return Find(path);
}

AudioClip AudioClip::Find(std::string_view path) {
    const std::string fileName = Content::Spelling(FileOf(path));
    if (fileName.empty()) return {};
    AudioClip& clip = PerRun<LoadedClips>().byFile[fileName];
    if (clip) return clip;

    std::string file = Content::Read(fileName).value_or("");
    const double seconds = SecondsOf(file);
    if (seconds > 0)
        clip.data_ = std::make_shared<Data>(
            Data{fileName.substr(kFolder.size(), path.size()), std::move(file), seconds});
    else
        Faults::Report("asset", fmt::format("{} is damaged", fileName));
    if (clip) LoadedObjects::Note(clip.data_, {LoadedKind::Sound, clip.data_->name, std::ssize(clip.File())});
    return clip;
}

void AudioClip::Unload(std::string_view path) { PerRun<LoadedClips>().byFile.erase(FileOf(path)); }

void ParseField(std::string_view text, AudioClip& clip) {
    clip = AudioClip::Find(text);
    if (!clip && !text.empty()) ThrowBadField(text, "a sound that exists");
}

}  // namespace pw
