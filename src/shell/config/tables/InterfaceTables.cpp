/*
 * Binds the fields of the interface's tables to their names and derives from the loaded rows what
 * the screens ask for. Most tables with an index build it in `OnAfterDeserialize`, so that step
 * must come before a lookup; the UI resources are indexed anew on request. Resolutions and
 * nicknames are worked out at each call from the plain lists, and the restricted words are
 * regrouped by their first character.
 */
#include "engine/base/Random.h"
#include "shell/config/tables/GameSettingConfigData.h"
#include "shell/config/tables/LoadPromptConfigData.h"
#include "shell/config/tables/NetErrorConfigData.h"
#include "shell/config/tables/NicknameConfigData.h"
#include "shell/config/tables/PageConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/config/tables/RestrictWordFilterData.h"
#include "shell/config/tables/TagConfigData.h"
#include "shell/config/tables/UIConfigData.h"

namespace Script {

void GameSettingConfigData::Describe(engine::Type<GameSettingConfigData>& type) {
    type.Field("SoundVolume", &GameSettingConfigData::SoundVolume)
        .Field("SoundEffectVolume", &GameSettingConfigData::SoundEffectVolume)
        .Field("ResolutionList", &GameSettingConfigData::ResolutionList)
        .Field("ResolutionIndex", &GameSettingConfigData::ResolutionIndex)
        .Field("IsWindowMode", &GameSettingConfigData::IsWindowMode)
        .Field("IsVSync", &GameSettingConfigData::IsVSync)
        .Field("FrameRateList", &GameSettingConfigData::FrameRateList)
        .Field("FrameRateIndex", &GameSettingConfigData::FrameRateIndex)
        .Field("QualityIndex", &GameSettingConfigData::QualityIndex)
        .Field("Language", &GameSettingConfigData::Language);
}

// Entries are written as width, `*`, height. With the default list, index 1 reads "1600*900",
// splits it into "1600" and "900" and returns 1600 by 900.
Vec2 GameSettingConfigData::GetResolution(int index) const {
    if (!ResolutionList.HasIndex(index)) return {1920, 1080};
    const auto sides = engine::unicode::Split(ResolutionList[index], "*");
    const std::optional<int> width = engine::unicode::ParseInt(sides[0]),
                             height = engine::unicode::ParseInt(sides[1]);
    // Both numbers are dereferenced below, so a side that does not parse has to stop here. The
    // message quotes the entry, which points to the faulty row of the table.
    if (!width || !height) engine::Fail("\"{}\" is no resolution", ResolutionList[index]);
    return {*width, *height};
}

void UIConfigData::Describe(engine::Type<UIConfigData>& type) {
    type.Field("UiResourceItemDatas", &UIConfigData::UiResourceItemDatas);
}

// Builds a new index at each call and returns it by value, so keep the result when looking up
// several ids. A repeated `Id` is an error.
RowIndex<int, UIResourceItemData> UIConfigData::GetUiResourceItemDatas() const {
    RowIndex<int, UIResourceItemData> index;
    IndexRows(index, UiResourceItemDatas, &UIResourceItemData::Id, OnDuplicate::Fail);
    return index;
}

void PageData::Describe(engine::Type<PageData>& type) {
    type.Field("Id", &PageData::Id)
        .Field("Name", &PageData::Name)
        .Field("UnSelectIconPath", &PageData::UnSelectIconPath)
        .Field("SelectIconPath", &PageData::SelectIconPath)
        .Field("Detail", &PageData::Detail);
}

void PageConfigData::Describe(engine::Type<PageConfigData>& type) {
    type.Field("datas", &PageConfigData::datas);
}

void PageConfigData::OnAfterDeserialize() {
    // With a repeated id the lookup finds the first row, while `datas` still lists both.
    IndexRows(_dictionary, datas, &PageData::Id, OnDuplicate::KeepFirst);
}

void LoadPromptData::Describe(engine::Type<LoadPromptData>& type) {
    type.Field("Id", &LoadPromptData::Id)
        .Field("Text", &LoadPromptData::Text)
        .Field("TextId", &LoadPromptData::TextId);
}

void LoadPromptConfigData::Describe(engine::Type<LoadPromptConfigData>& type) {
    type.Field("datas", &LoadPromptConfigData::datas);
}

void LoadPromptConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &LoadPromptData::Id, OnDuplicate::KeepFirst);
}

