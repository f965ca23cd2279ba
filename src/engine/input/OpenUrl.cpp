#include "engine/input/OpenUrl.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/render/Display.h"

#include <SDL.h>

namespace engine {

namespace {
struct Browser {
    std::string address;
};
} // namespace

bool OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Log::Warning("Only web addresses are opened");
        return false;
    }
    RunState<Browser>().address = url;
    if (Display::IsHeadless() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot start the browser: {}", SDL_GetError());
    return false;
}

const std::string& LastOpenedUrl() { return RunState<Browser>().address; }

} // namespace engine
