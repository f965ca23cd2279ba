/*
 * Fills the details tab from one RemoteLevelInfo and turns its buttons into actions. Show hands
 * the level to the base class through SetData, and UpdateView then draws the texts, stars, counts
 * and tags from _info. Playing, sharing, editing and closing are passed out through the Actions
 * that the owning panel assigns, while praise and making a new level with the same music are
 * handled here. Both of these depend on userSchedule, which is negative until the player has
 * started the level.
 */
#include "online_levels/details/LevelDetailInfo.h"

#include "audio/AudioInfoBase.h"
#include "audio/AudioManager.h"
#include "core/utils/UtilString.h"
#include "economy/currency/CurrencyType.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "levels/screens/CreateLevelInfoPanel.h"
#include "net/protocol/NetError.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/Praise.h"
#include "online_levels/details/AuthorCard.h"
#include "online_levels/details/SystemTagReport.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/LevelItemTag.h"
#include "online_levels/upload/SystemTagPage.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/GlobalVarConfigData.h"
#include "shell/config/tables/OutstandingCustomLevelConfigData.h"
#include "shell/game/GameManager.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/HyperlinkText.h"
#include "shell/ui/UISound.h"

#include "online_levels/HouseTexts.h"
#include "shell/ui/UText.h"
#include <filesystem>

