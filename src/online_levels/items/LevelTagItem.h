#pragma once

#include "online_levels/Widgets.h"
#include "online_levels/items/Copies.h"

namespace Script {

/// `One` is the level's mode, `Two` marks a level that pays, `Three` is a player's tag.
enum class LevelTagType { None, One, Two, Three, Count };

class LevelTagItem : public engine::Component {
public:
    enum class ServerButton { AsItIs, Add, Remove };
    /// How many tags one player may put on one level.
    static constexpr int kOwnTagLimit = 3;

    Ref<engine::Button> Button;
    Ref<engine::Text> Text;
    Ref<engine::Image> Icon;
    /// Optional.
    Ref<engine::Button> RemoveBtn, SeverAddBtn, SeverRemoveBtn;

    Action<LevelTagType, std::string> OnTagClick;
    Action<std::string> OnRemoveClick, OnSeverAddClick, OnSeverRemoveClick;

    static void Describe(engine::Type<LevelTagItem>& type);
    void SetTag(LevelTagType type, const std::string& text, ServerButton button = ServerButton::AsItIs);
    float GetMinWidth() const;

protected:
    void OnCreated() override;

private:
    LevelTagType m_TagType = LevelTagType::None;
    /// As the server knows it, whatever the label shows.
    std::string _tag;
};

/// Shows the first `limit` texts as players' tags in place of what the row showed, and returns their widgets.
List<Ref<LevelTagItem>> FillTagRow(Copies<LevelTagItem>& row, Ref<LevelTagItem> pattern,
                                   const List<std::string>& texts, int limit);

} // namespace Script
