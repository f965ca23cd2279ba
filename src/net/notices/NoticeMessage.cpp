/*
 * Names the fields of the notice request, of a single notice and of the list that comes back.
 */
#include "net/notices/NoticeMessage.h"

namespace Script {

// The parameter isn't called `type`, as elsewhere, because the struct has a member of that name.
void NoticeInput::Describe(engine::Type<NoticeInput>& description) {
    description.Field("language", &NoticeInput::language).Field("type", &NoticeInput::type);
}

void NoticeMessage::Describe(engine::Type<NoticeMessage>& description) {
    description.Field("id", &NoticeMessage::id)
        .Field("title", &NoticeMessage::title)
        .Field("content", &NoticeMessage::content)
        .Field("language", &NoticeMessage::language)
        .Field("type", &NoticeMessage::type)
        .Field("sort", &NoticeMessage::sort);
}

void NoticeMessageCallBack::Describe(engine::Type<NoticeMessageCallBack>& type) {
    type.Field("datas", &NoticeMessageCallBack::datas);
}

} // namespace Script
