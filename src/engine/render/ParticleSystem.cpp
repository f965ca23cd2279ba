/*
 * Works out particles on demand instead of stepping them: births follow from the clock, and
 * position, size and colour from age. Begin sets the span of emission and the time of the last
 * death, from which ScheduleFinish times the clean-up in Finish. CatchUp drops the dead and emits
 * what was born since `_emittedUntil`, so whatever reads or draws the particles calls it first.
 * Random numbers and the fallback dot come from a ParticleState held by RunState.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/render/DrawList.h"

#include <random>

namespace engine {
namespace {

// Births beyond this are dropped, not put off.
constexpr std::size_t kMaxParticles = 2000;
// Keeps a round of zero duration from dividing by zero in CatchUp, and leaves it long enough for
// its burst.
constexpr float kShortestRound = 0.02f;

/// Particles draw from their own numbers, so that what a camera happens to see cannot change the game's.
struct ParticleState {
    std::minstd_rand random;
    Ptr<Sprite> dot;

    float Between(Vec2 range) { return Lerp(range.x, range.y, std::generate_canonical<float, 24>(random)); }

    const Ptr<Sprite>& Dot() {
        constexpr int kSide = 32;
        if (dot) return dot;
        Picture picture({kSide, kSide});
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // Maps pixel centres to -1 to 1, so column 0 lies at -0.96875. Alpha is full up to
                // 0.3 from the centre and gone at 1, which leaves the corners clear.
                const float fromCentre = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
                picture.At(x, y) =
                    Rgba::From(Color::White().WithAlpha(1 - glm::smoothstep(0.3f, 1.0f, fromCentre)));
            }
        return dot = Make<Sprite>(Make<Texture>(std::move(picture)));
    }
};

// The largest magnitude in a range, whichever way round its limits are and whatever their signs.
float Most(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("sprite", &Self::sprite)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("deactivateWhenDone", &Self::deactivateWhenDone)
        .Field("worldSpace", &Self::worldSpace)
        .Field("unscaled", &Self::unscaled)
        .Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("area", &Self::area)
        .Field("radius", &Self::radius)
        .Field("direction", &Self::direction)
        .Field("spread", &Self::spread)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("acceleration", &Self::acceleration)
        .Field("drag", &Self::drag)
        .Field("size", &Self::size)
        .Field("stretch", &Self::stretch)
        .Field("endScale", &Self::endScale)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("alignToMotion", &Self::alignToMotion)
        .Field("startColor", &Self::startColor)
        .Field("endColor", &Self::endColor)
        .Field("fadeIn", &Self::fadeIn);
}

void ParticleSystem::Play(Reach reach) { ForEach(reach, &ParticleSystem::Begin); }
void ParticleSystem::Stop(Reach reach) { ForEach(reach, &ParticleSystem::End); }
void ParticleSystem::Clear(Reach reach) { ForEach(reach, &ParticleSystem::Wipe); }

void ParticleSystem::Restart(Reach reach) {
    // Begin does nothing while emission runs, so Stop has to come before Play; Clear follows Stop
    // so that Wipe finds the emission over.
    Stop(reach);
    Clear(reach);
    Play(reach);
}

bool ParticleSystem::IsPlaying() const { return Clock() < std::max(_emissionEnd, _lastDeath); }

int ParticleSystem::ParticleCount() {
    CatchUp();
    return static_cast<int>(_particles.size());
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    // Switching off the component alone only hides the particles.
    if (Owner()->IsActiveInHierarchy()) return;
    _particles.clear();
    // Without this a looping system would still count as emitting, and Begin would refuse to start
    // it when the object is next enabled.
    _emissionEnd = _lastDeath = -kInfinity;
    CancelAllCalls();
}

void ParticleSystem::OnSeen() {
    if (!IsPlaying() && _particles.empty()) return;
    CatchUp();
    BoundsChanged();
}

void ParticleSystem::ForEach(Reach reach, void (ParticleSystem::*operation)()) {
    if (reach == Reach::Self) return (this->*operation)();
    for (const Ref<ParticleSystem>& system : Owner()->GetComponentsInChildren<ParticleSystem>(Among::All))
        (*system.*operation)();
}

void ParticleSystem::Begin() {
    if (!Owner()->IsActiveInHierarchy() || Clock() < _emissionEnd) return;
    // Emits what the previous run still owes while its `_start` and `_emissionEnd` are in place.
    CatchUp();
    _start = Clock() + delay;
    // CatchUp has just moved this up to now and emits only later births, so without the reset an
    // undelayed first burst could be lost.
    _emittedUntil = -kInfinity;
    _emissionEnd = loop ? kInfinity : _start + std::max(duration, kShortestRound);
    // A duration of 0.1 and lifetimes up to 0.5 put this 0.6 after the start. For a loop it is
    // infinite, and no Finish is scheduled.
    _lastDeath = _emissionEnd + Most(lifetime);
    CatchUp();
    ScheduleFinish();
    BoundsChanged();
}

void ParticleSystem::End() {
    if (Clock() >= _emissionEnd) return;
    // Comes first so that the test for living particles below counts those born since the last
    // look.
    CatchUp();
    _emissionEnd = Clock();
    _lastDeath = _emissionEnd + (_particles.empty() ? 0 : Most(lifetime));
    ScheduleFinish();
}

void ParticleSystem::Wipe() {
    _particles.clear();
    // Keeps CatchUp from emitting births from before the wipe. If emission is over too, nothing is
    // left to wait for and playing ends at once.
    _emittedUntil = Clock();
    if (_emittedUntil >= _emissionEnd) _lastDeath = -kInfinity;
}

void ParticleSystem::ScheduleFinish() {
    // Begin and End both move the last death, so an earlier Finish must not fire at its old time.
    CancelAllCalls();
    if (std::isfinite(_lastDeath))
        CallLater({this, &ParticleSystem::Finish}, static_cast<float>(_lastDeath - Clock()));
}

void ParticleSystem::Finish() {
    _particles.clear();
    _emissionEnd = _lastDeath = -kInfinity;
    BoundsChanged();
    if (deactivateWhenDone) Owner()->SetActive(false);
}

void ParticleSystem::CatchUp() {
    const double now = Clock();
    // Anything born longer ago than the longest lifetime is dead by now, so a long unseen spell
    // costs no more than one lifetime of births.
    const double from = std::max(_emittedUntil, now - Most(lifetime));
    const auto emitEvery = [&](double interval, int count) {
        if (count <= 0 || from >= _emissionEnd) return;
        // Starts at the last tick not after `from`. With a start of 10, an interval of 0.5, `from`
        // 11.2 and now 12.1, tick 2 at 11.0 is skipped as already handled, 11.5 and 12.0 are
        // emitted, and 12.5 ends the loop.
        for (double tick = std::max(std::floor((from - _start) / interval), 0.0);; ++tick) {
            const double birth = _start + tick * interval;
            if (birth > now || birth >= _emissionEnd) return;
            for (int made = 0; birth > from && made < count; ++made) Emit(birth);
        }
    };

    // The dead go before new ones are emitted, to make room under the limit.
    std::erase_if(_particles,
                  [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    // Without a loop the second round would begin exactly at `_emissionEnd`, so there is one
    // burst.
    emitEvery(std::max(duration, kShortestRound), burst);
    if (rate > 0) emitEvery(1.0 / rate, 1);
    _emittedUntil = std::max(_emittedUntil, now);
}

void ParticleSystem::Emit(double birth) {
    if (_particles.size() >= kMaxParticles) return;
    ParticleState& chance = RunState<ParticleState>();
    const Vec2 heading = Heading(direction + chance.Between({-spread / 2, spread / 2}));
    const Vec2 inBox(chance.Between({-0.5f, 0.5f}), chance.Between({-0.5f, 0.5f}));
    // The square root spreads the starts evenly by area: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the disc.
    const Vec2 origin = inBox * area + heading * (radius * std::sqrt(chance.Between({0, 1})));
    // In world space the object's placement is fixed into the particle here; the velocity's w of 0
    // leaves out the translation.
    const Mat4 frame = worldSpace ? Placement() : Mat4(1);

    const Particle particle{birth,
                            chance.Between(lifetime),
                            chance.Between(size),
                            chance.Between(rotation),
                            chance.Between(spin),
                            frame * Vec4(origin, 0, 1),
                            frame * Vec4(heading * chance.Between(speed), 0, 0)};
    // A birth caught up late may have outlived its drawn lifetime already.
    if (Clock() - birth < particle.lifetime) _particles.push_back(particle);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
    // Distance covered per unit of starting speed as that speed decays exponentially: drag 2 at
    // age 1 gives about 0.43 instead of 1. Acceleration is not damped.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    return particle.origin + particle.velocity * coasted + Vec3(acceleration, 0) * (age * age / 2);
}

float ParticleSystem::Scale() const { return glm::length(Vec3(Owner()->LocalToWorld()[1])); }

Bounds ParticleSystem::WorldBounds() const {
    const Vec3 position = Owner()->Position();
    if (!IsPlaying()) return {position, {}};

    const float life = Most(lifetime);
    // Leaves out drag, which only shortens the flight. The default settings give a flight of 0.5
    // and a reach of 0.7.
    const float flight = Most(speed) * life + glm::length(acceleration) * life * life / 2;
    const float reach = flight + radius + Most(size) * std::max(stretch, 1.0f) * std::max(endScale, 1.0f);
    Bounds bounds = Bounds{{}, Vec3(area * 0.5f + reach, 0)}.Transformed(Owner()->LocalToWorld());
    // These particles stay where they were born, so a box around the object alone would miss them
    // once it has moved.
    if (worldSpace) {
        const Vec3 around(Vec2(reach * Scale()), 0);
        for (const Particle& particle : _particles)
            bounds.Encapsulate({{Vec2(particle.origin), position.z}, around});
    }
    return bounds;
}

double ParticleSystem::Clock() const { return unscaled ? Time::Realtime() : Time::Precise(); }

void ParticleSystem::Draw(DrawList& list) {
    CatchUp();
    if (_particles.empty()) return;
    const Sprite& shown = sprite ? *sprite : *RunState<ParticleState>().Dot();
    const Rect shape = shown.AroundPivot({1, stretch * shown.rect.height / shown.rect.width});
    // World-space particles already hold the placement, but their size does not, hence the
    // separate scale.
    const Mat4 frame = worldSpace ? Mat4(1) : Placement();
    const float scale = worldSpace ? Scale() : 1;
    const Color tint = Tint();
    const Rect uv = shown.Uv();

    list.Use(shown.texture, SharedMaterial());
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(Clock() - particle.birth);
        const float progress = age / particle.lifetime;
        const float lean =
            alignToMotion ? std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg : 0;
        // One vector carries both turn and size, and the pose's second column is its
        // perpendicular: 90 degrees at size 0.2 gives (0, 0.2) and (-0.2, 0).
        const Vec2 axis = Heading(lean + particle.rotation + particle.spin * age) *
                          (particle.size * scale * Lerp(1.0f, endScale, progress));
        const Mat4 pose(Vec4(axis, 0, 0), Vec4(-axis.y, axis.x, 0, 0), Vec4(0, 0, 1, 0),
                        Vec4(PositionAt(particle, age), 1));
        Color shade = Lerp(startColor, endColor, progress) * tint;
        // A `fadeIn` of 0 never passes the test, so nothing is divided by zero; progress 0.1 with
        // `fadeIn` 0.2 halves the alpha.
        if (progress < fadeIn) shade.a *= progress / fadeIn;
        list.AddQuad(frame * pose, shape, uv, Rgba::From(shade));
    }
}

} // namespace engine
