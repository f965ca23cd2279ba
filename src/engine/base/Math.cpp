/*
 * Float comparison, stepping and rotation helpers, with thresholds that keep very short vectors
 * and near-vertical rotations from giving unstable results. Euler conversions share one order: z
 * first, then x, then y.
 */
#include "engine/base/Math.h"

namespace engine {

constexpr float kTiny = 1e-5f;

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor lets two zeros compare equal: their tolerance is 0, and the comparison is strict.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}
bool Approximately(Vec3 a, Vec3 b) { return glm::distance(a, b) < kTiny; }
bool Approximately(Vec2 a, Vec2 b) { return glm::distance(a, b) < kTiny; }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3();
}
Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative maxStep, where equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // With x near a quarter turn up or down, y and z turn about the same axis, so y takes the
    // whole turn and z stays 0.
    glm::dvec3 radians(std::asin(Clamp(-m[2][1], -1, 1)), std::atan2(-m[0][2], m[0][0]), 0);
    if (std::abs(m[2][1]) < 0.9999999) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    }
    // Rounding off the quaternion's noise lets a quarter turn read back as exactly 90.
    const glm::dvec3 degrees = glm::round(glm::degrees(radians) * 1e4) / 1e4;
    // Adding 360 first keeps the operand positive: -90 becomes 270, and 360 becomes 0.
    return glm::mod(degrees + 360.0, 360.0);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{matrix * Vec4(center, 1), {}};
    // Absolute values stop opposite signs cancelling: extents (2, 1, 1) turned 90 degrees about z
    // become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vec3(matrix[axis]) * extents[axis]);
    return result;
}

} // namespace engine
