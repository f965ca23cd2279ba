#pragma once

#include "core/Prelude.h"

namespace Script {

/// One resource file.
struct UpdateFileInfo {
    NullableString Name;
    /// Below the version's folder on the server, and below the data root.
    NullableString RelativePath;
    std::int64_t Size = 0;
    NullableString Md5;

    static void Describe(engine::Type<UpdateFileInfo>& type);
};

/// The files of a resource version: the content of "res_info".
struct LoadingSourceInfo : Counted {
    NullableString Version;
    Map<std::string, UpdateFileInfo> FileList;

    static void Describe(engine::Type<LoadingSourceInfo>& type);
};

/// The whole package that the server offers.
struct ResPackageInfo {
    NullableString Name;
    std::int64_t Size = 0;
    NullableString Md5;

    static void Describe(engine::Type<ResPackageInfo>& type);
};

/// The files that an update has to fetch.
struct DownloadRes {
    std::int64_t TotalSize = 0;
    List<std::string> DownloadList;

    /// Those of the server's files that the device lacks or holds with another digest, in the server's order.
    static DownloadRes Between(const LoadingSourceInfo& device, const LoadingSourceInfo& server);
};

} // namespace Script
