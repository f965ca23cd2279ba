/*
 * Reads pictures from Video4Linux devices through buffers shared with the driver. Cameras::Find
 * probes the device files and returns entries whose open function makes a VideoDevice and starts
 * it. Starting settles the format, maps and queues the buffers, and only then turns the stream on.
 * After that, each Poll takes one filled buffer, converts it and gives it back to the driver.
 */
#include "desktop/FrameSource.h"

#include "engine/base/Run.h"
#include "engine/render/Display.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace desktop {
namespace {

using engine::Picture, engine::Vec2i;

constexpr int kDeviceFiles = 16;
constexpr unsigned kBuffers = 2;

// Kept for the run. An empty optional means nothing is simulated, while an empty list simulates a
// machine with no cameras.
struct Simulated {
    std::optional<engine::List<CameraDevice>> devices;
};

/// Two pixels in four bytes, Y U Y V, the top row first.
Picture FromYuyv(std::span<const std::uint8_t> bytes, Vec2i size, std::size_t stride) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Two neighbours share one group of four bytes. For x = 3 the group starts at byte 4
            // and the brightness is at 4 + 2 = 6, with the colour in bytes 5 and 7.
            const std::uint8_t* pair = &bytes[y * stride + static_cast<std::size_t>(x / 2) * 4];
            // Video range: 16 is black and 235 is full light, as (235 - 16) / 219 = 1. The colour
            // bytes are centred on 128, so grey has u = v = 0.
            const float light = static_cast<float>(pair[x % 2 * 2] - 16) / 219;
            const float u = static_cast<float>(pair[1] - 128) / 224,
                        v = static_cast<float>(pair[3] - 128) / 224;
            // Rows are turned over: the camera's top row, y = 0, is written to the picture's row
            // size.y - 1.
            picture.At(x, size.y - 1 - y) = engine::Rgba::From(
                {light + 1.402f * v, light - 0.344f * u - 0.714f * v, light + 1.772f * u, 1});
        }
    return picture;
}

class VideoDevice : public FrameSource {
public:
    // Non-blocking, so that Poll returns at once when no buffer is filled. A failed open leaves
    // -1, on which every later Ask fails, so IsCamera and Start need no check of their own.
    explicit VideoDevice(const std::string& path)
        : _file(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {}
    // A copy would unmap and close the same buffers and file a second time.
    VideoDevice(const VideoDevice&) = delete;
    VideoDevice& operator=(const VideoDevice&) = delete;
    ~VideoDevice() override {
        for (const std::span<std::uint8_t>& buffer : _buffers) ::munmap(buffer.data(), buffer.size());
        if (_file >= 0) ::close(_file);
    }

    bool IsCamera() const {
        v4l2_capability abilities{};
        return Ask(VIDIOC_QUERYCAP, abilities) && (abilities.device_caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
    }

    // The order matters, and the first step that fails ends it; the destructor releases whatever
    // was mapped by then.
    bool Start(Vec2i size) { return ChooseFormat(size) && MapBuffers() && Ask(VIDIOC_STREAMON, _type); }

    std::optional<Picture> Poll() override {
        v4l2_buffer filled = Buffer(0);
        if (!Ask(VIDIOC_DQBUF, filled)) return {};
        std::optional<Picture> picture;
        // A buffer with less than a whole picture is skipped, as the conversion would read beyond
        // what was filled.
        if (filled.bytesused >= _stride * _size.y)
            picture = FromYuyv(_buffers.at(filled.index), _size, _stride);
        // Given back only after the conversion has copied the pixels, since the driver may then
        // overwrite them. Without this the driver would run out of buffers.
        Ask(VIDIOC_QBUF, filled);
        return picture;
    }

private:
    bool Ask(unsigned long request, auto& record) const { return ::ioctl(_file, request, &record) == 0; }

    v4l2_buffer Buffer(unsigned index) const {
        v4l2_buffer buffer{};
        buffer.index = index;
        buffer.type = _type;
        buffer.memory = V4L2_MEMORY_MMAP;
        return buffer;
    }

    bool ChooseFormat(Vec2i size) {
        v4l2_format format{};
        format.type = _type;
        v4l2_pix_format& pixels = format.fmt.pix;
        pixels.width = size.x;
        pixels.height = size.y;
        pixels.pixelformat = V4L2_PIX_FMT_YUYV;
        // The driver may accept the request yet write back another format or size, so the answer
        // is checked and used in place of what was asked.
        if (!Ask(VIDIOC_S_FMT, format) || pixels.pixelformat != V4L2_PIX_FMT_YUYV) return false;
        // An odd width is rounded down, 641 to 640, because pixels come in pairs.
        _size = Vec2i(pixels.width & ~1U, pixels.height);
        // Rows may be padded, so the driver's stride counts, but never less than two bytes for
        // each pixel.
        _stride = std::max(pixels.bytesperline, pixels.width * 2);
        return true;
    }

    bool MapBuffers() {
        v4l2_requestbuffers wanted{};
        wanted.count = kBuffers;
        wanted.type = _type;
        wanted.memory = V4L2_MEMORY_MMAP;
        if (!Ask(VIDIOC_REQBUFS, wanted)) return false;
        // The driver may change the count, so the loop follows its answer. Buffers are added in
        // index order, which lets Poll look them up by the driver's index.
        for (unsigned index = 0; index < wanted.count; ++index) {
            v4l2_buffer buffer = Buffer(index);
            if (!Ask(VIDIOC_QUERYBUF, buffer)) return false;
            void* memory = ::mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, _file, buffer.m.offset);
            if (memory == MAP_FAILED) return false;
            _buffers.emplace_back(static_cast<std::uint8_t*>(memory), buffer.length);
            if (!Ask(VIDIOC_QBUF, buffer)) return false;
        }
        return true;
    }

    int _file;
    unsigned _type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Vec2i _size{};
    std::size_t _stride = 0;
    std::vector<std::span<std::uint8_t>> _buffers;
};

} // namespace

engine::List<CameraDevice> Cameras::Find() {
    // Checked before the headless test, so simulated cameras work in a headless run too.
    if (const auto& devices = engine::RunState<Simulated>().devices) return *devices;
    engine::List<CameraDevice> devices;
    if (engine::Display::IsHeadless()) return devices;
    for (int number = 0; number < kDeviceFiles; ++number) {
        const std::string path = "/dev/video" + std::to_string(number);
        // The temporary device is closed again after this test; the camera is opened anew when its
        // entry's open function is called.
        if (!VideoDevice(path).IsCamera()) continue;
        devices.push_back({devices.size() % 2 == 1, [path](Vec2i size) -> std::unique_ptr<FrameSource> {
                               auto device = std::make_unique<VideoDevice>(path);
                               return device->Start(size) ? std::move(device) : nullptr;
                           }});
    }
    return devices;
}

void Cameras::Simulate(engine::List<CameraDevice> devices) {
    engine::RunState<Simulated>().devices = std::move(devices);
}

} // namespace desktop
