/*
 * Checks how hot keys get their defaults, are replaced, are saved and are read back. The bindings
 * are reached through static functions of HotKeyModule: InitKeys fills them, ModKeyList changes
 * them and Save writes the record. A further InitKeys in the same test plays the part of the next
 * login.
 */
#include "shell/game/HotKeyModule.h"

#include "shell/StartedGame.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

using enum HotKeyActionDefine;
using HotKeys = StartedGame;

std::string GameKeys(HotKeyActionDefine action) {
    return HotKeyModule::KeyListToUpString(HotKeyModule::GetGameHotKeyList(action));
}

TEST_F(HotKeys, NoneAreBoundUntilAnAccountsKeysAreRead) {
    EXPECT_FALSE(HotKeyModule::IsGameKey("Space"));
    HotKeyModule::InitKeys();
    EXPECT_EQ(GameKeys(Jump), "Space / K");
    EXPECT_TRUE(HotKeyModule::IsEditorKeyByAction(ReturnEdit, "Escape"));
    EXPECT_TRUE(HotKeyModule::IsSystemKeyByAction(ClosePanel, "Escape"));
    // Reading the defaults writes nothing; the record appears with a save.
    EXPECT_FALSE(LocalStorageManager::GetInstance()->IsUserDataExisted("hot_key_data"));
}

TEST_F(HotKeys, ReplacedDefaultsStayReplacedAcrossLogins) {
    HotKeyModule::InitKeys();
    // The null stands for an empty second slot. It is left out of the displayed text, is saved as
    // null, and does not make "" count as a key.
    for (const HotKeyActionDefine action : {Jump, Erase, ClosePanel})
        HotKeyModule::ModKeyList(action, {"X", nullptr});
    EXPECT_EQ(GameKeys(Jump), "X");
    // ClosePanel is a system key. The change does not reach it, so it still answers to Escape,
    // here and after the reload.
    EXPECT_FALSE(HotKeyModule::IsSystemKey("X"));
    EXPECT_FALSE(HotKeyModule::IsEditorKey(""));

    HotKeyModule::Save();
    EXPECT_THAT(LocalStorageManager::GetInstance()->GetUserDataString("hot_key_data"),
                testing::HasSubstr(R"("Erase":["X",null])"));
    HotKeyModule::InitKeys();
    EXPECT_EQ(GameKeys(Jump), "X");
    EXPECT_EQ(HotKeyModule::KeyListToUpString(HotKeyModule::GetEditorHotKeyList(Erase)), "X");
    EXPECT_FALSE(HotKeyModule::IsGameKey("Space"));
    EXPECT_EQ(GameKeys(Attack), "J");
    EXPECT_TRUE(HotKeyModule::IsSystemKeyByAction(ClosePanel, "Escape"));

    // An action that the record does not know, or that it leaves without a key, gets its defaults.
    HotKeyModule::ModKeyList(Jump, {});
    HotKeyModule::ModKeyList(Copy, {nullptr});
    HotKeyModule::Save();
    HotKeyModule::InitKeys();
    EXPECT_EQ(GameKeys(Jump), "Space / K");
    EXPECT_EQ(HotKeyModule::KeyListToUpString(HotKeyModule::GetEditorHotKeyList(Copy)), "Q");

    HotKeyModule::SaveByDefault();
    HotKeyModule::InitKeys();
    EXPECT_EQ(GameKeys(Jump), "Space / K");
}

} // namespace
} // namespace Script
