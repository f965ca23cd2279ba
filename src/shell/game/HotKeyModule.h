#pragma once

#include "engine/input/Key.h"
#include "shell/game/GameModuleBase.h"
#include "shell/storage/HotKeyUserData.h"

namespace Script {

/// Which keys stand for which action, in three tables: for play, for the editor, and for panels.
///
/// It routes nothing: whoever receives a key asks. Until the first login no key is bound.
class HotKeyModule : public GameModuleBase {
public:
    using Keys = std::initializer_list<engine::Key>;

    /// The editor's actions whose keys a player chooses in the keys dialog, and the only ones whose keys the
    /// editor's tools show.
    static constexpr std::array kChosenEditorKeys{HotKeyActionDefine::Erase, HotKeyActionDefine::Copy,
                                                  HotKeyActionDefine::PropertyEdit};

    /// After a save, and after an account's stored bindings were read.
    static Event<>& HotKeyChangedEvent();

    /// The live list; null if the table lacks the action.
    static const HotKeyList* GetGameHotKeyList(HotKeyActionDefine action) {
        return GetListByAction(Data().GameKeyLists, action);
    }
    static const HotKeyList* GetEditorHotKeyList(HotKeyActionDefine action) {
        return GetListByAction(Data().EditorKeyLists, action);
    }
    static const HotKeyList* GetSystemHotKeyList(HotKeyActionDefine action) {
        return GetListByAction(Data().SystemKeyLists, action);
    }

    static bool IsGameKey(std::string_view key) { return IsKeyInDictionary(Data().GameKeyLists, key); }
    static bool IsEditorKey(std::string_view key) { return IsKeyInDictionary(Data().EditorKeyLists, key); }
    static bool IsSystemKey(std::string_view key) { return IsKeyInDictionary(Data().SystemKeyLists, key); }

    static bool IsGameKeyByAction(HotKeyActionDefine action, std::string_view key) {
        return IsKeyByActionInDictionary(Data().GameKeyLists, action, key);
    }
    static bool IsEditorKeyByAction(HotKeyActionDefine action, std::string_view key) {
        return IsKeyByActionInDictionary(Data().EditorKeyLists, action, key);
    }
    static bool IsSystemKeyByAction(HotKeyActionDefine action, std::string_view key) {
        return IsKeyByActionInDictionary(Data().SystemKeyLists, action, key);
    }

    static void AddGameHotKey(HotKeyActionDefine action, Keys keys) {
        AddHotKeyToList(Data().GameKeyLists, action, keys);
    }
    static void AddEditorHotKey(HotKeyActionDefine action, Keys keys) {
        AddHotKeyToList(Data().EditorKeyLists, action, keys);
    }
    static void AddSystemHotKey(HotKeyActionDefine action, Keys keys) {
        AddHotKeyToList(Data().SystemKeyLists, action, keys);
    }
    /// Replaces the keys of an editor or a game action, without saving. Only the editor's lists keep null
    /// entries.
    static void ModKeyList(HotKeyActionDefine action, const HotKeyList& keys);

    /// Reads the account's bindings, and adds whichever default keys they lack.
    static void InitKeys();
    static void InitWidthDefault();
    static void Save();
    static void SaveByDefault();

    /// The keys as a label: "E", or "E / X".
    static std::string KeyListToUpString(const HotKeyList* list);

protected:
    void OnInited() override;

private:
    void OnLogin() { InitKeys(); }

    /// The account's record, whose maps are the three tables.
    static HotKeyUserData& Data();
    static const HotKeyList* GetListByAction(const HotKeyTable& table, HotKeyActionDefine action) {
        return table.Find(action);
    }
    static bool IsKeyInDictionary(const HotKeyTable& table, std::string_view key);
    static bool IsKeyByActionInDictionary(const HotKeyTable& table, HotKeyActionDefine action,
                                          std::string_view key);
    static void AddHotKeyToList(HotKeyTable& table, HotKeyActionDefine action, Keys keys);
    /// Gives the actions of a table read from the record that have no key their defaults.
    static void MergeDefaults(HotKeyTable& table, void (*addDefaults)());
    static void InitDefaultGameKeys();
    static void InitDefaultUserKeys();
    static void InitDefaultSystemKeys();
    static void AddDefaultGameHotKey();
    static void AddDefaultUserHotKey();
    static void AddDefaultSystemHotKey();
};

} // namespace Script