namespace Script {
namespace {

using engine::Localization;
using Self = LevelDetailInfo;

constexpr float kAddTagWidth = 155, kMarqueeSpeed = 200;

// Each bound belongs to the longer class: 309 is short, 310 middle, 600 long and 900 very long.
const char* LengthTerm(int columns) {
    return columns < 310   ? "online_level_lenght_short"
           : columns < 600 ? "online_level_lenght_middle"
           : columns < 900 ? "online_level_lenght_long"
                           : "online_level_lenght_very_long";
}

/// What the part of the level that the player has yet to reach would pay.
int CoinsLeft(const RemoteLevelInfo& level, float progress) {
    const DataConfigManager& tables = *DataConfigManager::GetInstance();
    const int rate =
        tables.GetConfigData<GlobalVarConfigData>("global_var_data")->GetGlobalVarData(1)->DailyDisExTimeRate;
    // The level counts difficulties from one less than the table does, so difficulty 0 reads row
    // 1.
    const auto row = tables.GetConfigData<OutstandingCustomLevelConfigData>("outstanding_custom_level_data")
                         ->GetOutstandingCustomLevelData(level.difficulty + 1);
    if (!row || rate <= 0) return 0;
    // With progress 0.25, continueTime 600, a rate of 60 and a GoldRate of 2 this gives 0.75 * 600
    // / 60 * 2 = 15. A fraction is rounded up, so an unfinished remainder still pays at least one
    // coin while GoldRate is positive.
    return engine::CeilToInt((1 - progress) * static_cast<float>(level.continueTime) /
                             static_cast<float>(rate) * row->GoldRate);
}

/// Moves a downloaded level's music from the cache into the music store, unless it is there or built in.
bool KeepMusic(const Ptr<AudioSavedInfo>& music) {
    const std::string name = music->GetMd5FullName();
    // The name comes with a downloaded level, so it must be a plain file name before it is used to
    // look into the store or the cache.
    if (!engine::Files::IsPlainName(name)) return false;
    if (music->AudioFileType == AudioFileInfoType::Internal ||
        LocalStorageManager::GetInstance()->IsAudioExist(name))
        return true;
    const std::optional<Bytes> file = ResourceModule::GetAudioFromCache(name);
    // The type is set before SaveAudio receives the info. If the cache no longer has the file,
    // nothing is saved and the result is false.
    music->SetAudioFileType(AudioFileInfoType::Custom);
    return file && AudioManager::GetInstance()->SaveAudio(music, *file);
}

} // namespace

void LevelDetailInfo::Describe(engine::Type<Self>& type) {
    type.Base<RemoteLevelListItemBase>()
        .Field("Author", &Self::Author)
        .Field("MusicText", &Self::MusicText)
        .Field("IdText", &Self::IdText)
        .Field("ProcessText", &Self::ProcessText)
        .Field("GameNumText", &Self::GameNumText)
        .Field("PassNumText", &Self::PassNumText)
        .Field("TimeText", &Self::TimeText)
        .Field("CoinText", &Self::CoinText)
        .Field("ProcessSlider", &Self::ProcessSlider)
        .Field("StarImages", &Self::StarImages)
        .Field("CoinGo", &Self::CoinGo)
        .Field("DifficultyGrid", &Self::DifficultyGrid)
        .Field("DifficultyItem", &Self::DifficultyItem)
        .Field("systemTagItem", &Self::systemTagItem)
        .Field("DescText", &Self::DescText)
        .Field("NoDescText", &Self::NoDescText)
        .Field("PraiseBtn", &Self::PraiseBtn)
        .Field("PlayBtn1", &Self::PlayBtn1)
        .Field("ModLevelInfo", &Self::ModLevelInfo)
        .Field("shareBtn", &Self::shareBtn)
        .Field("ShowMusicMakeBtn", &Self::ShowMusicMakeBtn)
        .Field("MusicMakeBtn", &Self::MusicMakeBtn)
        .Field("openSystemTagSuggest", &Self::openSystemTagSuggest)
        .Field("ItemTag", &Self::ItemTag)
        .Field("suggestParent", &Self::suggestParent);
}

void LevelDetailInfo::OnCreated() {
    m_CustomMinWidth = kAddTagWidth;
    PlayBtn1->onClick += {this, &Self::OnPlay};
    PraiseBtn->onClick += {this, &Self::OnPraise};
    // The Actions are called through lambdas, so they are read at the click and not here. A
    // handler that the panel assigns after this point is still reached.
    ModLevelInfo->onClick += {this, [this] { ModeLevelInfoEvent(); }};
    shareBtn->onClick += {this, [this] { onShare(); }};
    openSystemTagSuggest->onClick += {this, [this] { suggestParent->Show(*_info); }};
    ShowMusicMakeBtn->onClick += {this, &Self::OnShowMusicMake};
    MusicMakeBtn->onClick +=
        {this,
         [this] { Alert::Confirm("common_new_level_use_same_music", {this, &Self::MakeLevelWithMusic}); }};
}

void LevelDetailInfo::Show(Ptr<RemoteLevelInfo> info) {
    ShowPart(MusicMakeBtn, false);
    suggestParent->Hide();
    SetData(std::move(info));
    // The name starts from the left edge again; otherwise it would go on from where the previous
    // level's name had run to.
    MusicText->Rectangle().SetAnchoredPosition({});
}

void LevelDetailInfo::Hide() { Owner()->SetActive(false); }

void LevelDetailInfo::OnFrame() {
    // The legend of difficulties is visible only while the difficulty button is held down.
    DifficultyGrid->SetActive(LevelDifficultyItem->Button->State() == engine::VisualState::Pressed);

    // A name too long for its window runs through it.
    const float window = engine::RectTransform::Of(*MusicText->Owner()->Parent())->Size().x;
    const float width = MusicText->PreferredWidth();
    const float x = MusicText->Rectangle().AnchoredPosition().x - kMarqueeSpeed * engine::Time::Delta();
    // A name that fits stays at 0. With a window of 300 and a name of 500, x falls from 0 to -500,
    // where the name has left the window, and then jumps to 300 to come in from the right.
    MusicText->Rectangle().SetAnchoredPosition({width <= window ? 0 : x < -width ? window : x, 0});
}

void LevelDetailInfo::OnLevelInfoChanged() {
    UpdateThumbImage();
    ShowDescription();
}

void LevelDetailInfo::ShowDescription() {
    DescText->SetText(HouseText(_info->description));
    // Trimming makes a description of nothing but blanks count as empty.
    NoDescText->Owner()->SetActive(engine::unicode::Trim(_info->description).empty());
}

void LevelDetailInfo::UpdateView() {
    RemoteLevelListItemBase::UpdateView();
    AddLevelTagItem(LevelTagType::None, Localization::Translate("common_custom_plus"));
    FillDifficulties(_legend, DifficultyItem);
    Author->Show(*_info);
    // The track's title, without the extension of the file it came in; a built-in one's in the player's
    // language.
    const std::filesystem::path music(static_cast<const std::string&>(_info->musicName));
    // The ending is cut only if it is a known music format. A title with a dot of its own, such as
    // "Part 1.Dawn", would otherwise lose everything after the dot.
    MusicText->SetText(AudioInfoBase::BuiltInTitle(
        AudioInfoBase::IsMusicFormat(music.extension().string()) ? music.stem().string() : _info->musicName));
    IdText->SetText(fmt::format("ID:{}", _info->id));
    ShowDescription();
    ShowPart(ModLevelInfo, IsOwnLevel(*_info));
    ShowStars();
    ShowCounts();
    ShowSystemTags();
}

void LevelDetailInfo::SetCustomTags() {
    for (const std::string& tag : UtilString::GetHotTagTexts(_info->sortLabels))
        AddLevelTagItem(LevelTagType::Three, tag);
}

// Collected stars come first, then the missing ones, and the rest are hidden: with a total of 2
// and 1 collected, the images are lit, dark and hidden. Without common data or rewards the total
// is 0, the player's record is not read and all three are hidden.
void LevelDetailInfo::ShowStars() {
    const Ptr<LevelExtraInfo> counts = _info->GetCommonData();
    const int total = counts ? counts->SpecialRewardCount : 0;
    const int collected = total > 0 ? _info->GetUserLevelData()->GotSpecialRewardCount : 0;
    for (int i = 0; const Ref<engine::Image>& star : StarImages) {
        star->SetSprite(ResourceModule::GetRewardIcon(i < collected ? RewardType::SpecialRewardEnable
                                                                    : RewardType::SpecialRewardDisable));
        // The index moves on here, after the sprite has been chosen with it. The larger of the two
        // counts decides, so a collected star is shown even if the total is lower.
        ShowPart(star, i++ < std::max(collected, total));
    }
}

void LevelDetailInfo::ShowCounts() {
    // A level never started has -1 here, which would otherwise show as a negative percentage and
    // raise the coins left above the full amount.
    const int percent = std::max(_info->userSchedule, 0);
    const float progress = static_cast<float>(percent) / 100;
    ProcessSlider->SetFillAmount(progress);
    ProcessText->SetText(fmt::format("{}%", percent));
    GameNumText->SetText(Localization::Number(_info->GetTotalGame()));
    ShowTerm(*PassNumText, "online_complete",
             Localization::ValuesOf({"count", Localization::Number(_info->GetTotalPass())}));
    ShowTerm(*TimeText, LengthTerm(_info->continueTime));
    CoinGo->SetActive(_info->interest == 1);
    if (_info->interest == 1) CoinText->SetText(Localization::Number(CoinsLeft(*_info, progress)));
}

void LevelDetailInfo::ShowSystemTags() {
    List<std::string> tags = SystemTagReport::TagsOf(*_info);
    for (std::string& tag : tags) tag = SystemTagCaption(tag);
    FillTagRow(systemTags, systemTagItem, tags, LevelTagItem::kOwnTagLimit);
    ShowPart(openSystemTagSuggest, !tags.empty());
    // Done after the row is filled, so that the button stands behind the tags.
    openSystemTagSuggest->Owner()->SetAsLastSibling();
    // The row names its kinds, and has nothing to name without them.
    systemTagItem->Owner()->Parent()->SetActive(!tags.empty());
}

// Whichever tag is clicked, the same list opens for the whole level.
void LevelDetailInfo::OnTagClick(LevelTagType /*type*/, std::string /*text*/) { ItemTag->Show(this); }

void LevelDetailInfo::OnPlay() {
    PlayUISound(UIAudioEvent::CLICK);
    // This makes IsClickPraise true from the first start on, without waiting for the level to be
    // loaded anew. It must precede onPlay, whose handlers read the same level.
    if (_info->userSchedule == -1) _info->userSchedule = 0;
    onPlay();
}

void LevelDetailInfo::OnPraise() {
    if (!IsClickPraise()) return void(Alert::ShowWithKey("common_level_pass_on_praise"));
    // The answer may come after another level has been opened here. The captured pointer keeps the
    // praised level alive and puts the votes on it, while UpdateView redraws whichever level is
    // shown now.
    const auto onAnswer = [this, level = _info](Ptr<PraiseInfo> result) {
        level->up = result->up;
        level->voting = result->voting;
        UpdateView();
    };
    RequireModule<Praise>().OnPraise(GetId(), {this, onAnswer}, [](int code, const std::string& error) {
        Alert::ShowWithKey(NetError::GetErrorMessageKey(code, "system_exception"));
        engine::Log::Info("A praise was refused: {}", error);
    });
}

void LevelDetailInfo::OnShowMusicMake() {
    if (IsClickPraise())
        ShowPart(MusicMakeBtn, !MusicMakeBtn->Owner()->IsActiveSelf());
    else
        Alert::ShowWithKey("common_make_with_same_music");
}

// The checks run from the cheapest to the one that writes: room for a level, the downloaded copy,
// then its music. The music must be stored before CreateLevel refers to it, and the panel closes
// only if the level was created.
void LevelDetailInfo::MakeLevelWithMusic() {
    if (LevelManager::GetInstance()->RefuseWhenFull()) return;
    const Ptr<LevelInfo> level = ReadDownloadedLevel(*_info);
    if (!level || !KeepMusic(level->AudioSavedInfoData))
        return void(Alert::ShowWithKey("common_make_with_same_music"));
    if (LevelManager::GetInstance()->CreateLevel(ProposedLevelName(), level->AudioSavedInfoData, level->Mode))
        onHide();
}

} // namespace Script
