#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Whether an operation also reaches the particle systems below the object.
enum class Reach { Children, Self };

/// Emits sprites that fly, turn and fade. A `Vec2` of two limits is a range from which each particle draws.
///
/// A particle's state is a function of its age, so a system costs nothing while no camera sees it.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// A soft dot if there is none.
    Ptr<Sprite> sprite;
    bool playOnEnable = true;
    bool loop = false;
    bool deactivateWhenDone = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = true;
    /// Keeps to real time, so that it plays on while the game is paused.
    bool unscaled = false;
    float delay = 0;
    /// Seconds of emission, or of one round of a loop.
    float duration = 0.1f;
    /// Particles at the start of each round, and particles a second.
    int burst = 0;
    float rate = 0;

    /// They start in a box of this size and within this radius of it.
    Vec2 area{};
    float radius = 0;
    /// Degrees from the object's x axis, and the whole angle of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{0.5f};
    Vec2 speed{1};
    Vec2 acceleration{};
    /// The rate, per second, at which the starting speed dies away.
    float drag = 0;
    /// The width; the height follows from the sprite and `stretch`.
    Vec2 size{0.2f};
    float stretch = 1;
    float endScale = 1;
    Vec2 rotation{};
    Vec2 spin{};
    /// Turns the sprite's x axis along the way it set out.
    bool alignToMotion = false;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// The share of its life over which a particle appears.
    float fadeIn = 0;

    /// Starts emitting, unless it is already. Does nothing on an inactive object.
    void Play(Reach reach = Reach::Children);
    /// Ends the emission; living particles go on.
    void Stop(Reach reach = Reach::Children);
    /// Removes the living particles.
    void Clear(Reach reach = Reach::Children);
    void Restart(Reach reach = Reach::Children);
    /// From `Play` until the last particle may have died.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }
    int ParticleCount();

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSeen() override;

private:
    struct Particle {
        double birth;
        float lifetime, size, rotation, spin;
        Vec3 origin, velocity;
    };

    void ForEach(Reach reach, void (ParticleSystem::*operation)());
    void Begin();
    void End();
    void Wipe();
    void ScheduleFinish();
    void Finish();
    void CatchUp();
    void Emit(double birth);
    Vec3 PositionAt(const Particle& particle, float age) const;
    float Scale() const;
    /// The clock that the system keeps to.
    double Clock() const;

    std::vector<Particle> _particles;
    double _start = 0;
    double _emittedUntil = 0;
    double _emissionEnd = -kInfinity;
    double _lastDeath = -kInfinity;
};

} // namespace engine
