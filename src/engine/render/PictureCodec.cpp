/*
 * Turns PNG, JPEG and SVG data into pictures, and pictures back into PNG or JPEG bytes. Decode and
 * DecodeParts check the claimed size against the limits, then choose a reader by the first bytes:
 * libpng for a PNG, libjpeg for a JPEG, SDL_image for a JPEG of four channels. DecodeParts feeds
 * rows straight into resamplers, and decodes the whole file when a reader returns false. Pictures
 * keep their lowest row first while files and surfaces start at the top, so rows are turned over
 * on the way in and out.
 */
#include "engine/render/Picture.h"
#include "engine/render/PictureSize.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using File = std::span<const std::uint8_t>;

/// The library starts its codecs at first use, which is not safe from two threads at once.
void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Takes ownership of what an SDL call returned; a null becomes a failure with SDL's own message.
Surface Own(SDL_Surface* surface) {
    if (!surface) Fail("the picture cannot be read: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// A surface starts with its top row, so row y of the picture is row h - 1 - y here: with a height
// of 4, y 0 begins at 3 * pitch. The pitch may be wider than the pixels, so rows are copied one by
// one.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::size_t>(surface.h - 1 - y) * surface.pitch;
}

/// Converts only what is in another format, and lets the decoder's pixels go before the picture is made.
Picture FromSurface(Surface loaded) {
    const Surface surface = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                                ? std::move(loaded)
                                : Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    loaded.reset();
    Picture picture({surface->w, surface->h});
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(&picture.At(0, y), RowFromBottom(*surface, y), picture.Width() * sizeof(Rgba));
    return picture;
}

// Reads `length` bytes, highest first: FF D8 gives 0xFFD8. The bounds check also ends the marker
// walk in ClaimedSize.
std::int64_t BigEndian(File file, std::size_t at, std::size_t length) {
    if (at + length > file.size()) Fail("the picture is cut short");
    std::int64_t value = 0;
    for (const std::uint8_t byte : file.subspan(at, length)) value = value << 8 | byte;
    return value;
}

/// The size that a file claims, read before the decoder allocates for it.
std::pair<std::int64_t, std::int64_t> ClaimedSize(File file) {
    // Width and height take four bytes each, so a claim can exceed an int; they stay 64 bits wide
    // until they are checked.
    if (BigEndian(file, 0, 4) == 0x89504E47) return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
    if (BigEndian(file, 0, 2) != 0xFFD8) Fail("the picture is neither a PNG nor a JPEG");
    // Walks the segments up to the frame header. `at` grows by at least one each time, so a file
    // without one ends in BigEndian's failure.
    for (std::size_t at = 2;;) {
        const std::int64_t marker = BigEndian(file, at, 2);
        // Fill bytes, markers without a length and bytes that are no marker are passed one byte at
        // a time. After FF D0, the next read starts with D0, which is below 0xFF01, and so moves
        // on as well.
        const bool standsAlone =
            marker <= 0xFF01 || marker == 0xFFFF || (marker >= 0xFFD0 && marker <= 0xFFD9);
        // 0xFFC4 and 0xFFCC lie among the frame headers but hold tables, not a size.
        const bool startsFrame = (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFCC;
        // The marker, the length and one byte of precision come first, then the height, then the
        // width, hence the reversed offsets.
        if (startsFrame) return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        // The length counts its own two bytes but not the marker: a segment of length 16 at 2 is
        // followed by one at 20.
        at += standsAlone ? 1 : 2 + BigEndian(file, at + 2, 2);
    }
}

/// A PNG's head, read before any pixel.
struct PngImage {
    explicit PngImage(File file) {
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
            Fail("the picture cannot be read: {}", image.message);
        // Set after the head is read, since that call fills in the file's own format.
        image.format = PNG_FORMAT_RGBA;
    }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }

    Vec2i Size() const { return {static_cast<int>(image.width), static_cast<int>(image.height)}; }

    /// Straight into rows that go from the bottom up, with no whole copy on the way: the decoder of the other
    /// formats gives a surface of its own, which is copied.
    void ReadInto(Rgba* lowestRow) {
        // A negative stride makes libpng put the top row last in memory, while the pointer still
        // names the lowest address. A width of 100 gives -400.
        const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
        if (!png_image_finish_read(&image, nullptr, lowestRow, stride, nullptr))
            Fail("the picture cannot be read: {}", image.message);
    }

    png_image image{};
};

Picture DecodePng(File file) {
    PngImage image(file);
    Picture picture(image.Size());
    image.ReadInto(picture.Pixels().data());
    return picture;
}

/// A PNG's rows, read one at a time from the top down into `take`; false for an interlaced one, whose rows
/// come whole only once the last pass is read. Fails as the decoder does for a damaged file, and for one of
/// another size than `size`.
bool ReadPngRows(File file, Vec2i size, const std::function<void(int y, std::span<const Rgba>)>& take) {
    struct Source {
        File file;
        std::size_t at = 0;
        std::string problem;
    } source{file};
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, &source,
        [](png_structp self, png_const_charp message) {
            // The text is copied because the decoder is destroyed before it is reported. This
            // callback must not return to libpng, hence the jump.
            static_cast<Source*>(png_get_error_ptr(self))->problem = message;
            png_longjmp(self, 1);
        },
        [](png_structp, png_const_charp) {});
    if (!png) Fail("the picture cannot be read: no memory for its decoder");
    png_infop info = png_create_info_struct(png);
    std::vector<Rgba> row;
    bool interlaced = false;
    // Nothing with a destructor is made between here and the decoder's last call: a failure jumps back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        Fail("the picture cannot be read: {}", source.problem);
    }
    // Tested only once the jump is set up, so that this failure is cleaned up like the others.
    if (!info) png_error(png, "no memory for its head");
    png_set_read_fn(png, &source, [](png_structp self, png_bytep data, png_size_t length) {
        Source& from = *static_cast<Source*>(png_get_io_ptr(self));
        // `at` never passes the size, so the subtraction cannot wrap, whereas a sum with a huge
        // length could.
        if (length > from.file.size() - from.at) png_error(self, "the file is cut short");
        std::memcpy(data, from.file.data() + from.at, length);
        from.at += length;
    });
    png_read_info(png, info);
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (Vec2i(width, height) != size) png_error(png, "its head and its size differ");
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (!interlaced) {
        // These bring the file's pixels to 8-bit RGBA: palettes and low depths are expanded, 16
        // bits cut to 8, grey spread over three channels, and an opaque alpha added where there is
        // none.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        // The buffer holds four bytes per pixel, so a width of 100 must give 400; a longer row
        // would run past its end.
        if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * sizeof(Rgba))
            png_error(png, "its pixels are of an unknown form");
        row.resize(static_cast<std::size_t>(width));
        // The file's first row is the picture's highest: a height of 4 gives 3, 2, 1, 0. Each row
        // overwrites the last, so `take` must not keep the span.
        for (int y = height - 1; y >= 0; --y) {
            png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
            take(y, row);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return !interlaced;
}

