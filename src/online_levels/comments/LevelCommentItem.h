/*
 * Declares a row that shows one comment and holds its record, with the controls left public so
 * that the comment panel can attach its own listeners.
 */
#pragma once

#include "net/messages/CommentMessages.h"
#include "online_levels/Widgets.h"

namespace Script {

class LevelCommentItem : public engine::Component {
public:
    Ref<engine::Text> authorName, context, floor, praiseNum, dateText;
    Ref<engine::Image> icon;
    Ref<engine::Button> authorBtn;
    Ref<engine::Toggle> praise, deleteToggle;
    /// Marks a comment that the level's author has praised.
    Ref<SceneObject> levelAuthorlike;

    static void Describe(engine::Type<LevelCommentItem>& type);
    void SetData(Ptr<LevelComment> levelComment);
    const Ptr<LevelComment>& GetComment() const { return comment; }
    void UpdatePraise(int count, int ownPraise);

private:
    // Null until SetData; the panel compares its id to match replies to rows.
    Ptr<LevelComment> comment;
};

} // namespace Script
