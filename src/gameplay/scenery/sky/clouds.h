#pragma once

#include <memory>
#include <vector>

#include "engine/panel/panel.h"
#include "engine/world/particle_emitter.h"
#include "gameplay/scenery/sky/cloud_field.h"

namespace pw {

/// A layer of clouds that drifts along +Z: particles of its node's emitter, placed where a field of noise
/// is high. Its child "Shadow" darkens the ground. A development run shows sliders to tune it.
class Clouds final : public PanelComponent {
public:
    float density = 1;  // the share of the field that forms clouds
    int quality = 10;   // the greater, the fewer cells are left out
    int height = 128;   // rows, along Z
    int width = 128;
    float clouds_scale = 20;  // the distance between cells
    float clouds_size = 20;
    float clouds_lifetime = 6;
    float lifetime_base = 6;  // at a day speed of 1
    float speed_k_value = 1;  // cells a second
    float darkness_max = 0.45f;

    // Set when it starts.
    bool show_gui = false;
    float speed_k = 0;  // world units a second
    float transparency_extra = 0.5f;
    float treshold = 0;  // cells with less noise stay clear
    float particle_creation_k_value = 0;
    float distance_covered = 0;
    std::shared_ptr<CloudField> noise;

    /// The length of the layer, after which it repeats.
    float Span() const { return clouds_scale * height; }

    void CalcSpeed();
    void CalcNoise();

    /// Makes all particles anew.
    void Createps();
    void ChangeColor();
    void ChangeSize();

    /// One step of the drift.
    void UpdateOldps();

    void Describe(Fields& fields) override;

private:
    static constexpr int depth = 2;     // particles stacked on a cell
    static constexpr float scale = 10;  // the frequency of the noise

    void OnStart() override;
    void OnPanel(Panel& panel) override;

    void FindParts();
    void SetDensity(float share);
    bool FormsCloud(int column, int row) const;
    void PlaceParticle(size_t n, int column, int row, int layer);
    void Tell(void (CloudListener::*message)());

    Ref<ParticleEmitter> emitter_;
    Ref<Node> shadow_;

    // For each particle: its jitter, and its colour and size before the sliders have their say.
    std::vector<Vec3> Rand;
    std::vector<Color> Colors;
    std::vector<float> cls_size;

    int randomSeed_x = 0, randomSeed_y = 0;
    float xOrg = 0, yOrg = 0;
    float delta_t = 0;
    double old_t = 0;

    // The sliders, each with the value last applied.
    float treshold_old = 0;
    float darkness_extra = 0, darkness_extra_old = 0;
    float transparency_extra_old = 0;
    float cloud_size_extra = 2, cloud_size_extra_old = 1;
    float day_speed = 0.2f, day_speed_old = 0;
};

}  // namespace pw
