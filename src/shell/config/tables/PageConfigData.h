/*
 * Carries the name, detail text and two icon paths of each page, found by id through an index
 * rather than by walking datas.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct PageData : Counted {
    int Id = 0;
    std::string Name;
    std::string UnSelectIconPath;
    std::string SelectIconPath;
    std::string Detail;

    static void Describe(engine::Type<PageData>& type);
};

/// The tabs of the palette's pages.
class PageConfigData : public ConfigObject {
public:
    List<Ptr<PageData>> datas;

    static void Describe(engine::Type<PageConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id without a row, so check before reading the icon paths.
    Ptr<PageData> GetPageData(int id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<int, PageData> _dictionary;
};

} // namespace Script
