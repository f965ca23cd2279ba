/*
 * Loads shaders by name from below "shaders/" and lists the three fields that make up a shader's
 * data.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Bundle.h"

namespace engine {

Ptr<Shader> Shader::Find(std::string_view name) {
    return Resources().Load<Shader>(fmt::format("shaders/{}", name));
}

void Shader::Describe(Type<Shader>& type) {
    type.Field("queue", &Shader::queue).Field("blend", &Shader::blend).Field("source", &Shader::source);
}

} // namespace engine
