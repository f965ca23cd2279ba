/*
 * Runs zlib over input that is wholly in memory. Each public method sets up a stream and hands it
 * to Pump, which repeats the given zlib step until the stream ends and then closes it. Compress
 * and Decompress collect the blocks through PumpWhole, while Scan passes them straight to its
 * caller.
 */
#include "engine/files/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace engine {
namespace {

// zlib takes the format from this number: 15 + 16 = 31 asks for a gzip wrapper, and -15 for raw
// deflate without header or checksum.
int WindowBits(Compression::Format format) {
    return format == Compression::Format::Gzip ? MAX_WBITS + 16 : -MAX_WBITS;
}

void Pump(z_stream& stream, std::span<const std::uint8_t> input, int (*step)(z_streamp, int), int flush,
          int (*end)(z_streamp), std::size_t limit,
          const std::function<void(std::span<const std::uint8_t>)>& read) {
    // Closes the stream on every way out, also when read throws.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ender(&stream, end);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    std::size_t written = 0;
    std::array<std::uint8_t, 1 << 15> block;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        status = step(&stream, flush);
        // Input that stops short ends up here too: with nothing left to consume, zlib reports a
        // buffer error.
        if (status != Z_OK && status != Z_STREAM_END) Fail("the compressed data is damaged");
        const std::size_t made = block.size() - stream.avail_out;
        written += made;
        // Checked before read is called, so the reader never gets more than limit bytes.
        if (written > limit) throw UnpackedTooLarge("the compressed data unpacks to more than is allowed");
        read({block.data(), made});
    }
}

Bytes PumpWhole(z_stream& stream, std::span<const std::uint8_t> input, int (*step)(z_streamp, int), int flush,
                int (*end)(z_streamp), std::size_t limit) {
    Bytes output;
    Pump(stream, input, step, flush, end, limit, [&](std::span<const std::uint8_t> block) {
        output.insert(output.end(), block.begin(), block.end());
    });
    return output;
}

} // namespace

Bytes Compression::Compress(std::span<const std::uint8_t> bytes, Format format) {
    // The zeroed allocator fields make zlib use its default ones.
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY);
    // Z_FINISH fits because the whole input is given at once; the limit is one that no output can
    // pass.
    return PumpWhole(stream, bytes, &deflate, Z_FINISH, &deflateEnd, std::numeric_limits<std::size_t>::max());
}

Bytes Compression::Decompress(std::span<const std::uint8_t> bytes, Format format, std::size_t limit) {
    z_stream stream{};
    inflateInit2(&stream, WindowBits(format));
    return PumpWhole(stream, bytes, &inflate, Z_NO_FLUSH, &inflateEnd, limit);
}

void Compression::Scan(std::span<const std::uint8_t> bytes, Format format, std::size_t limit,
                       const std::function<void(std::span<const std::uint8_t>)>& read) {
    z_stream stream{};
    inflateInit2(&stream, WindowBits(format));
    Pump(stream, bytes, &inflate, Z_NO_FLUSH, &inflateEnd, limit, read);
}

} // namespace engine