/// A JPEG's rows, read one at a time from the top down into `take`, as `ReadPngRows` reads a PNG's; false for
/// one of four channels, which only the other decoder converts.
bool ReadJpegRows(File file, Vec2i size, const std::function<void(int y, std::span<const Rgba>)>& take) {
    // error_exit is handed only the manager, which must stay the first member for the cast back to
    // Failure to hold.
    struct Failure {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    } failure{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = [](j_common_ptr self) {
        Failure& failed = *reinterpret_cast<Failure*>(self->err);
        self->err->format_message(self, failed.message);
        std::longjmp(failed.jump, 1);
    };
    failure.manager.output_message = [](j_common_ptr) {};
    std::vector<Rgba> row;
    bool fits = true, fourChannels = false;
    // As with a PNG, nothing with a destructor is made from here to the decoder's last call.
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&jpeg);
        Fail("the picture cannot be read: {}", failure.message);
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    fits = Vec2i(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)) == size;
    fourChannels = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    if (fits && !fourChannels) {
        // This libjpeg-turbo format writes four bytes per pixel with alpha at 255, which matches
        // Rgba.
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        row.resize(static_cast<std::size_t>(size.x));
        for (int y = size.y - 1; y >= 0; --y) {
            JSAMPROW into = reinterpret_cast<JSAMPROW>(row.data());
            jpeg_read_scanlines(&jpeg, &into, 1);
            take(y, row);
        }
        jpeg_finish_decompress(&jpeg);
    }
    jpeg_destroy_decompress(&jpeg);
    // Kept as a flag until here, so that the decoder is destroyed before Fail leaves the function.
    if (!fits) Fail("the picture cannot be read: its head and its size differ");
    return !fourChannels;
}

// Copies the picture into a top-down surface and lets `save` write that to a stream which appends
// to `bytes`.
template <class Save>
Bytes Encode(const Picture& picture, Save save) {
    if (picture.IsEmpty()) Fail("an empty picture cannot be encoded");
    StartCodecs();
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(RowFromBottom(*surface, y), &picture.Pixels()[y * picture.Width()],
                    picture.Width() * sizeof(Rgba));

    Bytes bytes;
    // Only write and seek are filled in. There is no close, so `save` must leave the stream open.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        Bytes& written = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        written.insert(written.end(), first, first + size * count);
        return count;
    };
    // The stream only grows, so a seek moves nothing and answers with the size so far.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
    };
    if (save(surface.get(), &sink) != 0) Fail("the picture cannot be encoded: {}", SDL_GetError());
    return bytes;
}

} // namespace

