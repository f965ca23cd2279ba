/*
 * Turns the command line into options, builds the application from them and runs the engine until
 * Run returns. An exception derived from std::exception, whether from starting or from running,
 * ends as one line on stderr and exit code 1.
 */
#include "app/Application.h"
#include "engine/base/SanitizerOptions.h"
#include "screens/debug/DebugModule.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameVersion.h"

#include <CLI/CLI.hpp>

namespace {

engine::Vec2i ParseWindowSize(const std::string& text) {
    engine::Vec2i size;
    char rest = 0;
    // The last conversion catches trailing text, so only a count of 2 is a whole match: 1280x720
    // gives 2 and 1280x720p gives 3. The field width of 4 caps each side at 9999; 12800x720 fails
    // at its fifth digit with a count of 1.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &rest) != 2 || size.x < 320 || size.y < 240)
        throw CLI::ValidationError("--window", "expected a size of 320x240 or more, such as 1280x720");
    return size;
}

} // namespace

int main(int argc, char** argv) try {
    app::Options options;
    CLI::App command("Hollowmere: run, jump and build levels to music.", "hollowmere");
    command.set_version_flag("--version", std::string("Hollowmere ") + Script::ClientVersion::Version);
    command.add_option("--data-dir", options.dataRoot, "Where levels, accounts and settings are kept")
        ->option_text("DIR");
    command
        .add_option("--servers", options.serversFile, "A deployment to use in place of the built-in server")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    command
        .add_option_function<std::string>(
            "--form",
            [&](const std::string& form) {
                options.form = form == "phone" ? engine::Form::Phone : engine::Form::Desktop;
            },
            "Which screens and controls to show. A phone's back key is Escape")
        ->check(CLI::IsMember({"desktop", "phone"}))
        ->option_text("desktop|phone");
    command
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.windowSize = ParseWindowSize(size); },
            "The window's size")
        ->option_text("WxH");
    // Leaves main on a bad option, and also after --help or --version, so that no application is
    // built for those.
    CLI11_PARSE(command, argc, argv);

    if (options.dataRoot.empty()) options.dataRoot = app::DefaultDataRoot();
    app::Application application(options);
    if (HOLLOWMERE_DEVELOPMENT)
        Script::GameManager::GetInstance()->GameInitedEvent +=
            [] { Script::GameManager::GetInstance()->AddModule(engine::Make<Script::DebugModule>()); };
    application.GetEngine().Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "hollowmere: %s\n", error.what());
    return 1;
}
