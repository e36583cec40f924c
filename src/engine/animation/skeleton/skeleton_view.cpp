/*
 * Builds a node for each bone and moves the nodes by clips queued on numbered tracks. OnCreate
 * makes the tree and ties the rig to it. Each late frame then advances the tracks, adds the front
 * clip of each to the pose and has the rig show it. Play, Queue and Clear change only the queues
 * and the fade; the nodes follow at the next late frame.
 */
#include "engine/animation/skeleton/skeleton_view.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

constexpr std::string_view kBones = "Bones";

Ref<Node> AddJoint(std::string_view name, Node& parent) {
    const Ref<Node> node = Node::Create(std::string(name), parent);
    const Vec2 parentPivot = parent.Rect().Pivot();
    node->Rect().SetAnchors(parentPivot, parentPivot);
    return node;
}

void AddBone(const Skeleton::Bone& bone, Node& parent) {
    const Ref<Node> node = AddJoint(bone.name, parent);
    node->Rect().SetPivot(bone.pivot);
    node->Rect().SetSize(bone.size);
    node->Rect().SetAnchoredPosition(bone.at);
    node->SetLocalEuler({0, 0, bone.angle});
    node->SetLocalScale({bone.scale, 1});
    node->SetActive(bone.active);
    node->Add<CanvasGroup>()->SetAlpha(bone.alpha);
    if (bone.sprite) {
        const Ref<Image> image = node->Add<Image>();
        image->SetSprite(bone.sprite);
        image->SetColor(bone.color);
        image->SetHitTarget(false);
    }
    for (const Skeleton::Bone& child : bone.children) AddBone(child, *node);
}

}  // namespace

PW_COMPONENT(SkeletonView);

void SkeletonView::Describe(Fields& fields) {
    fields("skeleton", skeleton_);
    fields("play", firstClip_);
    fields("realTime", realTime_);
}

int SkeletonView::Play(std::string_view clip, bool loop, int track) {
    Clear(track);
    return Queue(clip, loop, track);
}

int SkeletonView::Queue(std::string_view name, bool loop, int track) {
    const Clip* clip = skeleton_ ? skeleton_->set.Find(name) : nullptr;
    if (!clip) {
        Faults::Report("asset", fmt::format("no skeleton clip {}", name));
        return 0;
    }
    // The name is taken from the clip, not from the argument, since Playback only views it and the
    // caller's text may be gone when a listener reads it. Ids start at 1, which leaves 0 for
    // failure.
    tracks_[track].push_back({{++lastId_, track, clip->name}, Playhead(*clip, loop)});
    return lastId_;
}

void SkeletonView::Clear(int track) {
    // Past this line skeleton_ is set, as only Queue fills a track, and only with a clip found in
    // the skeleton.
    if (Current(track).empty()) return;
    tracks_[track].clear();
    rig_.FadeOver(skeleton_->fadeSeconds);
}

std::string_view SkeletonView::Current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.empty() ? std::string_view()
                                                           : found->second.front().playback.clip;
}

void SkeletonView::OnCreate() {
    if (!skeleton_) return;

    // The clone of a live view brings its bones along, in mid-movement.
    if (const Ref<Node> copied = GetNode().Find(kBones)) {
        copied->SetName({});
        copied->Destroy();
    }
    const Ref<Node> root = AddJoint(kBones, GetNode());
    for (const Skeleton::Bone& bone : skeleton_->bones) AddBone(bone, *root);
    root->SetLayerOfTree(GetNode().Layer());
    root->SetSiblingIndex(0);
    // Comes after the bones are set up, because the rig takes their present values as the pose of
    // rest.
    rig_ = Rig(skeleton_->set, *root);

    if (firstClip_.empty() || !Current().empty()) return;
    const Clip* first = skeleton_->set.Find(firstClip_);
    Play(firstClip_, first && first->loop);
}

void SkeletonView::OnLateFrame() {
    const float seconds = realTime_ ? Time::RealDelta() : Time::Delta();
    for (auto& [number, track] : tracks_) Advance(track, seconds);
    // The map goes by rising track number, so a higher track overwrites a lower one on the
    // channels they share.
    for (const auto& [number, track] : tracks_)
        if (!track.empty()) rig_.Add(*track.front().playhead.GetClip(), track.front().playhead.Time());
    rig_.Show(seconds);
}

void SkeletonView::Advance(Track& track, float seconds) {
    // A clip that ended earlier with nothing behind it has held its last pose; what was queued
    // since takes over now.
    if (track.size() > 1 && track.front().playhead.Resting()) StartNext(track);
    while (!track.empty()) {
        // A copy, because a listener may clear or replace the track, and the entry with it.
        const Playback playback = track.front().playback;
        const Playhead::Stop stop = track.front().playhead.Move(seconds);
        if (!stop) return;
        Guarded("a skeleton's listener",
                [&] { stop.event ? onEvent(stop.event->name, playback) : onComplete(playback); });
        // The listener may have called Play, and then the front is a new clip that must not be
        // dropped. Otherwise the next clip gets the time left: when 0.1 seconds remained, a frame
        // of 0.25 moves it by 0.15.
        if (stop.end && track.size() > 1 && track.front().playback.id == playback.id) StartNext(track);
    }
}

void SkeletonView::StartNext(Track& track) {
    track.pop_front();
    rig_.FadeOver(skeleton_->fadeSeconds);
}

}  // namespace pw
