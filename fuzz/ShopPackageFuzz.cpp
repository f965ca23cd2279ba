// What a seller uploads to the player shop reaches every buyer: the package of block groups and the bundle of
// their pictures. Either may be refused, but neither may crash the game, and no picture name that comes out
// of a bundle may lead out of the folder it is stored in.

#include "QuietLog.h"
#include "app/Application.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/base/SanitizerOptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (app::RegisterTypes(), true);
    (void)registered;
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        (void)Script::player_shop::ReadPackage(bytes);
        return 0;
    }
    if (const auto pairs = Script::player_shop::ParseIconBundle(bytes))
        for (const auto& [name, picture] : *pairs)
            if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
                std::abort();
    return 0;
}
