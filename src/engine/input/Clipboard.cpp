#include "engine/input/Clipboard.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/render/Display.h"

#include <SDL.h>

namespace engine {

namespace {
struct OwnClipboard {
    std::string text;
};
} // namespace

std::string Clipboard::Text() {
    if (Display::IsHeadless()) return RunState<OwnClipboard>().text;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Display::IsHeadless())
        RunState<OwnClipboard>().text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

} // namespace engine
