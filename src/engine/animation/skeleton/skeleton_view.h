#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/playhead.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/components/component.h"

namespace pw {

/// One playing of a clip by a SkeletonView.
struct Playback {
    int id = 0;  // as Play or Queue returned it
    int track = 0;
    std::string_view clip;
};

/// Shows a skeleton in a canvas and plays its clips. Each track plays one clip and holds its last pose;
/// higher tracks lie over lower ones. The bones are images under the child "Bones", and take no taps.
class SkeletonView final : public Component {
public:
    /// The name of an event in a clip. Listeners may play and queue.
    Signal<std::string_view, const Playback&> onEvent;

    /// A clip, or one round of a looping clip, has played through.
    Signal<const Playback&> onComplete;

    /// Replaces what the track plays and has queued. An unknown clip is a fault and gives 0.
    int Play(std::string_view clip, bool loop = false, int track = 0);

    /// Plays after what the track has queued; a loop ends its round first.
    int Queue(std::string_view clip, bool loop = false, int track = 0);

    /// Empties the track; its bones go back to rest.
    void Clear(int track = 0);

    /// The track's clip; empty when there is none.
    std::string_view Current(int track = 0) const;

    void SetRealTime(bool realTime) { realTime_ = realTime; }
    void Describe(Fields& fields) override;

private:
    struct Entry {
        Playback playback;
        Playhead playhead;
    };
    using Track = std::deque<Entry>;  // the first entry plays

    void OnCreate() override;
    void OnLateFrame() override;

    void Advance(Track& track, float seconds);
    void StartNext(Track& track);

    std::shared_ptr<const Skeleton> skeleton_;
    std::string firstClip_;
    bool realTime_ = false;
    std::map<int, Track> tracks_;
    int lastId_ = 0;
    Rig rig_;
};

}  // namespace pw
