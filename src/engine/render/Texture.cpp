#include "engine/render/Texture.h"

#include "engine/render/gpu/Device.h"

namespace engine {
namespace {

/// An entry is the width and the height in two bytes each, a byte for each sampling switch, and a PNG.
constexpr std::size_t kEntryHeader = 6;

} // namespace

Texture::Texture(Picture picture, Sampling sampling)
    : _size(picture.Size()), _sampling(sampling), _picture(std::move(picture)) {}

Texture::Texture(Vec2i size, Bytes file, Sampling sampling)
    : _size(size), _sampling(sampling), _file(std::move(file)) {}

Texture::Texture(Vec2i size) : _size(size) {}

Texture::~Texture() = default;

Ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file) {
    // Only the file is kept: its pixels are decoded again when the card needs them, and dropped after.
    const std::optional<Picture> picture = Picture::TryDecode(file);
    return picture
               ? Make<Texture>(picture->Size(), Bytes(file.begin(), file.end()), Sampling{.reduced = true})
               : nullptr;
}

Bytes Texture::EncodeEntry(const Picture& picture, Sampling sampling) {
    Bytes entry;
    for (const int side : {picture.Width(), picture.Height()})
        entry.insert(entry.end(), {static_cast<std::uint8_t>(side >> 8), static_cast<std::uint8_t>(side)});
    entry.insert(entry.end(), {sampling.repeat, sampling.reduced});
    std::ranges::copy(picture.EncodePng(), std::back_inserter(entry));
    return entry;
}

Ptr<Texture> Texture::FromEntry(const Bytes& entry) {
    if (entry.size() <= kEntryHeader) Fail("the texture is cut short");
    return Make<Texture>(Vec2i(entry[0] << 8 | entry[1], entry[2] << 8 | entry[3]),
                         Bytes(entry.begin() + kEntryHeader, entry.end()),
                         Sampling{entry[4] != 0, entry[5] != 0});
}

void Texture::SetRepeat(bool repeat) {
    if (std::exchange(_sampling.repeat, repeat) != repeat) _slot.reset();
}

Picture Texture::ReadBack() const { return _file.empty() ? _picture : Picture::Decode(_file); }

void Texture::Update(const Picture& patch, Vec2i corner) {
    if (!_file.empty()) SetPicture(ReadBack());
    _picture.Paste(patch, corner);
    const Vec2i rows = glm::clamp(Vec2i(corner.y, corner.y + patch.Height()), 0, _picture.Height());
    const bool wasFresh = _staleRows.x == _staleRows.y;
    _staleRows = wasFresh ? rows : Vec2i(std::min(rows.x, _staleRows.x), std::max(rows.y, _staleRows.y));
}

void Texture::SetPicture(Picture picture) {
    _size = picture.Size();
    _picture = std::move(picture);
    _file.clear();
    _slot.reset();
}

RenderTarget::RenderTarget(Vec2i size) : Texture(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Picture::kMaxSide)
        Fail("a render target cannot measure {} by {} pixels", size.x, size.y);
}

Picture RenderTarget::ReadBack() const { return gpu::Device::Get().Read(*this); }

} // namespace engine
