/*
 * Carries palette actions from a sender to its listeners as small event objects. The name says
 * what happened, and the fields hold the details. Some constructors leave fields at their
 * defaults, which the sender must set before sending. Palette entries are only forward-declared
 * here, so code that reads them needs their full type.
 */
#pragma once

#include "core/events/CoreEvent.h"
#include "core/utils/Containers.h"
#include "editor/BlockDrawMode.h"
#include "objects/model/CustomType.h"

namespace Script {

// Events of the editor's palette. They travel on the canvas's event centre.

class ISourceDisplayItemData;

struct CustomBlockEvent : CommonEvent {
    static constexpr std::string_view OpenCamera = "open_camera";
    static constexpr std::string_view CloseCamera = "close_camera";
    static constexpr std::string_view CustomBlockConfirm = "custom_block_confirm";
    static constexpr std::string_view DeleteCustomBlock = "delete_custom_block";
    static constexpr std::string_view AddCustomBlock = "add_custom_block";

    // Sets only the id and the type. PageId stays 0 and AllCustomDatas stays empty unless the
    // sender fills them in afterwards.
    CustomBlockEvent(std::string_view name, int sourceId, CustomType customType)
        : CommonEvent(name), SourceId(sourceId), customType(customType) {}

    int SourceId = 0;
    int PageId = 0;
    CustomType customType{};
    List<Ptr<ISourceDisplayItemData>> AllCustomDatas;
};

/// An entry was picked up to draw with, or put down. The list holds source ids with their records.
struct PCResourceDragItemEvent : CoreEvent {
    static constexpr std::string_view PCRESOURCERRAGITEMEVENT = "pc_resource_drag_item";

    PCResourceDragItemEvent(int srcId, bool isDraw, List<UTuple<int, std::string>> createdBlockDataList,
                            std::any customParams)
        : CoreEvent(PCRESOURCERRAGITEMEVENT),
          SrcId(srcId),
          IsDraw(isDraw),
          CustomParams(std::move(customParams)),
          CreatedBlockDataList(std::move(createdBlockDataList)) {}

    int SrcId = 0;
    bool IsDraw = false;
    // Not a constructor argument: it keeps its default value until the sender assigns it.
    BlockDrawMode DrawMode{};
    std::any CustomParams;
    List<UTuple<int, std::string>> CreatedBlockDataList;
};

struct SourceSelectEvent : CommonEvent {
    static constexpr std::string_view SourceSelect = "source_select_event";

    // The list is taken by value and moved, so a caller that passes a temporary or moves its own
    // list avoids copying the row.
    SourceSelectEvent(int pageId, int row, int index, List<Ptr<ISourceDisplayItemData>> rowSourceData)
        : CommonEvent(SourceSelect),
          PageId(pageId),
          Row(row),
          Index(index),
          RowSourceData(std::move(rowSourceData)) {}

    int PageId = 0;
    int Row = 0;
    int Index = 0;
    List<Ptr<ISourceDisplayItemData>> RowSourceData;
};

struct SourceSwapEvent : CommonEvent {
    static constexpr std::string_view SourceSwap = "source_swap";

    // Only the name is set here. Without further assignments a listener would read page 0 and two
    // empty rows.
    SourceSwapEvent() : CommonEvent(SourceSwap) {}

    int PageId = 0;
    Vec2 GridPosition1{};
    Vec2 GridPosition2{};
    List<Ptr<ISourceDisplayItemData>> Row1List;
    List<Ptr<ISourceDisplayItemData>> Row2List;
};

} // namespace Script
