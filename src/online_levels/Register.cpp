/*
 * Adds the component types of the online level screens to the engine's type registry, in groups
 * that follow the screens: rows and their tags, lists, library, details and comments, editing, and
 * upload. The function keeps no state and stands outside the namespace, which its body opens for
 * the type names.
 */
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/comments/LevelCommentPanel.h"
#include "online_levels/details/AuthorCard.h"
#include "online_levels/details/LevelDetailInfo.h"
#include "online_levels/details/LevelInfoPanel.h"
#include "online_levels/details/SystemTagReport.h"
#include "online_levels/download/DownloadRemoteLevelPanel.h"
#include "online_levels/editing/DeleteRemoteLevelPanel.h"
#include "online_levels/editing/ModifyInfoPanel.h"
#include "online_levels/items/LevelItem.h"
#include "online_levels/items/LevelItemTag.h"
#include "online_levels/lists/MinePanel.h"
#include "online_levels/lists/SearchRemoteLevel.h"
#include "online_levels/upload/SystemTagPage.h"
#include "online_levels/upload/UploadLevelPanel.h"
#include "online_levels/upload/UploadLevelWaitingPanel.h"
#include "online_levels/upload/UploadValidatePanel.h"
#include "online_levels/upload/UserAgreementPanel.h"

void RegisterOnlineLevels(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<LevelItem, LevelTagItem, LevelDifficultyItem, LevelItemTag>();
    // The list classes have no headers of their own names above; their declarations come in
    // through the headers of other types. They are registered one by one, as concrete classes,
    // although the library holds its lists by their common base.
    types.Add<PushList, RecommList, FocusList, LatedList, UploadedList, MineOtherList, SearchList,
              OtherPlayerList>();
    types.Add<RemoteLevelList, MinePanel, SearchRemoteLevel, DownloadRemoteLevelPanel>();
    types.Add<LevelInfoPanel, LevelDetailInfo, AuthorCard, SystemTagReport, LevelCommentPanel,
              LevelCommentItem>();
    types.Add<ModifyInfoPanel, SelectLocalLevelImage, LocalLevelThumbItem, DeleteRemoteLevelPanel>();
    types.Add<UploadLevelPanel, SystemTagPage, UploadValidatePanel, UploadLevelWaitingPanel,
              UserAgreementPanel>();
}
