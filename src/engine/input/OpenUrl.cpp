/*
 * Accepts an address by its prefix, or builds one for an existing folder, and has SDL open it. The
 * public functions differ in what they let through and share `Open`, which stores the address
 * before it tries to launch anything. `LastOpenedUrl` therefore also reports an address whose
 * launch failed, but not one that was refused.
 */
#include "engine/input/OpenUrl.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cctype>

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

bool OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error);
    // Goes through the shared refusal, which leaves the last address as it was.
    if (error || !std::filesystem::is_directory(path, error)) return Open("", false);
    // Every byte but the unreserved ones and the separators is escaped, so the path reads as nothing else.
    std::string address = "file://";
    // The bytes are unsigned because `isalnum` must not get a negative value. A space, byte 32,
    // becomes "%20".
    for (const unsigned char c : path.generic_u8string()) {
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos)
            address += static_cast<char>(c);
        else
            address += fmt::format("%{:02X}", c);
    }
    return Open(address, true);
}

const std::string& LastOpenedUrl() { return RunState<Browser>().address; }

} // namespace engine
