#pragma once

#include <filesystem>

namespace engine {

/// Whether the program presents itself as on a desktop or as on a phone.
enum class Form { Desktop, Phone };

/// What the program was started with.
class Platform {
public:
    struct Settings {
        engine::Form form = engine::Form::Desktop;
        std::filesystem::path dataRoot;
        std::filesystem::path builtInRoot;
    };
    static void Configure(Settings settings);

    static engine::Form Form();
    /// Where everything that the player makes or downloads is kept.
    static const std::filesystem::path& DataRoot();
    /// For files that may be deleted between runs.
    static std::filesystem::path CacheRoot();
    /// The loose files that ship with the program.
    static const std::filesystem::path& BuiltInRoot();
};

} // namespace engine
