#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/loading/asset_loader.h"
#include "assets/loading/kinds/shader_asset.h"
#include "assets/loading/load_task.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/lifetime/callback.h"
#include "engine/data/json.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/shaping/text_format.h"

namespace pw {

class CBundle;

/// The pooled, reference-counted handle of one asset. Keep it in a `PoolItemHandle`, and retain it for
/// as long as it is needed: once released by all, it is reused for another asset.
class CAsset final : public AbTask {
public:
    /// Is given null only for a path that no bundle holds.
    using DoneCallback = Callback<void(CAsset*)>;

    bool Advance() override;
    bool IsDone(bool recursively = true) const override;
    float Progress(bool recursively = true) const override;
    void Retain(const Referrer& referrer) override;
    void Release(const Referrer& referrer, bool recursively = true) override;
    void DoneInvoke() override;

    /// Calls back when the handle is done, which may be at once.
    void AddCall(DoneCallback callback);

    int retainCount() const { return static_cast<int>(mReferenceSet.size()); }
    std::vector<Referrer> GetReferenceSet() const { return {mReferenceSet.begin(), mReferenceSet.end()}; }

    /// Throws if the handle would be its own referrer.
    void CheckRefObj(const Referrer& referrer) const;

    const std::string& key() const { return key_; }
    const std::string& assetName() const { return assetName_; }
    enResType resType() const { return m_resType; }
    bool IsLoadImme() const { return isLoadImme_; }
    bool isAbRes() const { return abConfigItem != nullptr; }

    /// Null for a built-in resource.
    CBundle* bundle() const;
    std::string ToString() const;

    // The object, and views of it that are empty where it is of another kind.
    const AssetObject& resObject() const { return resObject_; }
    Ref<Node> resPrefab() const { return View<Ref<Node>>(); }
    AudioClip resAudioClip() const { return View<AudioClip>(); }
    TextAsset resTextAsset() const { return View<TextAsset>(); }
    TexturePtr resTexture2D() const { return View<TexturePtr>(); }
    Sprite resSprite() const { return View<Sprite>(); }
    MaterialPtr resMaterial() const { return View<MaterialPtr>(); }
    const FontFamily* resFont() const { return std::any_cast<FontFamily>(&resObject_); }
    const ShaderAsset* resShader() const { return std::any_cast<ShaderAsset>(&resObject_); }
    const Json* resScriptableObject() const { return std::any_cast<Json>(&resObject_); }

    /// The component on the template's root.
    template <class T>
    Ref<T> Get() const {
        return resPrefab() ? resPrefab()->Get<T>() : nullptr;
    }

    /// Stores the object in the field, or empties the field if the object is no `T`.
    template <class T>
    static bool Set(T& field, const AssetObject& object) {
        const T* typed = std::any_cast<T>(&object);
        field = typed ? *typed : T();
        return typed != nullptr;
    }

    /// A new instance of the template. Throws if the asset is none.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const { return resPrefab()->Clone(parent); }
    Ref<Node> Instantiate(Vec3 position, Quat rotation) const;

private:
    friend class AbWork;

    template <class T>
    T View() const {
        T view;
        Set(view, resObject_);
        return view;
    }

    void InitAsset(std::string key, enResType kind, std::string path, AbWork& work, CBundle* bundle,
                   const AbResItem* item);
    void InitImmeAsset();
    void InitAsyncAsset();
    bool AskLoader();
    void Dispose();
    void Clear() override;

    enResType m_resType = enResType::eInvalid;
    AssetObject resObject_;
    bool isLoadImme_ = false;
    bool mIsDisposed = false;
    std::string assetName_;  // the lower-cased path
    std::string key_;
    PoolItemHandle<CBundle> bundle_;
    std::unique_ptr<AssetLoader> loader;  // until it has delivered
    std::set<Referrer> mReferenceSet;
    Signal<CAsset*> onDoneCallback;
};

}  // namespace pw
