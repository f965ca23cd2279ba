#pragma once

#include "engine/render/SpriteRenderer.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/records/SkinRecords.h"

namespace Script {

/// Finds a player's picture and puts it on a renderer.
class CustomSkinHandler {
public:
    /// An object made while editing reads the account's pictures first; any other only the level's, aside.
    explicit CustomSkinHandler(GameStateDefine state);

    /// Empty unless the record names a plain file: it may come from another player.
    static std::string SkinName(const ICustomSkinData& record);
    /// False, with nothing changed, if there is no such picture.
    bool LoadCustomSkin(const std::string& name, Vec2 size, engine::SpriteRenderer& renderer) const;

private:
    bool _isEditing;
};

/// What a switch to a picture without a name does.
enum class EmptySkinName {
    /// Nothing.
    Ignored,
    /// Shows the current picture again.
    Reloads,
};

/// An object that behaves as a `Plain` one, and shows a player's picture in place of its own look.
template <class Plain, EmptySkinName OnEmptyName = EmptySkinName::Ignored, bool Groupable = false>
class Skinned : public Plain, public ICustomSkinBlock {
public:
    using Plain::Plain;

    void SetCustomData(const std::string& imagePath, Vec2 size) override {
        Skin().SetImagePath(imagePath);
        Skin().SetImageSize(size);
        LoadCustomSkin();
    }
    void ReloadCustomSkin(const std::string& imageName) override {
        if (!imageName.empty())
            Skin().SetImagePath(imageName);
        else if (OnEmptyName == EmptySkinName::Ignored)
            return;
        LoadCustomSkin();
    }
    std::string GetSkinFullName() const override { return CustomSkinHandler::SkinName(Skin()); }
    Ref<engine::Renderer> GetRenderer() const override { return _spriteRenderer; }
    bool CanGroup() const override { return Groupable; }

protected:
    void ContentUpdated() override {
        Plain::ContentUpdated();
        _spriteRenderer = SkinRenderer();
        LoadCustomSkin();
    }
    void LoadCustomSkin() {
        if (_spriteRenderer &&
            _skinHandler.LoadCustomSkin(GetSkinFullName(), this->GetSize(), *_spriteRenderer))
            OnSkinLoaded();
    }
    virtual Ref<engine::SpriteRenderer> SkinRenderer() {
        return this->_content->template GetComponent<engine::SpriteRenderer>();
    }
    virtual void OnSkinLoaded() {}

    Ref<engine::SpriteRenderer> _spriteRenderer;

private:
    ICustomSkinData& Skin() const { return this->template Record<ICustomSkinData>(); }

    const CustomSkinHandler _skinHandler{Plain::CurrentGameState()};
};

} // namespace Script
