#pragma once

#include <string>

namespace desktop {

// How the activity reports. Every report comes on the main thread, in a later frame than its request.
// A music file is described by a JSON object: "Name", "Length" (milliseconds), "Size", "Md5", "Singer",
// "Path".

class IGalleryListener {
public:
    virtual ~IGalleryListener() = default;

    virtual void onComplete(const std::string& path) = 0;
    virtual void onCancel() = 0;
    virtual void onError(const std::string& error) = 0;
};

/// A search ends in exactly one of `onComplete` and `onError`, unless it is stopped.
class IFileListener {
public:
    virtual ~IFileListener() = default;

    /// For every file that is looked at.
    virtual void onFindFile(const std::string& /*path*/) {}
    virtual void onFindMusic(const std::string& json) = 0;
    virtual void onComplete() = 0;
    virtual void onError(const std::string& error) = 0;
};

} // namespace desktop
