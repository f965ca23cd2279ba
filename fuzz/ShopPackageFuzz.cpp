// What a seller uploads to the player shop reaches every buyer: the package of block groups and the bundle of
// their pictures. Either may be refused, but neither may crash the game, the package is read within the
// bounds that the buyer's game reads every level by, and no picture name that comes out of a bundle may lead
// out of the folder it is stored in.

#include "QuietLog.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/base/SanitizerOptions.h"
#include "levels/files/LevelLimits.h"
#include "support/LevelGame.h"

#include <cstdlib>

namespace {

using namespace Script;

/// The bounds of the buyer's game, which stays for the kinds that they name.
struct Buyer {
    LevelDriver game;
    LevelLimits limits = LevelLimits::OfTheGame();
};

const LevelLimits& Limits() {
    static const Buyer* const buyer = new Buyer;
    return buyer->limits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelLimits& limits = Limits();
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        // Goods that the game refuses say why.
        const auto read = player_shop::ReadPackage(bytes, limits);
        if (const auto* refusal = std::get_if<LevelRefusal>(&read); refusal && !refusal->over) std::abort();
        return 0;
    }
    if (const auto pairs = player_shop::ParseIconBundle(bytes))
        for (const auto& [name, picture] : *pairs)
            if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
                std::abort();
    return 0;
}
