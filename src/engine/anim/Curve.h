#pragma once

#include "engine/anim/Ease.h"
#include "engine/reflect/Codec.h"

namespace engine {

/// A value over time. In content it is a list of [time, value] or [time, value, ease to the next key].
template <class T>
struct Keyframes {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::InOutSine;
    };
    List<Key> keys;

    /// Holds the first and the last value outside the keys; zero without keys.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& from = *std::prev(next);
        if constexpr (std::floating_point<T> || std::same_as<T, Vec3> || std::same_as<T, Color>)
            if (next != keys.end())
                return LerpUnclamped(from.value, next->value,
                                     engine::Evaluate(from.ease, InverseLerp(from.time, next->time, time)));
        return from.value;
    }
};

using Curve = Keyframes<float>;

template <class T>
struct Codec<Keyframes<T>> {
    static void Read(Keyframes<T>& frames, const Json& json, ReadContext& context) {
        frames.keys.clear();
        for (const Json& entry : json.AsArray()) {
            const List<Json> parts = entry.AsArray();
            auto& key = frames.keys.emplace_back();
            Codec<float>::Read(key.time, parts[0], context);
            Codec<T>::Read(key.value, parts[1], context);
            if (parts.HasIndex(2)) Codec<Ease>::Read(key.ease, parts[2], context);
        }
        if (!std::ranges::is_sorted(frames.keys, {}, &Keyframes<T>::Key::time))
            Fail("the keys are out of order");
    }
    static Json Write(const Keyframes<T>& frames) {
        Json::Array keys;
        for (const auto& key : frames.keys)
            keys.emplace_back(
                Json::Array{key.time, Codec<T>::Write(key.value), Codec<Ease>::Write(key.ease)});
        return keys;
    }
};

} // namespace engine
