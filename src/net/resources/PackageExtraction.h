#pragma once

#include "core/Prelude.h"

#include <filesystem>
#include <thread>

namespace Script {

/// Extracts a zip file into the data root, on the calling thread. Throws for one that is damaged or that has
/// an entry which would land outside; a stop request ends it after the entry at hand.
void ExtractPackage(const std::filesystem::path& file, const std::filesystem::path& folder,
                    std::stop_token stop = {});

/// One `ExtractPackage` on a worker thread. Dropping it stops the worker and waits for it.
class PackageExtraction {
public:
    explicit PackageExtraction(std::filesystem::path file);

    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    /// Once it is done: why it failed, or nothing.
    const std::string& Failure() const { return _failure; }

private:
    std::string _failure;
    std::atomic<bool> _done = false;
    std::jthread _worker;
};

} // namespace Script
