/*
 * Registers the field names of the update records and works out what an update must fetch. Between
 * compares two file lists by key and digest, and yields the paths to fetch with their total size.
 */
#include "net/resources/UpdateRecords.h"

namespace Script {

void UpdateFileInfo::Describe(engine::Type<UpdateFileInfo>& type) {
    type.Field("Name", &UpdateFileInfo::Name)
        .Field("RelativePath", &UpdateFileInfo::RelativePath)
        .Field("Size", &UpdateFileInfo::Size)
        .Field("Md5", &UpdateFileInfo::Md5);
}

void LoadingSourceInfo::Describe(engine::Type<LoadingSourceInfo>& type) {
    type.Field("Version", &LoadingSourceInfo::Version).Field("FileList", &LoadingSourceInfo::FileList);
}

void ResPackageInfo::Describe(engine::Type<ResPackageInfo>& type) {
    type.Field("Name", &ResPackageInfo::Name)
        .Field("Size", &ResPackageInfo::Size)
        .Field("Md5", &ResPackageInfo::Md5);
}

DownloadRes DownloadRes::Between(const LoadingSourceInfo& device, const LoadingSourceInfo& server) {
    // No claim of the server's can make the sum overflow, or shrink it.
    constexpr std::int64_t kLargestFile = std::int64_t(1) << 36;
    DownloadRes changed;
    for (const auto& [key, file] : server.FileList) {
        // Matched by key from the server's side, so the result says nothing of files that only the
        // device has.
        const UpdateFileInfo* held = device.FileList.Find(key);
        if (held && held->Md5 == file.Md5) continue;
        // A claimed size of -5 adds 0 and one of 2^40 adds 2^36, but the file is listed either
        // way.
        changed.TotalSize += engine::Clamp(file.Size, 0, kLargestFile);
        changed.DownloadList.push_back(file.RelativePath);
    }
    return changed;
}

} // namespace Script
