/*
 * Fills one row of a level's comment list from a comment record and keeps that record, so that the
 * panel can later find the row by the comment's id. SetData comes first and needs a record that is
 * not null; UpdatePraise then changes the kept record and the number shown.
 */
#include "online_levels/comments/LevelCommentItem.h"

#include "account/profile/PortraitSelectView.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Script {

void LevelCommentItem::Describe(engine::Type<LevelCommentItem>& type) {
    using Self = LevelCommentItem;
    type.Field("authorName", &Self::authorName)
        .Field("context", &Self::context)
        .Field("floor", &Self::floor)
        .Field("praiseNum", &Self::praiseNum)
        .Field("dateText", &Self::dateText)
        .Field("authorBtn", &Self::authorBtn)
        .Field("icon", &Self::icon)
        .Field("praise", &Self::praise)
        .Field("deleteToggle", &Self::deleteToggle)
        .Field("levelAuthorlike", &Self::levelAuthorlike);
}

void LevelCommentItem::SetData(Ptr<LevelComment> levelComment) {
    comment = std::move(levelComment);
    authorName->SetText(comment->nickName);
    ShowPortrait(*icon, comment->icon);
    context->SetText(comment->context);
    floor->SetText(fmt::format("#{}", comment->floor));
    praiseNum->SetText(engine::Localization::Number(comment->praise));
    // Set silently, because the toggle's listener in the panel sends a praise request, and showing
    // a stored state must not send one.
    praise->SetIsOnSilently(comment->has == 1);
    levelAuthorlike->SetActive(comment->ownPraise == 1);
    std::string date = comment->dttm;
    // Each space becomes a line break, so a day and a time separated by a space stand on two
    // lines.
    std::ranges::replace(date, ' ', '\n');
    dateText->SetText(date);
}

void LevelCommentItem::UpdatePraise(int count, int ownPraise) {
    comment->praise = count;
    comment->ownPraise = ownPraise;
    praiseNum->SetText(engine::Localization::Number(count));
}

} // namespace Script
