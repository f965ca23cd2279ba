#pragma once

#include "core/Prelude.h"

namespace ZemCore {
class CoreObject;
}

namespace Script {

class EditObject;
class EditObjectData;

/// The editor's changes to the level as a whole, with the selection, the clipboard and the mark of unsaved
/// changes.
class EditAction {
public:
    static void Init();

    static bool IsLevelModified();
    static void SetIsLevelModified(bool modified);
    static void ChangeBackground(int /*backgroundId*/) { SetIsLevelModified(true); }
    static void SaveLevel() { SetIsLevelModified(false); }

    /// The level counts as modified only once the object is placed.
    static Ptr<EditObject> CreateObject(int srcId, Vec3 position);
    static Ptr<EditObject> CreateObject(int srcId, Ptr<EditObjectData> data);
    /// These skip an object that may not be erased.
    static void RemoveObject(Ptr<CoreObject> coreObject);
    static void RemoveObjects(const List<Ptr<CoreObject>>& coreObjects);
    /// Removes the selection, and empties it and the clipboard.
    static void DeleteBlock();
    /// Opens the property panel of a thing that has one; of any other, says that it has none.
    static void OpenProperties(const Ptr<EditObject>& object);
    static void MoveObject(Ptr<CoreObject> coreObject, Vec3 newPosition);
    /// For an object that has changed its own extent. It does not mark the level.
    static void UpdateLocation(Ptr<CoreObject> coreObject);

    /// Whatever is selected is also on the clipboard.
    static void SelectObject(List<Ptr<EditObject>> objectList);
    static void SelectObject(Ptr<EditObject> selectObject);
    static void ClearSelect();
    static void ClearAll();
    static const List<Ptr<EditObject>>& GetSelectObjects();
    static const List<Ptr<EditObject>>& GetClipBoardObjects();
    /// Copies of those on the clipboard that can be copied, not yet placed.
    static List<Ptr<EditObject>> Paste();

private:
    static void CheckRightLimitColumn(const CoreObject& coreObject, bool forceSet);
};

} // namespace Script
