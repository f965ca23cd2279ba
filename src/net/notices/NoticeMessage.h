/*
 * Defines the question put to the web server about notices and the records that answer it.
 */
#pragma once

#include "core/Prelude.h"

namespace Script {

enum class NoticeLanuage { Chinese, English };
// The numbers are sent to the server, so they must stay as they are.
enum class NoticeType { GameAnnouncement = 1, ServerDownAnnouncement = 2 };

/// Which notices are asked for.
struct NoticeInput {
    NoticeLanuage language = NoticeLanuage::Chinese;
    // Empty braces give 0, which is neither of the named types, so the caller has to choose one.
    NoticeType type{};

    static void Describe(engine::Type<NoticeInput>& description);
};

struct NoticeMessage : Counted {
    int id = 0;
    NullableString title;
    NullableString content;
    NoticeLanuage language = NoticeLanuage::Chinese;
    NoticeType type{};
    int sort = 0;

    static void Describe(engine::Type<NoticeMessage>& description);
};

struct NoticeMessageCallBack : Counted {
    /// In the server's order.
    List<Ptr<NoticeMessage>> datas;

    static void Describe(engine::Type<NoticeMessageCallBack>& type);
};

} // namespace Script
