/*
 * Walks the registered objects and the members of their groups once, noting ids by kind and by
 * class, then compares these with the lists that the object manager gives. Each pair that differs
 * adds a line to one string, which is the result. Ids are compared as vectors, so a wrong order or
 * a doubled object counts as a difference just as a lost one does.
 */
#include "support/ListedObjects.h"

#include "levels/items/IGameItem.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"

#include <fmt/ranges.h>

#include <map>

namespace Script {
namespace {

template <class T>
std::vector<int> IdsOf(const ObjectManager::Objects<T>& objects) {
    std::vector<int> ids;
    for (const int id : objects.Keys()) ids.push_back(id);
    return ids;
}

/// The ids of the objects that are a `T`, of those given and of the members of the groups among them.
template <class T>
struct Walked {
    // An object registered by itself goes into both lists, a member only into the second, where it
    // follows its group.
    std::vector<int> alone, withMembers;

    void Take(const Ptr<EditObject>& object, bool isMember) {
        if (!object.As<T>()) return;
        if (!isMember) alone.push_back(object->GetId());
        withMembers.push_back(object->GetId());
    }
    template <class U>
    void Compare(std::string_view what, const List<Ptr<U>>& withMembersListed, std::string& differs) const {
        std::vector<int> listed;
        // Ids are read through EditObject, as Take reads them, so that both sides name an object
        // alike.
        for (const Ptr<U>& object : withMembersListed)
            listed.push_back(object.template Cast<EditObject>()->GetId());
        if (listed != withMembers)
            differs +=
                fmt::format("{} with members: listed {} against {} walked\n", what, listed, withMembers);
    }
};

} // namespace

std::string ListsAgainstAWalk() {
    const ObjectManager& objects = *ObjectManager::GetInstance();
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>(
        ConfigDataName::EditSourceListData);
    std::map<ObjectType, std::vector<int>> byKind;
    // Makes an empty entry for every kind in the table, so that a kind without objects is compared
    // too and its list must be empty.
    for (const auto& source : sources->SourceList) byKind[source->Type];
    Walked<Portal> portals;
    Walked<GroupBlock> groups;
    Walked<IGameItem> items;
    for (const Ptr<EditObject>& object : objects.GetEditObjects()) {
        List<Ptr<EditObject>> listed{object};
        if (const Ptr<GroupBlock> group = object.As<GroupBlock>()) listed.Append(group->Members());
        for (const Ptr<EditObject>& one : listed) {
            // Kinds count members as well: a group of two adds one id under its own kind and one
            // under the kind of each member.
            byKind[sources->GetEditSourceItemData(one->GetSrcId())->Type].push_back(one->GetId());
            const bool isMember = one != object;
            portals.Take(one, isMember);
            groups.Take(one, isMember);
            items.Take(one, isMember);
        }
    }

    std::string differs;
    const auto compare = [&](std::string_view what, const std::vector<int>& listed,
                             const std::vector<int>& walked) {
        if (listed != walked)
            differs += fmt::format("{}: listed {} against {} walked\n", what, listed, walked);
    };
    for (const auto& [kind, walked] : byKind)
        compare(fmt::format("kind {}", static_cast<int>(kind)), IdsOf(objects.GetObjectListByType(kind)),
                walked);
    // The lists by class must leave members out: a portal inside a group is absent from these ids,
    // but present in those that the last comparisons use.
    compare("portals", IdsOf(objects.GetObjectList<Portal>()), portals.alone);
    compare("groups", IdsOf(objects.GetObjectList<GroupBlock>()), groups.alone);
    compare("items", IdsOf(objects.GetObjectList<IGameItem>()), items.alone);
    portals.Compare("portals", objects.GetObjectsWithMembers<Portal>(), differs);
    items.Compare("items", objects.GetObjectsWithMembers<IGameItem>(), differs);
    return differs;
}

} // namespace Script
