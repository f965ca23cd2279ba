/*
 * Describes the shapes that can wear a player's image and offers them through an interface, so
 * that callers need not know the table row behind it. `CustomModelItem` is both the stored row and
 * an implementation of that interface: its number getters return fields as loaded, its path
 * getters build an image path from a stored file name. The table finds rows by id or by model
 * type, using two indexes over the same row objects.
 */
#pragma once

#include "levels/LevelMode.h"
#include "shell/config/ConfigObject.h"

namespace Script {

enum class ModelType { Physics, Decorte, Boss };

// Names stand in the enumerators' order, since the position is the value: `Decorte`, spelt so in
// both places, is 1.
constexpr auto EnumNames(ModelType) { return std::array{"Physics", "Decorte", "Boss"}; }

/// A shape for which a player can make an image.
class ICustomModelItem {
public:
    // Virtual so that deleting an item through the interface also destroys the strings of the row
    // behind it.
    virtual ~ICustomModelItem() = default;

    virtual int ID() const = 0;
    virtual ModelType Type() const = 0;
    /// The source id that wears the image.
    virtual int RelativeID() const = 0;
    virtual std::string IconPath() const = 0;
    virtual std::string Size() const = 0;
    virtual std::string FramePath() const = 0;
    /// The official model's overlay.
    virtual std::string MashPath() const = 0;
    /// The mask that cuts the image out.
    virtual std::string MattePath() const = 0;
    /// In cells.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// In pixels.
    virtual int FrameWidth() const = 0;
    virtual int OffsetX() const = 0;
    virtual int OffsetY() const = 0;
    virtual bool IsAllowUse() const = 0;
};

struct CustomModelItem : Counted, ICustomModelItem {
    int id = 0;
    ModelType type{};
    std::string name;
    int width = 0;
    int height = 0;
    int frameWidth = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::string icon;
    std::string frame;
    int relativeId = 0;
    std::string mask;
    std::string matte;
    bool isAllowUse = false;
    // Not offered by `ICustomModelItem`; only code that holds the row itself can read it.
    LevelModeSupport levelMode = LevelModeSupport::None;

    static void Describe(engine::Type<CustomModelItem>& type);

    int ID() const override { return id; }
    ModelType Type() const override { return type; }
    int RelativeID() const override { return relativeId; }
    std::string IconPath() const override;
    std::string Size() const override;
    std::string FramePath() const override;
    std::string MashPath() const override;
    std::string MattePath() const override;
    int Width() const override { return width; }
    int Height() const override { return height; }
    int FrameWidth() const override { return frameWidth; }
    int OffsetX() const override { return offsetX; }
    int OffsetY() const override { return offsetY; }
    bool IsAllowUse() const override { return isAllowUse; }
};

class CustomModelListConfigData : public ConfigObject {
public:
    List<Ptr<CustomModelItem>> datas;

    static void Describe(engine::Type<CustomModelListConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<CustomModelItem> GetDataById(int id) const { return _byId.ValueOr(id); }
    // This list and the two below are copies, empty when the type has no rows. Changing one leaves
    // the index alone, but its rows are shared.
    List<Ptr<CustomModelItem>> GetPhysicsData() const { return _byType.ValueOr(ModelType::Physics); }
    List<Ptr<CustomModelItem>> GetDecorteData() const { return _byType.ValueOr(ModelType::Decorte); }
    List<Ptr<CustomModelItem>> GetBossData() const { return _byType.ValueOr(ModelType::Boss); }

private:
    RowIndex<int, CustomModelItem> _byId;
    Map<ModelType, List<Ptr<CustomModelItem>>> _byType;
};

} // namespace Script
