#include "engine/render/Picture.h"

namespace engine {
namespace {

struct Tap {
    int source;
    float weight;
};

/// A tent filter, widened when shrinking so that every source pixel counts: for the `count` of `to` pixels
/// from `first` on, of which those outside the `to` take nothing.
std::vector<std::vector<Tap>> Taps(int from, int to, int first, int count) {
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    const float reach = std::max(ratio, 1.0f);
    std::vector<std::vector<Tap>> taps(std::max(count, 0));
    for (int at = 0; at < count; ++at) {
        const int index = first + at;
        if (index < 0 || index >= to) continue;
        const float centre = (index + 0.5f) * ratio - 0.5f;
        float total = 0;
        const int last = std::min(FloorToInt(centre + reach), from - 1);
        for (int source = std::max(CeilToInt(centre - reach), 0); source <= last; ++source) {
            taps[at].push_back({source, 1 - std::abs(source - centre) / reach});
            total += taps[at].back().weight;
        }
        for (Tap& tap : taps[at]) tap.weight /= total;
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
    if (IsEmpty() || size.x <= 0 || size.y <= 0) return Picture(size);
    PictureResampler resampler(_size, size);
    for (int y = 0; y < Height(); ++y)
        resampler.Take(y, Pixels().subspan(static_cast<std::size_t>(y) * Width(), Width()));
    return resampler.Finish();
}

/// Each of the larger picture's columns and rows, with the weight that it has in each of the made picture's.
struct PictureResampler::Taps {
    std::vector<std::vector<Tap>> columns;
    /// By source row: the made rows that it falls in.
    std::vector<std::vector<Tap>> rows;
    /// By made row: how many source rows fall in it.
    std::vector<int> counts;
};

/// A made row that awaits some of its source rows: sums weighted by alpha, so that the colour of clear
/// pixels does not bleed.
struct PictureResampler::Pending {
    int row;
    int awaited;
    std::vector<Vec4> sums;
};

PictureResampler::PictureResampler(Vec2i from, Vec2i to) : PictureResampler(from, to, {{}, to}) {}

PictureResampler::PictureResampler(Vec2i from, Vec2i to, PicturePart part)
    : _from(from),
      _corner(part.corner),
      _copies(from == to),
      _made(part.size),
      _taps(std::make_unique<Taps>()) {
    if (_copies) return;
    _taps->columns = engine::Taps(from.x, to.x, part.corner.x, part.size.x);
    _taps->rows.resize(std::max(from.y, 0));
    _taps->counts.assign(std::max(part.size.y, 0), 0);
    const std::vector<std::vector<Tap>> made = engine::Taps(from.y, to.y, part.corner.y, part.size.y);
    for (int row = 0; row < part.size.y; ++row)
        for (const Tap& tap : made[row]) {
            _taps->rows[tap.source].push_back({row, tap.weight});
            ++_taps->counts[row];
        }
    // A made row with no source row is left clear.
}

PictureResampler::PictureResampler(PictureResampler&&) noexcept = default;
PictureResampler::~PictureResampler() = default;

void PictureResampler::Take(int y, std::span<const Rgba> row) {
    if (y < 0 || y >= _from.y || std::ssize(row) != _from.x) Fail("the row does not fit the picture");
    if (_copies) {
        const int at = y - _corner.y;
        const int from = std::clamp(_corner.x, 0, _from.x);
        const int to = std::clamp(_corner.x + _made.Width(), from, _from.x);
        if (at >= 0 && at < _made.Height() && from < to)
            std::copy(row.begin() + from, row.begin() + to, &_made.At(from - _corner.x, at));
        return;
    }
    if (_taps->rows[y].empty()) return;
    const int width = _made.Width();
    std::vector<Vec4> line(width, Vec4(0));
    for (int x = 0; x < width; ++x)
        for (const Tap& column : _taps->columns[x]) {
            const Rgba pixel = row[column.source];
            line[x] += Vec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a * column.weight);
        }
    for (const Tap& made : _taps->rows[y]) {
        auto pending = std::ranges::find(_pending, made.source, &Pending::row);
        if (pending == _pending.end())
            pending = _pending.insert(
                _pending.end(), {made.source, _taps->counts[made.source], std::vector<Vec4>(width, Vec4(0))});
        for (int x = 0; x < width; ++x) pending->sums[x] += line[x] * made.weight;
        if (--pending->awaited > 0) continue;
        for (int x = 0; x < width; ++x)
            if (const Vec4 sum = pending->sums[x]; sum.a > 0)
                _made.At(x, pending->row) =
                    Rgba::From(Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} * (1 / 255.0f));
        _pending.erase(pending);
    }
}

Picture PictureResampler::Finish() { return std::move(_made); }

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
