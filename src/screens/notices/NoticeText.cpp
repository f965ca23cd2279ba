#include "screens/notices/NoticeText.h"

#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"

namespace Script {

std::string PlainNoticeText(std::string_view content) {
    const std::string joined = engine::Pattern("</?p>").Replace(engine::unicode::Repaired(content), "");
    return engine::Pattern("<br ?/?>").Replace(joined, "\n");
}

} // namespace Script
