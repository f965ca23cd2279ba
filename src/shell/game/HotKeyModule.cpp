/*
 * Keeps the key bindings in three tables, for the editor, for play and for the system, and answers
 * which keys belong to an action. OnInited sets up the system keys alone; InitKeys then loads the
 * user's record and fills its gaps with defaults. Changes made through ModKeyList stay in memory
 * until Save writes the record and raises the change event. The tables sit in run state behind
 * Data(), so the static helpers work on the same record.
 */
#include "shell/game/HotKeyModule.h"

#include "account/AccountModule.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

namespace {

using enum HotKeyActionDefine;
using engine::Key;

// The record starts out as an empty object, so Data() has something to return before a user's
// record is loaded.
struct Bindings {
    Ptr<HotKeyUserData> data = Make<HotKeyUserData>();
    Event<> changed;
};

// A list may contain empty entries, and an empty key must not match them.
bool Lists(const HotKeyList& list, std::string_view key) { return !key.empty() && list.Contains(key); }

} // namespace

Event<>& HotKeyModule::HotKeyChangedEvent() { return engine::RunState<Bindings>().changed; }

HotKeyUserData& HotKeyModule::Data() { return *engine::RunState<Bindings>().data; }

void HotKeyModule::OnInited() {
    GetModule<AccountModule>()->LoginSuccessedEvent += {this, &HotKeyModule::OnLogin};
    // Back works on the screens before the login too.
    InitDefaultSystemKeys();
}

void HotKeyModule::InitKeys() {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    engine::RunState<Bindings>().data =
        storage.GetUserData<HotKeyUserData>(LocalStorageFileName::HotKeyDataFile);
    // System keys are rebuilt from the defaults whatever the record holds, so stored changes to
    // them have no effect.
    InitDefaultSystemKeys();
    if (storage.IsUserDataExisted(LocalStorageFileName::HotKeyDataFile)) HotKeyChangedEvent()();
    MergeDefaults(Data().GameKeyLists, &AddDefaultGameHotKey);
    MergeDefaults(Data().EditorKeyLists, &AddDefaultUserHotKey);
}

// `addDefaults` writes into the live record, so `table` must be the very table that it fills. The
// player's keys are set aside, the defaults are built in their place, and then the two are swapped
// back. If the player has Jump on "X" and an empty entry for Attack, Jump keeps "X" and Attack
// gets J.
void HotKeyModule::MergeDefaults(HotKeyTable& table, void (*addDefaults)()) {
    HotKeyTable mine = std::move(table);
    // A moved-from table has no guaranteed content, so it is cleared before the defaults go in.
    table.clear();
    addDefaults();
    const HotKeyTable defaults = std::exchange(table, std::move(mine));
    // A default that the player replaced stays replaced; an action that the player left without a key, or
    // that is newer than the record, gets its defaults.
    for (const auto& [action, keys] : defaults) {
        HotKeyList& list = table.GetOrAdd(action);
        // This is also true for an empty list, so an action just added by GetOrAdd receives its
        // defaults.
        if (std::ranges::all_of(list, [](const NullableString& key) { return key.empty(); })) list = keys;
    }
}

// Discards the player's bindings in memory; the stored record stays as it was until Save.
void HotKeyModule::InitWidthDefault() {
    InitDefaultUserKeys();
    InitDefaultSystemKeys();
    InitDefaultGameKeys();
}

void HotKeyModule::Save() {
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::HotKeyDataFile, &Data());
    HotKeyChangedEvent()();
}

void HotKeyModule::SaveByDefault() {
    InitWidthDefault();
    Save();
}

// Replaces the keys of an action that already has an entry in the editor or game table. System
// actions and unknown ones are ignored.
void HotKeyModule::ModKeyList(HotKeyActionDefine action, const HotKeyList& keys) {
    if (HotKeyList* editorKeys = Data().EditorKeyLists.Find(action)) {
        *editorKeys = keys;
    } else if (HotKeyList* gameKeys = Data().GameKeyLists.Find(action)) {
        *gameKeys = keys;
        // Drops null entries and the literal text "null". An empty string stays in the list, where
        // KeyListToUpString and the lookups skip it.
        std::erase_if(*gameKeys, [](const NullableString& key) { return key.IsNull() || key == "null"; });
    }
}

