#include "engine/render/Texture.h"

#include "engine/render/PictureSize.h"
#include "engine/render/gpu/Device.h"

#include <future>

namespace engine {
namespace {

/// An entry is the width and the height in two bytes each, a byte for each sampling switch, and a PNG; or,
/// marked in the second switch's byte, the count of bands, the length of each in four bytes, and a PNG for
/// each band of rows from the bottom up.
constexpr std::size_t kEntryHeader = 6;
constexpr std::uint8_t kBanded = 2;
/// A large picture is kept in bands, read on as many threads at once when it is drawn.
constexpr int kBandsOfALargePicture = 4;
constexpr int kLargePicture = 1 << 20;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (at + 4 > bytes.size()) Fail("the texture is cut short");
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

/// The bands' files within a banded file.
List<std::span<const std::uint8_t>> BandsOf(std::span<const std::uint8_t> file) {
    if (file.empty()) Fail("the texture is cut short");
    const int count = file[0];
    List<std::span<const std::uint8_t>> bands;
    std::size_t at = 1 + 4 * static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        const std::size_t length = Read32(file, 1 + 4 * static_cast<std::size_t>(i));
        if (at + length > file.size()) Fail("the texture is cut short");
        bands.push_back(file.subspan(at, length));
        at += length;
    }
    return bands;
}

} // namespace

Texture::Texture(Picture picture, Sampling sampling)
    : _size(picture.Size()), _sampling(sampling), _picture(std::move(picture)) {}

Texture::Texture(Vec2i size, Bytes file, Sampling sampling)
    : _size(size), _sampling(sampling), _file(std::move(file)) {}

Texture::Texture(Picture decoded, std::shared_ptr<const Bytes> whole, Vec2i corner, Sampling sampling,
                 Vec2i wholeSize)
    : _size(decoded.Size()),
      _sampling(sampling),
      _decoded(std::move(decoded)),
      _whole(std::move(whole)),
      _corner(corner),
      _wholeSize(wholeSize) {}

Texture::Texture(Vec2i size) : _size(size) {}

Texture::~Texture() = default;

Ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file) {
    // Only the file is kept: its pixels are decoded again when the card needs them, and dropped after. It is
    // read through to check it, each row let go as the next comes, and no part of it made.
    const std::optional<Vec2i> size = ClaimedPictureSize(file);
    if (!size) return nullptr;
    try {
        Picture::DecodeParts(file, *size, {});
    } catch (const Error&) {
        return nullptr;
    }
    return Make<Texture>(*size, Bytes(file.begin(), file.end()), Sampling{.reduced = true});
}

Bytes Texture::EncodeEntry(const Picture& picture, Sampling sampling) {
    const bool banded = picture.Width() * picture.Height() >= kLargePicture;
    Bytes entry;
    for (const int side : {picture.Width(), picture.Height()})
        entry.insert(entry.end(), {static_cast<std::uint8_t>(side >> 8), static_cast<std::uint8_t>(side)});
    entry.insert(entry.end(),
                 {sampling.repeat, static_cast<std::uint8_t>(sampling.reduced | (banded ? kBanded : 0))});
    if (!banded) {
        std::ranges::copy(picture.EncodePng(), std::back_inserter(entry));
        return entry;
    }
    const int rows = (picture.Height() + kBandsOfALargePicture - 1) / kBandsOfALargePicture;
    List<Bytes> bands;
    for (int row = 0; row < picture.Height(); row += rows)
        bands.push_back(
            picture.Cropped({0, row}, {picture.Width(), std::min(rows, picture.Height() - row)}).EncodePng());
    entry.push_back(static_cast<std::uint8_t>(bands.size()));
    for (const Bytes& band : bands)
        for (const int shift : {24, 16, 8, 0})
            entry.push_back(static_cast<std::uint8_t>(band.size() >> shift));
    for (const Bytes& band : bands) entry.insert(entry.end(), band.begin(), band.end());
    return entry;
}

Ptr<Texture> Texture::FromEntry(const Bytes& entry) {
    if (entry.size() <= kEntryHeader) Fail("the texture is cut short");
    const Ptr<Texture> texture = Make<Texture>(Vec2i(entry[0] << 8 | entry[1], entry[2] << 8 | entry[3]),
                                               Bytes(entry.begin() + kEntryHeader, entry.end()),
                                               Sampling{entry[4] != 0, (entry[5] & 1) != 0});
    texture->_banded = (entry[5] & kBanded) != 0;
    return texture;
}

Picture Texture::DecodeFile() const {
    if (_decoded) return *std::exchange(_decoded, std::nullopt);
    if (_decoding.valid()) return _decoding.get();
    return ReadFile();
}

Picture Texture::ReadFile() const {
    if (_whole) {
        // Only its own part is made, whatever the whole's size.
        const Vec2i wholeSize =
            _wholeSize != Vec2i() ? _wholeSize : ClaimedPictureSize(*_whole).value_or(Vec2i());
        const PicturePart part{_corner, _size};
        return std::move(Picture::DecodeParts(*_whole, wholeSize, {&part, 1}).front());
    }
    if (!_banded) return Picture::Decode(_file, _size);
    const List<std::span<const std::uint8_t>> bands = BandsOf(_file);
    Picture picture(_size);
    const int rows = bands.empty() ? 0 : (_size.y + bands.Count() - 1) / bands.Count();
    // Each band on a thread of its own, the first on this one.
    std::vector<std::future<void>> others;
    for (int i = 1; i < bands.Count(); ++i)
        others.push_back(std::async(std::launch::async, [&, i] { picture.DecodeInto(bands[i], i * rows); }));
    if (!bands.empty()) picture.DecodeInto(bands[0], 0);
    for (std::future<void>& band : others) band.get();
    return picture;
}

void Texture::DecodeAside() const {
    if (IsBeingDecodedAside() || !IsKeptAsAFile()) return;
    // What the file holds does not change while the worker reads it: a new picture first waits for it.
    _decoding = std::async(std::launch::async, [this] { return ReadFile(); });
}

void Texture::SetRepeat(bool repeat) {
    if (std::exchange(_sampling.repeat, repeat) != repeat) _slot.reset();
}

Picture Texture::ReadBack() const { return IsKeptAsAFile() ? DecodeFile() : _picture; }

void Texture::Update(const Picture& patch, Vec2i corner) {
    if (IsKeptAsAFile()) SetPicture(ReadBack());
    _picture.Paste(patch, corner);
    const Vec2i rows = glm::clamp(Vec2i(corner.y, corner.y + patch.Height()), 0, _picture.Height());
    const bool wasFresh = _staleRows.x == _staleRows.y;
    _staleRows = wasFresh ? rows : Vec2i(std::min(rows.x, _staleRows.x), std::max(rows.y, _staleRows.y));
}

void Texture::SetPicture(Picture picture) {
    _size = picture.Size();
    _picture = std::move(picture);
    DropDecodedAside();
    _file.clear();
    _whole.reset();
    _decoded.reset();
    _banded = false;
    _slot.reset();
}

RenderTarget::RenderTarget(Vec2i size) : Texture(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Picture::kMaxSide)
        Fail("a render target cannot measure {} by {} pixels", size.x, size.y);
}

Picture RenderTarget::ReadBack() const { return gpu::Device::Get().Read(*this); }

} // namespace engine
