/*
 * Runs the pack steps from the command line and turns any exception into a message and exit code
 * 1. The engine and the registered types come first, since expanding layouts looks scripts up in
 * the type registry.
 */
#include "engine/Engine.h"
#include "engine/base/SanitizerOptions.h"
#include "pack/Steps.h"

#include <fmt/core.h>

void RegisterDesktopTypes(engine::TypeRegistry& types);
void RegisterGameTypes(engine::TypeRegistry& types);

int main(int argc, char** argv) try {
    if (argc != 4) engine::Fail("usage: hollowmere_pack CONTENT OUTPUT CACHE");
    const engine::Engine engine({.headless = true, .dataRoot = argv[3]});
    RegisterDesktopTypes(engine::TypeRegistry::Get());
    RegisterGameTypes(engine::TypeRegistry::Get());
    pack::Project project(argv[1], argv[3]);
    pack::Pack(project, argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