// The entries "Space", "" and "K" become "Space / K"; a null list gives an empty label.
std::string HotKeyModule::KeyListToUpString(const HotKeyList* list) {
    std::string label;
    if (list)
        for (const NullableString& key : *list)
            if (!key.empty()) label += (label.empty() ? "" : " / ") + key;
    return label;
}

bool HotKeyModule::IsKeyInDictionary(const HotKeyTable& table, std::string_view key) {
    return std::any_of(table.begin(), table.end(),
                       [key](const auto& entry) { return Lists(entry.second, key); });
}

bool HotKeyModule::IsKeyByActionInDictionary(const HotKeyTable& table, HotKeyActionDefine action,
                                             std::string_view key) {
    const HotKeyList* list = table.Find(action);
    return list && Lists(*list, key);
}

void HotKeyModule::AddHotKeyToList(HotKeyTable& table, HotKeyActionDefine action, Keys keys) {
    for (const Key key : keys) {
        // Bindings are stored by name, so a key whose name does not lead back to a key is left
        // out, as is one that the action already has. An action left with no usable key gets no
        // entry.
        const std::string name = engine::KeyName(key);
        if (engine::KeyNamed(name) != Key::None && !IsKeyByActionInDictionary(table, action, name))
            table.GetOrAdd(action).emplace_back(name);
    }
}

void HotKeyModule::InitDefaultGameKeys() {
    Data().GameKeyLists.clear();
    AddDefaultGameHotKey();
}

void HotKeyModule::InitDefaultUserKeys() {
    Data().EditorKeyLists.clear();
    AddDefaultUserHotKey();
}

// Clearing first lets this run both at start-up and again in InitKeys without leftovers from the
// earlier table.
void HotKeyModule::InitDefaultSystemKeys() {
    Data().SystemKeyLists.clear();
    AddDefaultSystemHotKey();
}

void HotKeyModule::AddDefaultGameHotKey() {
    AddGameHotKey(Attack, {Key::J});
    AddGameHotKey(Jump, {Key::Space, Key::K});
    AddGameHotKey(DigUp, {Key::W});
    AddGameHotKey(DigDown, {Key::S});
    AddGameHotKey(MoveLeft, {Key::A});
    AddGameHotKey(MoveRight, {Key::D});
}

// Keys are compared within one action only, so actions may share them: Return serves both EditPlay
// and ReturnEdit, and Escape both ReturnEdit and Setting. Whoever handles a key must decide which
// action applies at the moment.
void HotKeyModule::AddDefaultUserHotKey() {
    AddEditorHotKey(CameraMoveLeft, {Key::A, Key::LeftArrow});
    AddEditorHotKey(CameraMoveRight, {Key::D, Key::RightArrow});
    AddEditorHotKey(CameraMoveUp, {Key::W, Key::UpArrow});
    AddEditorHotKey(CameraMoveDown, {Key::S, Key::DownArrow});
    AddEditorHotKey(ZoomOut, {Key::Minus});
    AddEditorHotKey(ZoomIn, {Key::Equals});
    AddEditorHotKey(Erase, {Key::E});
    AddEditorHotKey(Copy, {Key::Q});
    AddEditorHotKey(EditPlay, {Key::Return});
    AddEditorHotKey(ReturnEdit, {Key::Return, Key::Escape});
    AddEditorHotKey(Setting, {Key::Escape});
    AddEditorHotKey(DeleteBlock, {Key::Delete});
    AddEditorHotKey(EmptyState, {Key::Space});
    AddEditorHotKey(PropertyEdit, {Key::R});
}

// These overlap with the other tables too: S saves the level here, moves the camera down in the
// editor and digs down in play.
void HotKeyModule::AddDefaultSystemHotKey() {
    AddSystemHotKey(ClosePanel, {Key::Escape});
    AddSystemHotKey(SaveLevel, {Key::S});
    AddSystemHotKey(QuitEditLevel, {Key::Q});
    AddSystemHotKey(LevelShotLarge, {Key::K});
    AddSystemHotKey(BlockOriginalPosition, {Key::P});
    AddSystemHotKey(ScreenRefLine, {Key::L});
    AddSystemHotKey(ContinueGame, {Key::Escape});
    AddSystemHotKey(PauseGame, {Key::Escape});
}

} // namespace Script
