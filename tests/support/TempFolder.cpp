#include "support/TempFolder.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace engine::test {
namespace {

bool& Keep() {
    static bool keep = std::getenv("HOLLOWMERE_KEEP_TEST_FILES") != nullptr;
    return keep;
}

std::filesystem::path MakeFolder(const std::filesystem::path& parent, std::string_view prefix) {
    std::string name = parent / (std::string(prefix) + "XXXXXX");
    return &Required(mkdtemp(name.data()));
}

pid_t& Maker() {
    static pid_t maker = 0;
    return maker;
}

void EndRun() {
    // A child that was forked with the folder ends without touching it.
    if (getpid() != Maker()) return;
    if (Keep()) return (void)std::fprintf(stderr, "The files of this run are in %s\n", RunFolder().c_str());
    std::error_code ignored;
    std::filesystem::remove_all(RunFolder(), ignored);
}

} // namespace

const std::filesystem::path& RunFolder() {
    static const std::filesystem::path folder =
        MakeFolder(std::filesystem::temp_directory_path(), "hollowmere-tests-");
    // Registered once the path is made, so that the path outlives the clean-up.
    static const bool cleanedAtExit = (Maker() = getpid(), std::atexit(EndRun) == 0);
    (void)cleanedAtExit;
    return folder;
}

void KeepRunFolder() {
    RunFolder();
    Keep() = true;
}

TempFolder::TempFolder() : _path(MakeFolder(RunFolder(), "")) {}

TempFolder::~TempFolder() {
    // What a failed test wrote stays whole, its data and its log among them, to be read afterwards.
    // A test that throws has not failed yet while its folders go with the unwinding.
    if (Keep() || testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        KeepRunFolder();
        std::fprintf(stderr, "The files of this test are in %s\n", _path.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace engine::test
