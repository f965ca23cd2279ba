#include "support/Driver.h"

#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/render/Picture.h"

#include <thread>

namespace engine::test {

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) GetEngine().Frame(_frameTime);
}

void Driver::Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    // A request in flight has its real time, so that what it answers does not depend on the machine's speed.
    for (int frame = RoundToInt(seconds / _frameTime); frame > 0; --frame) {
        const Clock::time_point frameEnd =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(_frameTime * std::chrono::seconds(1));
        while (Http::InFlight() > 0 && Clock::now() < frameEnd)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames();
    }
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    // Worker threads cannot be seen from here: they get a little real time each frame, and plenty at the end.
    const Clock::time_point patience =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds * 1s);
    for (double waited = 0; !condition(); waited += _frameTime) {
        if (waited > seconds && Clock::now() > patience) Fail("waited in vain for {}", what);
        const Clock::time_point frameEnd =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(_frameTime * 1s);
        do std::this_thread::sleep_for(200us);
        while ((Http::InFlight() > 0 || waited > seconds) && Clock::now() < frameEnd);
        Frames();
    }
}

void Driver::SavePng(const std::filesystem::path& file) {
    Files::Replace(file, GetEngine().Capture().EncodePng());
}

} // namespace engine::test
