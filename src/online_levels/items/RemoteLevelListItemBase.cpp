/*
 * Keeps a list item in step with the level it shows. SetData swaps the level and its change
 * listener, then hides the item or draws it through UpdateView, which derived classes extend. The
 * thumbnail comes from the image cache or else from a download, with a placeholder until then.
 * Tags are added from left to right against the width of the grid. The language of the last draw
 * is remembered, so that the item is drawn again only when the language differs.
 */
#include "online_levels/items/RemoteLevelListItemBase.h"

#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "net/protocol/Downloader.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/HouseTexts.h"

namespace Script {
namespace {

using engine::Localization;
using Self = RemoteLevelListItemBase;

// kMostTags counts every tag in the row, the mode and the reward included, though only players'
// tags are refused by it.
constexpr int kMostTags = 4, kLeastPoint = 20;
constexpr std::array kModeTerms{"跑酷", "自由", "飞行"};

} // namespace

void RemoteLevelListItemBase::Describe(engine::Type<Self>& type) {
    type.Field("LevelName", &Self::LevelName)
        .Field("PraiseNum", &Self::PraiseNum)
        .Field("Thumb", &Self::Thumb)
        .Field("PraiseIcon1", &Self::PraiseIcon1)
        .Field("PraiseIcon2", &Self::PraiseIcon2)
        .Field("LevelDifficultyItem", &Self::LevelDifficultyItem)
        .Field("LevelTagItem", &Self::LevelTagItem)
        .Field("TagGrid", &Self::TagGrid);
}

std::string RemoteLevelListItemBase::ThumbFileName(const RemoteLevelInfo& info) {
    return fmt::format("{}.remotelevelthumb", info.id);
}

void RemoteLevelListItemBase::SetData(Ptr<RemoteLevelInfo> info) {
    // An item can be given another level, or the same one again. Leaving the old level first keeps
    // its changes from reaching this item and avoids listening twice.
    if (_info) _info->LevelInfoChangedEvent -= {this, &Self::OnLevelInfoChanged};
    _info = std::move(info);
    _info->LevelInfoChangedEvent += {this, &Self::OnLevelInfoChanged};
    Owner()->SetActive(_info->status == 0);
    if (_info->status == 0) UpdateView();
}

void RemoteLevelListItemBase::OnEnabled() {
    Localization::LanguageChanged() += {this, &Self::FollowLanguage};
    // The language may have changed while the item was disabled and not listening, so it is
    // compared once on return.
    FollowLanguage();
}

void RemoteLevelListItemBase::OnDisabled() {
    Localization::LanguageChanged() -= {this, &Self::FollowLanguage};
}

void RemoteLevelListItemBase::FollowLanguage() {
    if (_info && _info->status == 0 && _language != Localization::LanguageCode()) UpdateView();
}

void RemoteLevelListItemBase::OnDestroyed() {
    LeaveTransfer();
    if (_info) _info->LevelInfoChangedEvent -= {this, &Self::OnLevelInfoChanged};
}

void RemoteLevelListItemBase::UpdateView() {
    _language = Localization::LanguageCode();
    UpdateThumbImage();
    if (LevelName) LevelName->SetText(HouseText(_info->gameName));
    // A vote other than 0 or 1 hides both icons.
    ShowPart(PraiseIcon1, _info->voting == 0);
    ShowPart(PraiseIcon2, _info->voting == 1);
    if (PraiseNum) PraiseNum->SetText(Localization::Number(_info->GetTotalUp()));
    if (LevelDifficultyItem)
        LevelDifficultyItem->SetDifficulty(static_cast<LevelDifficulty>(_info->difficulty));
    if (LevelTagItem) SetTags();
}

void RemoteLevelListItemBase::UpdateThumbImage() {
    // The item may have been given another level since the last call. Leaving the old transfer and
    // stopping the old sprite task keeps the earlier cover from landing on the new level.
    LeaveTransfer();
    _showingThumb.Stop();
    if (!Thumb) return;
    Thumb->SetSprite(Placeholder());
    if (_info->imageLarge.empty()) return;
    const std::string path = ResourceModule::GetImagePathFromCache(ThumbFileName(*_info));
    if (!path.empty() && engine::Files::Exists(path)) return ShowThumb(path);

    if (NetManager::IsNetWorkAvailable())
        _downloader = NetManager::GetInstance()->SendDownloadRequest(_info->imageLarge_1);
    // LeaveTransfer has already set the field to null, so without a network this ends here with
    // the placeholder showing. The download is not tried again until the next call.
    if (!_downloader) return;
    _downloader->DownloadCompleteEvent += {this, &Self::OnThumbDownloaded};
    _downloader->DownloadErrorEvent += {this, &Self::OnThumbError};
}

Ptr<engine::Sprite> RemoteLevelListItemBase::Placeholder() {
    return ResourceModule::GetInternallySprite("thumbs/remote");
}

void RemoteLevelListItemBase::ShowThumb(const std::string& path) {
    _showingThumb = ResourceModule::CreateRemoteLevelSprite(path, Thumb, Placeholder());
}

void RemoteLevelListItemBase::LeaveTransfer() {
    if (!_downloader) return;
    _downloader->DownloadCompleteEvent -= {this, &Self::OnThumbDownloaded};
    _downloader->DownloadErrorEvent -= {this, &Self::OnThumbError};
    _downloader = nullptr;
}

void RemoteLevelListItemBase::OnThumbDownloaded(Ptr<Downloader> downloader) {
    // This clears _downloader, which is why the data below is read from the parameter. Empty data
    // or a failed save leaves the placeholder in place.
    LeaveTransfer();
    const std::string name = ThumbFileName(*_info);
    if (downloader->DownloadData.empty() || !ResourceModule::SaveImageToCache(downloader->DownloadData, name))
        return;
    const std::string path = ResourceModule::GetImagePathFromCache(name);
    // The file under this path has just been written, so a sprite kept from its earlier content
    // must go before the path is shown.
    ResourceModule::RemoveRemoteLevelSpriteCache(path);
    ShowThumb(path);
}

void RemoteLevelListItemBase::SetTags() {
    _tags.Reset();
    m_TagItemMinWidth = 0;
    // The row may have been shown in this frame, before anything laid it out.
    engine::Layout::Flush();
    m_TagItemMaxWidth = engine::RectTransform::Of(*TagGrid)->Size().x;
    // A negative mode wraps to a huge index, so the one comparison below rejects both ends. Modes
    // 0 to 2 have a name; 3 gives an empty label.
    const auto mode = static_cast<std::size_t>(_info->levelmode);
    AddLevelTagItem(LevelTagType::One,
                    mode < kModeTerms.size() ? Localization::Translate(kModeTerms[mode]) : "");
    if (_info->interest == 1) AddLevelTagItem(LevelTagType::Two, Localization::Translate("奖励"));
    // Players' tags come last, because they get only the places left over: with a mode and a
    // reward tag, 4 - 2 = 2 remain.
    SetCustomTags();
}

// Reads entries of the form text:points, parted by commas. From "a:15,b" come a with 15 points,
// which is below the 20 needed to show, and b with the full 99. Points that can't be parsed also
// count as 99, and an entry without text is skipped.
void RemoteLevelListItemBase::SetCustomTags() {
    for (const std::string& entry : engine::unicode::Split(_info->sortLabels, ",")) {
        const List<std::string> parts = engine::unicode::Split(entry, ":");
        if (parts.empty() || parts[0].empty()) continue;
        const auto point = parts.Count() > 1 ? engine::unicode::ParseInt(parts[1]) : std::nullopt;
        AddLevelTagItem(LevelTagType::Three, parts[0], point.value_or(kFullPoint));
    }
}

void RemoteLevelListItemBase::AddLevelTagItem(LevelTagType type, const std::string& text, int point) {
    if (type == LevelTagType::Three && _tags.Used() >= kMostTags) return;
    const Ref<Script::LevelTagItem> tag = _tags.Next(LevelTagItem);
    tag->OnTagClick = {this, &Self::OnTagClick};
    tag->SetTag(type, text);
    // The width is added even if the tag turns out not to fit, so nothing shorter slips in after
    // it. In a grid 300 wide with no reserve, tags of 120, 120 and 100 reach 340: the third is
    // hidden, and a later one of 40 is hidden as well.
    m_TagItemMinWidth += tag->GetMinWidth();
    const bool fits = type == LevelTagType::None || m_TagItemMinWidth + m_CustomMinWidth <= m_TagItemMaxWidth;
    ShowPart(tag, fits && point >= kLeastPoint);
}

} // namespace Script
