/*
 * Runs the panel in which a player edits the tags of one level. Show binds the panel to a list
 * item and its level, then asks the server for the popular tags and for the level's tags; the
 * replies fill three rows. Adding or removing a tag changes the player's own list at once and
 * sends a request, while the level's row waits for the reply. The level's info object is shared
 * with the list item, which OnClose draws again.
 */
#include "online_levels/items/LevelItemTag.h"

#include "core/utils/UtilString.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/protocol/NetError.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

using Self = LevelItemTag;
using TagReplies = NetResponseHandler<OperateTagCallbackMessage>;

// Caps the popular row and the level's row; the player's own row is capped by kOwnTagLimit
// instead.
constexpr int kRowLimit = 9;

} // namespace

void LevelItemTag::Describe(engine::Type<Self>& type) {
    type.Field("CloseBtn", &Self::CloseBtn)
        .Field("MyTagAddBtn", &Self::MyTagAddBtn)
        .Field("TipsBtn", &Self::TipsBtn)
        .Field("TipsBgBtn", &Self::TipsBgBtn)
        .Field("TipsObj", &Self::TipsObj)
        .Field("MyTagEmpty", &Self::MyTagEmpty)
        .Field("InputField", &Self::InputField)
        .Field("RecommendTagItem", &Self::RecommendTagItem)
        .Field("SeverTagItem", &Self::SeverTagItem)
        .Field("MyTagItem", &Self::MyTagItem);
}

void LevelItemTag::OnCreated() {
    CloseBtn->onClick += {this, &Self::OnClose};
    MyTagAddBtn->onClick += {this, [this] { AddHotTagItem(InputField->GetText()); }};
    TipsBtn->onClick += {this, [this] { TipsObj->SetActive(true); }};
    TipsBgBtn->onClick += {this, [this] { TipsObj->SetActive(false); }};
    Make<TagReplies>(CmdId::GetLevelTag)->OnSuccessEvent += {this, &Self::OnLevelTags};
    // Replies to adding and removing refresh only the level's row, since the player's own list was
    // already changed when the request was sent.
    for (const CmdId change : {CmdId::RemoteLevelTag, CmdId::DeleteLevelTag})
        Make<TagReplies>(change)->OnSuccessEvent += {this, &Self::FillServerRow};
}

// Reads m_Info without a check, so Show must have bound a level first.
template <class Message>
void LevelItemTag::Send(const NullableString& tag) const {
    const auto message = Make<Message>();
    message->labelStr = tag;
    message->gameLevelId = m_Info->id;
    NetManager::GetInstance()->SendCmdRequest(message);
}

void LevelItemTag::Show(Ref<RemoteLevelListItemBase> itemInfo) {
    m_ItemInfo = itemInfo;
    m_Info = itemInfo->GetData();
    Owner()->SetActive(true);
    InputField->SetText("");
    // Tags of the level shown before are dropped here, so that they don't stand under the new
    // level until its replies arrive. The empty notice stays hidden too, because nothing is known
    // yet about the player's tags.
    TagTextList.clear();
    _server.Reset();
    _own.Reset();
    MyTagEmpty->SetActive(false);

    // The upload screen asks for the popular tags too, so their replies are taken over at every showing.
    const auto popular = Make<NetResponseHandler<RemoteLevelTagCallbackMessage>>(CmdId::RemoteLevelHotTag);
    popular->OnSuccessEvent += {this, &Self::OnHotTags};
    popular->OnErrorEvent +=
        [](int code, const std::string&) { PromptText::Show(NetError::GetTranslateErrorMessage(code, "")); };
    NetManager::GetInstance()->SendCmdRequest(Make<GetHotTagMessage>());
    // A null tag: this request names only the level.
    Send<GetTagMessage>({});
}

void LevelItemTag::OnClose() {
    // FillServerRow has written the new labels into m_Info, and setting the same data again makes
    // the item draw them.
    m_ItemInfo->SetData(m_Info);
    Hide();
}

void LevelItemTag::OnEnabled() { engine::Localization::LanguageChanged() += {this, &Self::ShowRows}; }

