#include "screens/notices/AnnouncementItem.h"
#include "screens/notices/AnnouncementPanel.h"
#include "screens/notices/ServerNoticePanel.h"

using namespace Script;

void RegisterScreensNotices(engine::TypeRegistry& types) {
    types.Add<AnnouncementItem, AnnouncementPanel, ServerNoticePanel>();
}
