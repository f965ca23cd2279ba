#pragma once

#include "engine/base/Math.h"

#include <string>
#include <unordered_map>

namespace engine::gpu {

/// A linked shader program. It goes with its context.
class Program {
public:
    /// `shade` defines `vec4 Shade()`. Throws, with the compiler's words, if it does not build.
    explicit Program(const std::string& shade);

    void Use() const;
    /// These act on the program in use, and skip a uniform that it lacks.
    void Set(const std::string& uniform, int value);
    void Set(const std::string& uniform, float value);
    void Set(const std::string& uniform, Vec4 value);
    void Set(const std::string& uniform, const Mat4& value);

private:
    int Locate(const std::string& uniform);

    unsigned _name;
    std::unordered_map<std::string, int> _locations;
};

} // namespace engine::gpu
