#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/List.h"

#include <array>

namespace engine {

template <class T>
class Type;

enum class Blend { Alpha, Additive, Replace };
constexpr auto EnumNames(Blend) { return std::array{"Alpha", "Additive", "Replace"}; }

/// A way of colouring triangles: a data asset below "shaders/".
class Shader : public Asset {
public:
    static constexpr int kDefaultQueue = 3000;

    /// Empty if there is none of that name.
    static Ptr<Shader> Find(std::string_view name);
    static void Describe(Type<Shader>& type);

    /// What a material made from this shader starts with.
    int queue = kDefaultQueue;
    Blend blend = Blend::Alpha;
    /// Lines of GLSL ES that define `vec4 Shade()`, a colour multiplied by its alpha. They may read `uv`,
    /// `tint`, `image` and `time`, and declare the material's properties as uniforms. Without any, the image
    /// is tinted.
    List<std::string> source;
};

} // namespace engine
