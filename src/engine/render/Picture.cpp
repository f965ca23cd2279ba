#include "engine/render/Picture.h"

namespace engine {
namespace {

struct Tap {
    int source;
    float weight;
};

/// A tent filter, widened when shrinking so that every source pixel counts.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(ratio, 1.0f);
    std::vector<std::vector<Tap>> taps(to);
    for (int index = 0; index < to; ++index) {
        const float centre = (index + 0.5f) * ratio - 0.5f;
        float total = 0;
        const int last = std::min(FloorToInt(centre + reach), from - 1);
        for (int source = std::max(CeilToInt(centre - reach), 0); source <= last; ++source) {
            taps[index].push_back({source, 1 - std::abs(source - centre) / reach});
            total += taps[index].back().weight;
        }
        for (Tap& tap : taps[index]) tap.weight /= total;
    }
    return taps;
}

} // namespace

Picture::Picture(Vec2i size, Rgba fill) : _size(size) {
    if (!IsWithinLimits(size.x, size.y)) Fail("a picture cannot measure {} by {} pixels", size.x, size.y);
    _pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

std::size_t Picture::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y)
        Fail("the pixel ({}, {}) lies outside a picture of {} by {}", x, y, _size.x, _size.y);
    return static_cast<std::size_t>(y) * _size.x + x;
}

Picture Picture::Scaled(Vec2i size) const {
    if (size == _size) return *this;
    Picture scaled(size);
    if (IsEmpty() || scaled.IsEmpty()) return scaled;

    const auto columns = Taps(_size.x, size.x);
    const auto rows = Taps(_size.y, size.y);
    std::vector<Vec4> line(_size.x);
    for (int y = 0; y < size.y; ++y) {
        // Weighted by alpha, so that the colour of clear pixels does not bleed.
        std::ranges::fill(line, Vec4(0));
        for (const Tap& row : rows[y]) {
            const Rgba* pixel = &_pixels[Index(0, row.source)];
            for (Vec4& sum : line) {
                sum += Vec4(pixel->r, pixel->g, pixel->b, 1) * (pixel->a * row.weight);
                ++pixel;
            }
        }
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (const Tap& column : columns[x]) sum += line[column.source] * column.weight;
            if (sum.a > 0)
                scaled.At(x, y) =
                    Rgba::From(Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} * (1 / 255.0f));
        }
    }
    return scaled;
}

Picture Picture::Cropped(Vec2i corner, Vec2i size) const {
    Picture cropped(size);
    cropped.Paste(*this, -glm::clamp(corner, -kMaxSide, kMaxSide));
    return cropped;
}

void Picture::Paste(const Picture& source, Vec2i corner) {
    corner = glm::clamp(corner, -kMaxSide, kMaxSide);
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + source._size, _size);
    if (from.x >= to.x) return;
    for (int y = from.y; y < to.y; ++y)
        std::copy_n(&source._pixels[source.Index(from.x - corner.x, y - corner.y)], to.x - from.x,
                    &At(from.x, y));
}

} // namespace engine
