/*
 * Ties the requests and answers about online levels to their JSON keys: listing and searching,
 * download addresses, play and progress, praise, and tags. The Describe functions share no state
 * and can be called in any order. Only the list request changes its JSON afterwards, to leave out
 * an unset account. Levels are called gameId in some messages and gameLevelId in others, so a key
 * cannot be copied from one to the next unchecked.
 */
#include "net/messages/LevelMessages.h"

namespace Script {

void GetRemoteLevel1Message::Describe(engine::Type<GetRemoteLevel1Message>& type) {
    using T = GetRemoteLevel1Message;
    type.Field("accId", &T::accId)
        .Field("parentId", &T::parentId)
        .Field("description", &T::description)
        .Field("q", &T::q)
        .Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("type", &T::type)
        .Field("sort", &T::sort);
}

// Only accId is trimmed. The other keys, such as q and parentId, are not passed to OmitEmpty and
// are sent even when they hold nothing.
engine::Json GetRemoteLevel1Message::ToJson() const { return OmitEmpty(Command::ToJson(), {"accId"}); }

void GetRemoteLevelCallbackMessage::Describe(engine::Type<GetRemoteLevelCallbackMessage>& type) {
    using T = GetRemoteLevelCallbackMessage;
    // Echoes pageNo, pageSize and type from the request, so an answer can be matched to the page
    // that was asked for.
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("type", &T::type)
        .Field("datas", &T::datas);
}

// Has datas alone, without the page numbers of the answer above, so code that handles both cannot
// count on a total here.
void GetRemotePushLevelCallbackMessage::Describe(engine::Type<GetRemotePushLevelCallbackMessage>& type) {
    type.Field("datas", &GetRemotePushLevelCallbackMessage::datas);
}

void SearchOneLevelMessage::Describe(engine::Type<SearchOneLevelMessage>& type) {
    type.Field("gameId", &SearchOneLevelMessage::gameId);
}

void RemoteDownloadAddressMessage::Describe(engine::Type<RemoteDownloadAddressMessage>& type) {
    type.Field("gameLevelId", &RemoteDownloadAddressMessage::gameLevelId);
}

void DownloadRemoteAddressMessage::Describe(engine::Type<DownloadRemoteAddressMessage>& type) {
    using T = DownloadRemoteAddressMessage;
    // The level's id comes back with the address, which lets the receiver tell which download it
    // belongs to.
    type.Field("gameLevelId", &T::gameLevelId).Field("gameUrl_1", &T::gameUrl_1);
}

void PlayGameMessage::Describe(engine::Type<PlayGameMessage>& type) {
    type.Field("gameId", &PlayGameMessage::gameId);
}

void LevelProgress::Describe(engine::Type<LevelProgress>& type) {
    using T = LevelProgress;
    // Unlike the play and praise requests, which name only the level, this one also says how far
    // and of what type.
    type.Field("gameId", &T::gameId).Field("schedule", &T::schedule).Field("type", &T::type);
}

void LevelProgressCallback::Describe(engine::Type<LevelProgressCallback>& type) {
    using T = LevelProgressCallback;
    // Two separate amounts under similar names; take care not to swap them, as the compiler would
    // not notice if their types agree.
    type.Field("money", &T::money).Field("coin", &T::coin);
}

void PraiseMessage::Describe(engine::Type<PraiseMessage>& type) {
    type.Field("gameId", &PraiseMessage::gameId);
}

void RemoteLevelTagMessage::Describe(engine::Type<RemoteLevelTagMessage>& type) {
    using T = RemoteLevelTagMessage;
    // The two tag requests below use the same pair of keys, so the JSON fields alone do not tell
    // the three apart; the message type does.
    type.Field("labelStr", &T::labelStr).Field("gameLevelId", &T::gameLevelId);
}

void DeleteLevelTagMessage::Describe(engine::Type<DeleteLevelTagMessage>& type) {
    using T = DeleteLevelTagMessage;
    type.Field("labelStr", &T::labelStr).Field("gameLevelId", &T::gameLevelId);
}

void GetTagMessage::Describe(engine::Type<GetTagMessage>& type) {
    using T = GetTagMessage;
    type.Field("labelStr", &T::labelStr).Field("gameLevelId", &T::gameLevelId);
}

void OperateTagCallbackMessage::Describe(engine::Type<OperateTagCallbackMessage>& type) {
    using T = OperateTagCallbackMessage;
    // Has the same keys as RemoteLevelTagCallbackMessage, with myLabelStr kept apart from the
    // general labelStr.
    type.Field("labelStr", &T::labelStr).Field("myLabelStr", &T::myLabelStr);
}

void RemoteLevelTagCallbackMessage::Describe(engine::Type<RemoteLevelTagCallbackMessage>& type) {
    using T = RemoteLevelTagCallbackMessage;
    type.Field("labelStr", &T::labelStr).Field("myLabelStr", &T::myLabelStr);
}

void RemoteLevelHotTagCallbackMessage::Describe(engine::Type<RemoteLevelHotTagCallbackMessage>& type) {
    // There is no myLabelStr here, so this answer cannot stand in for the two above.
    type.Field("labelStr", &RemoteLevelHotTagCallbackMessage::labelStr);
}

void SysTagSuggestMessage::Describe(engine::Type<SysTagSuggestMessage>& type) {
    using T = SysTagSuggestMessage;
    // The key is label in the singular and no level is named, whereas the message below sends
    // labels together with a gameId.
    type.Field("label", &T::label).Field("context", &T::context);
}

void SystemTagInaccuracyMessage::Describe(engine::Type<SystemTagInaccuracyMessage>& type) {
    using T = SystemTagInaccuracyMessage;
    type.Field("gameId", &T::gameId).Field("labels", &T::labels);
}

} // namespace Script
