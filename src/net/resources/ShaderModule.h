/*
 * Looks up the shaders for lines, wireframes and plain fills by fixed name; nothing is kept here,
 * so each call asks the engine again.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/render/Shader.h"

namespace Script {

/// The shaders of the editor's aids.
class ShaderModule {
public:
    static Ptr<engine::Shader> GetLineShader() { return engine::Shader::Find("Custom/LineShader"); }
    static Ptr<engine::Shader> GetWireShader() { return engine::Shader::Find("Custom/Wireframe"); }
    static Ptr<engine::Shader> GetFillShader() {
        return engine::Shader::Find("Custom/SimpleColorFillShader");
    }
};

} // namespace Script
