#include "content_editors/images/ImageBake.h"

namespace Script::ImageBake {

using engine::Picture, engine::Vec2, engine::Vec2i;

Framed Sample(const Picture& source, Vec2i size, const engine::Mat4& toSource) {
    Framed result{Picture(size, kClear)};
    const Vec2 origin(toSource[3]), right(toSource[0]), up(toSource[1]), end(source.Size());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2 at = origin + right * static_cast<float>(x) + up * static_cast<float>(y);
            if (at.x >= 0 && at.y >= 0 && at.x <= end.x && at.y <= end.y) {
                const Vec2i pixel = glm::min(Vec2i(at), source.Size() - 1);
                result.picture.At(x, y) = source.At(pixel.x, pixel.y);
            } else {
                result.hasGaps = true;
            }
        }
    return result;
}

Picture Cut(Picture picture, const Picture& matte) {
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
