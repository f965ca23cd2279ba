/*
 * Lists the sources whose content the player supplies and finds them by source id, through an
 * index, or by kind, by filtering the list.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

enum class CustomEditSourceType { Photo = 1, Audio = 4, Album = 5 };

// The values have gaps, so each name is paired with its value; by position `Audio` would be 1
// instead of 4.
constexpr auto EnumNames(CustomEditSourceType) {
    using enum CustomEditSourceType;
    using Entry = std::pair<std::string_view, CustomEditSourceType>;
    return std::to_array<Entry>({{"Photo", Photo}, {"Audio", Audio}, {"Album", Album}});
}

struct CustomEditSourceItemData : Counted {
    CustomEditSourceType SourceType{};
    std::string Description;
    int SrcId = 0;
    std::string Thumb;

    static void Describe(engine::Type<CustomEditSourceItemData>& type);
};

/// The sources that take a photo, an album picture or a recording.
class CustomEditSourceListData : public ConfigObject {
public:
    List<Ptr<CustomEditSourceItemData>> SourceList;

    static void Describe(engine::Type<CustomEditSourceListData>& type);
    void OnAfterDeserialize() override;

    Ptr<CustomEditSourceItemData> GetCustomDataBySrcId(int id) const { return _sourceDictionary.ValueOr(id); }
    // Returns a new list, empty if the kind has no source; the rows in it are shared with
    // `SourceList`.
    List<Ptr<CustomEditSourceItemData>> GetEditSourceItemDatasByType(CustomEditSourceType sourceType) const;

private:
    RowIndex<int, CustomEditSourceItemData> _sourceDictionary;
};

} // namespace Script