Picture Picture::Decode(File file) {
    const auto [width, height] = ClaimedSize(file);
    if (!IsWithinLimits(width, height)) Fail("the picture is too large: {} by {} pixels", width, height);
    if (BigEndian(file, 0, 4) == 0x89504E47) return DecodePng(file);
    Picture picture({static_cast<int>(width), static_cast<int>(height)});
    if (ReadJpegRows(file, picture.Size(),
                     [&](int y, std::span<const Rgba> row) { std::ranges::copy(row, &picture.At(0, y)); }))
        return picture;
    // Lets go of the unused pixels before the other decoder allocates its own.
    picture = {};
    StartCodecs();
    return FromSurface(Own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1)));
}

Picture Picture::Decode(File file, Vec2i size) {
    const PicturePart whole{{}, size};
    return std::move(DecodeParts(file, size, {&whole, 1}).front());
}

std::vector<Picture> Picture::DecodeParts(File file, Vec2i size, std::span<const PicturePart> parts) {
    const auto [width, height] = ClaimedSize(file);
    if (!IsWithinLimits(width, height)) Fail("the picture is too large: {} by {} pixels", width, height);
    const Vec2i own(static_cast<int>(width), static_cast<int>(height));
    std::vector<Picture> made;
    made.reserve(parts.size());
    if (size == own && parts.size() == 1 && parts[0].corner == Vec2i() && parts[0].size == own) {
        made.push_back(Decode(file));
        return made;
    }
    std::vector<PictureResampler> resamplers;
    resamplers.reserve(parts.size());
    for (const PicturePart& part : parts) resamplers.emplace_back(own, size, part);
    const auto take = [&](int y, std::span<const Rgba> row) {
        for (PictureResampler& resampler : resamplers) resampler.Take(y, row);
    };
    const bool isPng = BigEndian(file, 0, 4) == 0x89504E47;
    if (!(isPng ? ReadPngRows(file, own, take) : ReadJpegRows(file, own, take))) {
        // A reader returns false before it hands over any row, so the resamplers are still fresh.
        // Rows now come from the lowest up, while the readers go from the top down; a resampler
        // must take both orders.
        const Picture whole = Decode(file);
        for (int y = 0; y < whole.Height(); ++y)
            take(y, whole.Pixels().subspan(static_cast<std::size_t>(y) * whole.Width(), whole.Width()));
    }
    for (PictureResampler& resampler : resamplers) made.push_back(resampler.Finish());
    return made;
}

void Picture::DecodeInto(File png, int firstRow) {
    if (BigEndian(png, 0, 4) != 0x89504E47) Fail("the band is no PNG");
    PngImage image(png);
    // Subtracting avoids a sum that could overflow for a large firstRow. With a height of 100, a
    // band of 10 rows fits at 90 and one of 11 does not.
    if (image.Size().x != Width() || firstRow < 0 || image.Size().y > Height() - firstRow)
        Fail("the band does not fit the picture");
    image.ReadInto(&At(0, firstRow));
}

std::optional<Picture> Picture::TryDecode(File file) {
    try {
        return Decode(file);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<Vec2i> ClaimedPictureSize(File file) {
    try {
        const auto [width, height] = ClaimedSize(file);
        // A PNG may claim a width of 3,000,000,000, which an int cannot hold. The picture limits
        // are not applied here.
        if (!std::in_range<int>(width) || !std::in_range<int>(height)) return std::nullopt;
        return Vec2i(static_cast<int>(width), static_cast<int>(height));
    } catch (const Error&) {
        return std::nullopt;
    }
}

Picture Picture::FromSvg(std::string_view svg, Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) Fail("the drawing is empty");
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
    // Closed before Own is called, since a failure there would skip it.
    SDL_RWclose(source);
    // The rasteriser keeps the proportions and rounds up, so it can be a pixel off.
    const Picture drawn = FromSurface(Own(surface));
    // Keeps the upper rows: a drawing of 64 by 65 for a size of 64 by 64 is cropped from row 1,
    // which drops the lowest.
    return drawn.Size() == size ? drawn : drawn.Cropped({0, drawn.Height() - size.y}, size);
}

Bytes Picture::EncodePng() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

Bytes Picture::EncodeJpeg(int quality) const {
    return Encode(*this, [=](SDL_Surface* surface, SDL_RWops* sink) {
        // A surface with alpha starts out blending, and a blit to a format without alpha could
        // then darken clear pixels.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
}

} // namespace engine
