/*
 * Lists the JSON keys for reading, adding, praising and deleting the comments on a level. The
 * requests name the level by gameId, and those that pick out comments add _id or ids. An answer to
 * the list request is one page, whose entries are converted through LevelComment's own list.
 */
#include "net/messages/CommentMessages.h"

namespace Script {

void LevelComment::Describe(engine::Type<LevelComment>& type) {
    using T = LevelComment;
    // The leading underscore belongs to the key and has to stay, as the praise messages use the
    // same one to name a comment.
    type.Field("_id", &T::_id)
        .Field("context", &T::context)
        .Field("floor", &T::floor)
        .Field("accId", &T::accId)
        .Field("nickName", &T::nickName)
        .Field("icon", &T::icon)
        .Field("dttm", &T::dttm)
        .Field("praise", &T::praise)
        .Field("ownPraise", &T::ownPraise)
        .Field("has", &T::has);
}

void LevelCommentListMessage::Describe(engine::Type<LevelCommentListMessage>& type) {
    using T = LevelCommentListMessage;
    type.Field("gameId", &T::gameId)
        .Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("sort", &T::sort);
}

void LevelCommentListCallBackMessage::Describe(engine::Type<LevelCommentListCallBackMessage>& type) {
    using T = LevelCommentListCallBackMessage;
    // totalNum stands beside the page's own numbers, so the size of datas should not be taken for
    // the total.
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("datas", &T::datas);
}

void LevelCommentAddMessage::Describe(engine::Type<LevelCommentAddMessage>& type) {
    using T = LevelCommentAddMessage;
    type.Field("gameId", &T::gameId).Field("context", &T::context);
}

void LevelCommentPraiseMessage::Describe(engine::Type<LevelCommentPraiseMessage>& type) {
    using T = LevelCommentPraiseMessage;
    type.Field("gameId", &T::gameId).Field("_id", &T::_id);
}

void LevelCommentPraiseCallbackMessage::Describe(engine::Type<LevelCommentPraiseCallbackMessage>& type) {
    using T = LevelCommentPraiseCallbackMessage;
    // These three keys are also in LevelComment, so an answer can be matched to a listed comment
    // by _id and its praise values carried over.
    type.Field("_id", &T::_id).Field("praise", &T::praise).Field("ownPraise", &T::ownPraise);
}

void LevelCommentDeleteMessage::Describe(engine::Type<LevelCommentDeleteMessage>& type) {
    using T = LevelCommentDeleteMessage;
    type.Field("gameId", &T::gameId).Field("ids", &T::ids);
}

} // namespace Script
