/*
 * Decodes, samples, cuts and pads pictures on the CPU, with kClear wherever no source pixel
 * applies.
 */
#include "content_editors/images/ImageBake.h"

#include "engine/files/Files.h"

namespace Script::ImageBake {

using engine::Picture, engine::Vec2, engine::Vec2i;

std::optional<Picture> Read(const std::string& path) {
    const auto file = engine::Files::Read(path);
    std::optional<Picture> picture = file ? Picture::TryDecode(*file) : std::nullopt;
    // A side of a single pixel is refused as well as a file that does not decode.
    if (picture && std::min(picture->Width(), picture->Height()) < 2) picture.reset();
    return picture;
}

Framed Sample(const Picture& source, Vec2 corner, Vec2i size, const engine::Mat4& toSource) {
    Framed result{Picture(size, kClear)};
    // The matrix columns are the source steps for one pixel right and up, which saves a matrix
    // product per pixel.
    const Vec2 right(toSource[0]), up(toSource[1]), end(source.Size());
    // Starts at the middle of the first pixel. Adding half the source size moves the origin from
    // the source's middle to its corner.
    const Vec2 origin = Vec2(toSource * engine::Vec4(corner + 0.5f, 0, 1)) + end * 0.5f;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2 at = origin + right * static_cast<float>(x) + up * static_cast<float>(y);
            if (at.x >= 0 && at.y >= 0 && at.x <= end.x && at.y <= end.y) {
                // A point exactly on the far edge would index one past the end: 64 of 64 becomes
                // 63.
                const Vec2i pixel = glm::min(Vec2i(at), source.Size() - 1);
                result.picture.At(x, y) = source.At(pixel.x, pixel.y);
            } else {
                result.hasGaps = true;
            }
        }
    return result;
}

Picture Cut(Picture picture, const Picture& matte) {
    // Cropped to the picture's size, so that one index serves both pixel arrays.
    const Picture cover = matte.Cropped((matte.Size() - picture.Size()) / 2, picture.Size());
    for (std::size_t index = 0; index < cover.Pixels().size(); ++index)
        if (cover.Pixels()[index].a != 0) picture.Pixels()[index] = kClear;
    return picture;
}

Picture Placed(const Picture& picture, Vec2i size, Vec2i corner) {
    Picture result(size, kClear);
    result.Paste(picture, corner);
    return result;
}

} // namespace Script::ImageBake
