#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Picture.h"

#include <future>
#include <memory>

namespace engine {

namespace gpu {
class Device;
struct TextureSlot;
} // namespace gpu

struct Sampling {
    /// Wraps around, in place of stretching the edge.
    bool repeat = false;
    /// Keeps halved copies, for a picture that is shown well below its size.
    bool reduced = false;
};

/// A picture that can be drawn. It is decoded, and handed to the graphics card, only when that is needed.
class Texture : public Asset {
public:
    static constexpr std::string_view kAssetKind = "texture";

    explicit Texture(Picture picture, Sampling sampling = {});
    /// From a PNG or JPEG file, decoded only when the card needs its pixels, at that size: a file of a larger
    /// picture is scaled down as it is read.
    Texture(Vec2i size, Bytes file, Sampling sampling);
    /// The same for a part of the file's picture read at `wholeSize` (by default its own), at `corner` and of
    /// the decoded pixels' size, of a file that the other parts share, with those pixels decoded already, as
    /// they may be on another thread: the card takes these the first time, and the file after, and none are
    /// kept once it has them.
    Texture(Picture decoded, std::shared_ptr<const Bytes> whole, Vec2i corner, Sampling sampling,
            Vec2i wholeSize = {});
    ~Texture() override;

    /// From the content of a PNG or JPEG file; empty if it is neither, or is damaged.
    static Ptr<Texture> Decode(std::span<const std::uint8_t> file);
    /// The bundle entry for a picture, and back.
    static Bytes EncodeEntry(const Picture& picture, Sampling sampling);
    static Ptr<Texture> FromEntry(const Bytes& entry);

    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    void SetRepeat(bool repeat);

    /// A copy of the pixels.
    virtual Picture ReadBack() const;
    /// The bytes of the pixels that it keeps in memory: its own picture's, or those of its file that were
    /// decoded for the card and not yet handed over.
    std::size_t PixelBytesKept() const {
        return _picture.Pixels().size_bytes() + (_decoded ? _decoded->Pixels().size_bytes() : 0);
    }
    /// Overwrites a region.
    void Update(const Picture& patch, Vec2i corner);
    /// Replaces all pixels, and the size.
    void SetPicture(Picture picture);

protected:
    explicit Texture(Vec2i size);

public:
    /// For art that a wait shows the moment that it begins, when the frames are busiest: once on the card it
    /// stays there, and a frame that decodes pictures aside never leaves it out.
    void KeepReady() const { _keptReady = true; }
    bool IsKeptReady() const { return _keptReady; }

private:
    friend class gpu::Device;

    bool IsKeptAsAFile() const { return !_file.empty() || _whole; }
    /// The pixels of its file, decoded here unless they are to hand.
    Picture DecodeFile() const;
    /// Decodes its file.
    Picture ReadFile() const;
    /// Whether its file's pixels are to hand, decoded already or by a worker that is done.
    bool IsDecodedAside() const {
        return _decoded || (_decoding.valid() &&
                            _decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    }
    /// Whether its file's pixels are to hand or on their way from a worker.
    bool IsBeingDecodedAside() const { return _decoded || _decoding.valid(); }
    /// Starts decoding its file on a worker, for `DecodeFile` to take.
    void DecodeAside() const;
    /// Drops what a worker decoded for `DecodeAside`, once it is done.
    void DropDecodedAside() const { _decoding = {}; }

    Vec2i _size;
    Sampling _sampling;
    Picture _picture;
    Bytes _file;
    /// The file's pixels, until they are first asked for.
    mutable std::optional<Picture> _decoded;
    /// The file of a picture that it is a part of, at that corner, in place of a file of its own.
    std::shared_ptr<const Bytes> _whole;
    Vec2i _corner{};
    /// The size at which the file of the whole is read, if not its own.
    Vec2i _wholeSize{};
    /// Whether the file holds bands of rows, each a PNG of its own.
    bool _banded = false;
    mutable bool _keptReady = false;
    /// The rows, from x up to y, that the graphics card has yet to see.
    Vec2i _staleRows{};
    mutable std::shared_ptr<gpu::TextureSlot> _slot;
    /// The file's pixels on their way from a worker. Last, so that the worker is done before the file goes.
    mutable std::future<Picture> _decoding;
};

/// A texture that a camera draws into. It starts clear.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(Vec2i size);
    RenderTarget(int width, int height) : RenderTarget(Vec2i(width, height)) {}

    Picture ReadBack() const override;
};

} // namespace engine
