#pragma once

#include "shell/storage/UserStorageData.h"

namespace Script {

struct NoticeMessageSaveData {
    NullableString title;
    NullableString content;

    static void Describe(engine::Type<NoticeMessageSaveData>& type);
    bool operator==(const NoticeMessageSaveData&) const = default;
};

/// The notices that the account has read. A notice is known by its `title` and `content` together.
struct NoticeMessageReadUserData : UserStorageData {
    List<NoticeMessageSaveData> noticeMessages;

    static void Describe(engine::Type<NoticeMessageReadUserData>& type);

    bool CheckRead(const auto& notice) const {
        return noticeMessages.Contains({notice.title, notice.content});
    }
    void Add(const auto& notice) { noticeMessages.push_back({notice.title, notice.content}); }
};

} // namespace Script
