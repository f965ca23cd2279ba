#pragma once

#include "core/Prelude.h"

namespace Script {

/// A distribution channel. Its name is a folder on the update servers.
struct ChannelData {
    int Id = 0;
    std::string Name;

    /// Reads "2:Name". Throws for anything else.
    static ChannelData Parse(std::string_view text);
    std::string ToString() const { return fmt::format("{}:{}", Id, Name); }
};

/// The channel for which this build was made, and the fetch of the social login pages' addresses.
class GamePlatform {
public:
    static void Init();
    static void ParseChannel();
    static const ChannelData& Channel();

private:
    static void OnGameLoaded();
};

} // namespace Script
