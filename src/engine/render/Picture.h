#pragma once

#include "engine/base/Color.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"

#include <memory>
#include <span>
#include <utility>

namespace engine {

/// A colour in four bytes, with straight alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Rgba From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Rgba&) const = default;

private:
    static std::uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

/// A rectangle of a picture's pixels: the corner of its lowest row's first pixel, and its size.
struct PicturePart {
    Vec2i corner{};
    Vec2i size{};
};

/// Pixels in memory. Row 0 is the bottom one. Usable on any thread.
class Picture {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr int kMaxPixels = 64 << 20;
    /// Whether a picture of that size may be made or decoded.
    static constexpr bool IsWithinLimits(std::int64_t width, std::int64_t height) {
        return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
               width * height <= kMaxPixels;
    }

    Picture() = default;
    /// Throws for a size that is negative or beyond the limits.
    explicit Picture(Vec2i size, Rgba fill = {});
    Picture(const Picture&) = default;
    Picture& operator=(const Picture&) = default;
    // A glm vector's copy may throw as the build sets glm up, so the move that the compiler would make could
    // too, and a growing vector of pictures would copy every one of them.
    Picture(Picture&&) noexcept = default;
    Picture& operator=(Picture&&) noexcept = default;

    /// Reads a PNG or a JPEG. Throws for anything else, and for a damaged or oversized one.
    static Picture Decode(std::span<const std::uint8_t> file);
    /// The same, scaled to `size` as `Scaled` scales it; the rows are scaled as they are read, so that no
    /// picture of the file's own size is made.
    static Picture Decode(std::span<const std::uint8_t> file, Vec2i size);
    /// The parts of the picture that `Decode(file, size)` makes, each a picture of its own, where what lies
    /// outside that picture comes out clear as `Cropped` leaves it. The file's rows go straight into the
    /// parts as they are read, so that no picture of the whole is made; only an interlaced PNG, or a JPEG of
    /// four channels, is decoded whole first.
    static std::vector<Picture> DecodeParts(std::span<const std::uint8_t> file, Vec2i size,
                                            std::span<const PicturePart> parts);
    static std::optional<Picture> TryDecode(std::span<const std::uint8_t> file);
    /// Reads a PNG of the picture's width into its rows from `firstRow` up, which must hold it. Throws as
    /// `Decode` does. Bands of one picture can be read so on several threads at once.
    void DecodeInto(std::span<const std::uint8_t> png, int firstRow);
    static Picture FromSvg(std::string_view svg, Vec2i size);
    Bytes EncodePng() const;
    /// Drops the alpha channel.
    Bytes EncodeJpeg(int quality = 75) const;

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// Throws for a place outside the picture.
    Rgba& At(int x, int y) { return _pixels[Index(x, y)]; }
    Rgba At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Rgba> Pixels() { return _pixels; }
    std::span<const Rgba> Pixels() const { return _pixels; }

    /// Averages when shrinking and interpolates when enlarging.
    Picture Scaled(Vec2i size) const;
    /// What lies outside this picture comes out clear.
    Picture Cropped(Vec2i corner, Vec2i size) const;
    /// Overwrites pixels with those of `source`, as far as they fit.
    void Paste(const Picture& source, Vec2i corner);

private:
    std::size_t Index(int x, int y) const;

    Vec2i _size{};
    std::vector<Rgba> _pixels;
};

/// Makes a picture of one size from the rows of one of another size, taken one at a time from the top down or
/// from the bottom up: each row counts towards the rows that it falls in as it comes, and a row is done once
/// the last of its own has come, so that only a few rows are held at once. Of the same size, rows are copied.
class PictureResampler {
public:
    PictureResampler(Vec2i from, Vec2i to);
    /// Makes only that part of the picture of size `to`.
    PictureResampler(Vec2i from, Vec2i to, PicturePart part);
    PictureResampler(PictureResampler&&) noexcept;
    ~PictureResampler();

    /// The row `y` of the larger picture, from the bottom, of its width.
    void Take(int y, std::span<const Rgba> row);
    /// Once every row has been taken.
    Picture Finish();

private:
    struct Taps;
    struct Pending;

    Vec2i _from;
    /// The part's corner in the picture of size `to`.
    Vec2i _corner;
    bool _copies;
    Picture _made;
    std::unique_ptr<Taps> _taps;
    std::vector<Pending> _pending;
};

} // namespace engine
