/*
 * Builds a GPU program from a fixed vertex stage and a fragment stage assembled around the
 * caller's `Shade()`, then feeds it uniforms by name. The constructor compiles, attaches and
 * links; the other methods work through the name it obtained. The setters write to whichever
 * program is current, so `Use()` has to come before them.
 */
#include "engine/render/gpu/Program.h"

#include "engine/base/Error.h"

#include <epoxy/gl.h>

#include <array>

namespace engine::gpu {
namespace {

// GLSL wants the version directive ahead of everything else, so the text begins right after the
// parenthesis. The tint leaves premultiplied: a vertex colour of (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5).
constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 toClip;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = toClip * vec4(position, 1.0);
    // Depth has done its work in culling and sorting; a turned sprite must not be cut by the planes.
    gl_Position.z = 0.0;
})";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
uniform sampler2D image;
uniform float time;
out vec4 pixel;
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // The shader is still attached, so this only marks it; GL frees it once the program lets go of
    // it.
    glDeleteShader(shader);
    if (!compiled) Fail("a shader does not compile: {}", log.data());
}

} // namespace

Program::Program(const std::string& shade) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, kVertexStage);
    Attach(_name, GL_FRAGMENT_SHADER, kFragmentHead + shade + "\nvoid main() { pixel = Shade(); }");
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) Fail("a shader does not link");
}

void Program::Use() const { glUseProgram(_name); }

int Program::Locate(const std::string& uniform) {
    const auto [entry, isNew] = _locations.try_emplace(uniform);
    // A missing uniform is remembered as -1, so it is looked up once, and GL ignores writes to
    // that location.
    if (isNew) entry->second = glGetUniformLocation(_name, uniform.c_str());
    return entry->second;
}

void Program::Set(const std::string& uniform, int value) { glUniform1i(Locate(uniform), value); }
void Program::Set(const std::string& uniform, float value) { glUniform1f(Locate(uniform), value); }
void Program::Set(const std::string& uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
void Program::Set(const std::string& uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace engine::gpu
