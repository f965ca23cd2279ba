#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

/// Asks the choose-item dialog to open. It travels on the canvas's event centre, as does the answer.
struct EventChooseItemOpenGUI : CommonEvent {
    static constexpr std::string_view EVENT_NAME = "EventChooseItemOpenGUI";

    struct Item {
        int itemId = -1;
        bool disabled = false;
        /// A file's path, and two terms.
        std::string overwriteIcon, overwriteName, overwriteDesc;

        void CopyFrom(const Item& item) { *this = item; }
    };

    struct ChooseData {
        std::string overwriteTitle;
        int minChoose = 1;
        int maxChoose = 1;
        List<Item> items;
        /// The ids that are chosen as it opens.
        List<int> chooseItems;
        std::any customData;
    };

    explicit EventChooseItemOpenGUI(ChooseData data) : CommonEvent(EVENT_NAME), chooseData(std::move(data)) {}

    ChooseData chooseData;
};

/// The confirmed choice. A dialog that is dismissed sends none.
struct EventChooseItemResult : CommonEvent {
    static constexpr std::string_view EVENT_NAME = "EventChooseItemResult";

    explicit EventChooseItemResult(List<int> ids) : CommonEvent(EVENT_NAME), chooseItems(std::move(ids)) {}

    List<int> chooseItems;
};

} // namespace Script
