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

bool Open(const std::string& address, bool allowed) {
    if (!allowed) {
        Log::Warning("An address of this kind is not opened");
        return false;
    }
    RunState<Browser>().address = address;
    if (Display::IsHeadless() || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Cannot start the application for an address: {}", SDL_GetError());
    return false;
}
} // namespace

bool OpenUrl(const std::string& url) {
    return Open(url, url.starts_with("http://") || url.starts_with("https://"));
}

bool OpenMailLink(const std::string& link) { return Open(link, link.starts_with("mailto:")); }

const std::string& LastOpenedUrl() { return RunState<Browser>().address; }

} // namespace engine
