/*
 * Copies the loaded tables into the configuration object that the application reads. Helper
 * functions each turn table rows, or a size, into one fresh part, and `CreateApplicationData`
 * joins the parts and stores the result in the manager. The stage table feeds three of them: the
 * progress bar, the grid and the stage. The camera, stage, UI and resource tables are dereferenced
 * here, so they have to be loaded before the call.
 */
#include "core/application/GameApplicationConfig.h"
#include "core/camera/GameCameraConfig.h"
#include "core/stage/GizmoConfigs.h"
#include "core/stage/StageConfig.h"
#include "core/ui/UICanvasConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Shader.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/GameCameraData.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/config/tables/UIConfigData.h"

namespace Script {

namespace {

constexpr int kCanvasWidth = 1920;
constexpr int kCanvasHeight = 1080;
// 1920 / 1080, that is 16:9. It has to change along with the two sizes above, since
// `GetCanvasSize` compares against it and not against their quotient.
constexpr float kCanvasAspect = 1.7777778f;

Ptr<GameCameraConfig> CameraConfigOf(const GameCameraData& table) {
    const auto config = Make<GameCameraConfig>();
    config->CurrentLevel = table.CurrentLevel;
    config->ZoomSizeList = table.ZoomSizeList;
    config->ClippingPlaneNear = table.ClippingPlaneNear;
    config->ClippingPlaneFar = table.ClippingPlaneFar;
    config->LeftViewLineOffset = table.LeftViewLineOffset;
    config->InnerHLineColor = table.InnerHLineColor;
    config->OutterHLineColor = table.OutterHLineColor;
    config->LeftLineColor = table.LeftLineColor;
    config->ScreenViewLinePercent = table.ScreenViewLinePercent;
    config->K = table.K;
    config->KDown = table.KDown;
    return config;
}

Ptr<MusicPlayProgressBarConfigData> ProgressBarConfigOf(const StageConfigData& table) {
    const auto config = Make<MusicPlayProgressBarConfigData>();
    config->LineColor = table.MusicProgressBarColor;
    config->Width = table.MusicProgressBarWidth;
    return config;
}

Ptr<RefGridConfig> GridConfigOf(const StageConfigData& table) {
    const auto config = Make<RefGridConfig>();
    config->GridColor = table.RefGridColor;
    config->GridWidth = table.GridSize.x;
    config->GridHeight = table.GridSize.y;
    config->GroundLineColor = table.GroundLineColor;
    return config;
}

Ptr<StageConfig> StageConfigOf(const StageConfigData& table) {
    const auto config = Make<StageConfig>();
    // The shaders come from fixed names and not from the table, so these strings have to match the
    // names that the shaders carry.
    config->LineShader = engine::Shader::Find("Custom/LineShader");
    config->FillShader = engine::Shader::Find("Custom/SimpleColorFillShader");
    config->ViewArea = table.ViewArea;
    config->ObjectSelectionColor = table.ObjectSelectionColor;
    config->DefaultColumnCount = table.DefaultColumnCount;
    config->DefaultGroundNumber = table.DefaultGroundNumber;
    config->StageBottomPad = table.StageBottomPad;
    config->LayerDatas = table.LayerDatas;
    config->MaxColumnCount = table.MaxColumn;
    config->GroundRow = table.GroundLineRow;
    config->SetRowCount(table.Row);
    config->SetStageLeftPad(table.StageLeftPad);
    return config;
}

Ptr<UICanvasConfig> CanvasConfigOf(Vec2 size) {
    const auto config = Make<UICanvasConfig>();
    // The order of the names sets the indices: each takes the count of the layers before it, so
    // "LayerBottom" gets 0 and "LayerTop" 4. A name put in the middle shifts those after it.
    for (const char* name : {"LayerBottom", "LayerMain", "LayerWindow", "LayerAlert", "LayerTop"})
        config->UILayerDataList.push_back({.Name = name, .Index = config->UILayerDataList.Count()});
    config->CanvasSize = size;
    return config;
}

Ptr<GameResourceConfig> ResourceConfigOf(const UIConfigData& ui, const ResourcesConfigData& objects) {
    const auto config = Make<GameResourceConfig>();
    config->ImageRootPath = GameConfigData::GetImageRootPath("");
    config->AudioRootPath = GameConfigData::GetAudioPackgeRootPath("");
    config->PackageRootPath = GameConfigData::GetPackageRootPath();
    config->StorageRootPath = GameConfigData::GetStorageRootPath();
    config->UiResourceData = ui.GetUiResourceItemDatas();
    config->ObjectResourceData = objects.GetObjectResourceItemDatas();
    return config;
}

} // namespace

// The member is set last, so `GetGameApplicationConfig` doesn't hand out a half-filled object, and
// an earlier configuration stays in place until the new one is complete. The canvas follows the
// display's size at this moment; a later change of size isn't taken up without another call.
void DataConfigManager::CreateApplicationData() {
    const engine::Vec2i screen = engine::Display::Size();
    const auto config = Make<GameApplicationConfig>();
    config->GameCameraConfigData = CameraConfigOf(*_camera);
    config->MusicPlayProgressBarConfig = ProgressBarConfigOf(*_stage);
    config->RefGridConfigData = GridConfigOf(*_stage);
    config->StageConfigData = StageConfigOf(*_stage);
    config->UiCanvasConfigData = CanvasConfigOf(GetCanvasSize(screen.x, screen.y));
    config->GameResourceConfigData = ResourceConfigOf(*_uiList, *_resourceList);
    _applicationConfig = config;
}

Vec2 DataConfigManager::GetCanvasSize(int width, int height) {
    // A display without a size gets the base canvas, which also keeps zero out of the divisions
    // below.
    if (width <= 0 || height <= 0) return {kCanvasWidth, kCanvasHeight};
    // A wider screen keeps the height and gains width: 1600 by 720 gives 1600 * 1080 / 720 = 2400
    // by 1080. Multiplying first matters in whole numbers, as 1600 / 720 would already be cut to
    // 2.
    if (static_cast<float>(width) / static_cast<float>(height) > kCanvasAspect)
        return {width * kCanvasHeight / height, kCanvasHeight};
    // A screen of 16:9 or narrower keeps the width and gains height: 1024 by 768 gives 1920 by 768
    // * 1920 / 1024 = 1440.
    return {kCanvasWidth, height * kCanvasWidth / width};
}

// Measures the main camera, so there has to be one, whereas `CreateApplicationData` measures the
// display.
Vec2 DataConfigManager::GetScreenPixelDimensions() { return engine::Camera::Main()->PixelSize(); }

} // namespace Script