void TagData::Describe(engine::Type<TagData>& type) {
    type.Field("Id", &TagData::Id).Field("Name", &TagData::Name).Field("Detail", &TagData::Detail);
}

void TagConfigData::Describe(engine::Type<TagConfigData>& type) {
    type.Field("datas", &TagConfigData::datas);
}

void NicknameConfigData::Describe(engine::Type<NicknameConfigData>& type) {
    type.Field("aPart", &NicknameConfigData::aPart)
        .Field("bPart", &NicknameConfigData::bPart)
        .Field("cPart", &NicknameConfigData::cPart);
}

// Joins one random pick from each part, in the order a, b, c and with nothing between them. An
// empty part adds nothing, so three empty parts give an empty name.
std::string NicknameConfigData::GetRandomNickname() const {
    std::string nickname;
    // Pointers spare a copy of the lists. The emptiness test has to come before the pick, as an
    // empty list has no element to index.
    for (const List<std::string>* part : {&aPart, &bPart, &cPart})
        if (!part->empty()) nickname += (*part)[engine::Random::Range(0, part->Count())];
    return nickname;
}

void NetErrorData::Describe(engine::Type<NetErrorData>& type) {
    type.Field("ErrorCode", &NetErrorData::ErrorCode).Field("TranslateKey", &NetErrorData::TranslateKey);
}

void NetErrorConfigData::Describe(engine::Type<NetErrorConfigData>& type) {
    type.Field("ErrorDataList", &NetErrorConfigData::ErrorDataList);
}

void NetErrorConfigData::OnAfterDeserialize() {
    // A repeated error code is an error, since one code must lead to one translation key.
    IndexRows(_errorDictionary, ErrorDataList, &NetErrorData::ErrorCode, OnDuplicate::Fail);
}

void RestrictWordFilterData::Describe(engine::Type<RestrictWordFilterData>& type) {
    type.Field("KeywordList", &RestrictWordFilterData::KeywordList);
}

// Splits each keyword into its first character, the key, and the rest, so that a search need only
// compare the keywords that begin with the character at hand. "cat", "car" and "dog" become c with
// "at" and "ar", and d with "og".
void RestrictWordFilterData::OnAfterDeserialize() {
    // The tails are appended below, so a second load would otherwise store them twice.
    _wordDictionary.clear();
    for (const std::string& keyword : KeywordList) {
        // An empty keyword has no first character to serve as key.
        if (keyword.empty()) continue;
        std::size_t headSize = 0;
        // Moves `headSize` from 0 to the end of the first character, counted in bytes. Cutting at
        // a fixed 1 would tear apart a character that takes several bytes.
        engine::unicode::Next(keyword, headSize);
        // A keyword of one character leaves an empty tail, which means that the key alone is
        // already the whole word. Such tails must be kept.
        _wordDictionary.GetOrAdd(keyword.substr(0, headSize)).push_back(keyword.substr(headSize));
    }
}

void PortraitData::Describe(engine::Type<PortraitData>& type) {
    type.Field("Id", &PortraitData::Id)
        .Field("Name", &PortraitData::Name)
        .Field("IconPath", &PortraitData::IconPath)
        .Field("Detail", &PortraitData::Detail);
}

void PortraitConfigData::Describe(engine::Type<PortraitConfigData>& type) {
    type.Field("datas", &PortraitConfigData::datas);
}

void PortraitConfigData::OnAfterDeserialize() {
    // As with the pages, the first row of a repeated id is the one that the lookup finds.
    IndexRows(_dictionary, datas, &PortraitData::Id, OnDuplicate::KeepFirst);
}

} // namespace Script