void LevelItemTag::OnDisabled() { engine::Localization::LanguageChanged() -= {this, &Self::ShowRows}; }

void LevelItemTag::ShowRows() {
    // The language may change before Show has bound any level, and ShowServerRow would then read a
    // null m_Info.
    if (!m_Info) return;
    ShowPopularRow();
    ShowServerRow();
    FillOwnRow();
}

void LevelItemTag::OnHotTags(Ptr<RemoteLevelTagCallbackMessage> reply) {
    if (!reply) return;
    _popularTags = reply->labelStr;
    ShowPopularRow();
}

void LevelItemTag::ShowPopularRow() {
    // A click on a popular tag only copies it into the input field; MyTagAddBtn then sends it.
    for (const auto& tag :
         FillTagRow(_popular, RecommendTagItem, UtilString::GetHotTagTexts(_popularTags), kRowLimit))
        tag->OnTagClick = {this, [this](LevelTagType, std::string text) { InputField->SetText(text); }};
}

void LevelItemTag::OnLevelTags(Ptr<OperateTagCallbackMessage> reply) {
    if (!reply) return;
    // The own list has to be replaced before the level's row is filled, because ShowServerRow
    // looks in it to choose between the add and the remove button.
    TagTextList = UtilString::GetMyTagTexts(reply->myLabelStr);
    FillOwnRow();
    FillServerRow(reply);
}

void LevelItemTag::FillServerRow(Ptr<OperateTagCallbackMessage> reply) {
    if (!reply) return;
    m_Info->sortLabels = reply->labelStr;
    ShowServerRow();
}

void LevelItemTag::ShowServerRow() {
    using enum LevelTagItem::ServerButton;
    // Each as the server knows it, which is what the player adds and takes off, whatever its label shows.
    const List<std::string> texts = UtilString::GetHotTagTexts(m_Info->sortLabels);
    // FillTagRow returns at most one widget per text, in the same order, so the index i is valid
    // in both lists.
    const List<Ref<LevelTagItem>> tags = FillTagRow(_server, SeverTagItem, texts, kRowLimit);
    for (int i = 0; i < tags.Count(); ++i) {
        tags[i]->SetTag(LevelTagType::Three, texts[i], TagTextList.Contains(texts[i]) ? Remove : Add);
        tags[i]->OnSeverAddClick = {this, &Self::AddHotTagItem};
        tags[i]->OnSeverRemoveClick = {this, &Self::RemoveHotTagItem};
    }
}

void LevelItemTag::FillOwnRow() {
    MyTagEmpty->SetActive(TagTextList.empty());
    for (const auto& tag : FillTagRow(_own, MyTagItem, TagTextList, LevelTagItem::kOwnTagLimit))
        tag->OnRemoveClick = {this, &Self::RemoveHotTagItem};
}

void LevelItemTag::AddHotTagItem(std::string text) {
    // The blanks around a tag are no part of it.
    text = engine::unicode::Trim(text);
    if (text.empty()) return;
    // With two own tags a third passes, and with three any further text is refused, even one
    // already in the list. The input field keeps its text in that case, whereas the later word
    // check runs after it has been cleared.
    if (TagTextList.Count() >= LevelTagItem::kOwnTagLimit)
        return PromptText::ShowWithKey("您最多添加三个标签", PromptTextPosition::Up);
    InputField->SetText("");
    if (RestrictWordFilterModule::Validate(text))
        return PromptText::ShowWithKey("该标签含有敏感词汇", PromptTextPosition::Up);
    Send<RemoteLevelTagMessage>(text);
    // A repeated tag is sent again but listed once, so it doesn't use up another of the three
    // places.
    if (!TagTextList.Contains(text)) TagTextList.push_back(text);
    FillOwnRow();
}

// The text is taken by value: refilling the row resets the widget whose click brought it here, and
// the text is still needed for the request afterwards.
void LevelItemTag::RemoveHotTagItem(std::string text) {
    TagTextList.Remove(text);
    FillOwnRow();
    Send<DeleteLevelTagMessage>(text);
}

} // namespace Script
