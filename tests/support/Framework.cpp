/*
 * Sets up a whole game application on the engine that the base class has already started. The
 * constructor writes a bundle of templates, fills the configuration, hands it to the application,
 * and only then fetches the camera, stage and object holder. Place then creates objects from the
 * sources configured here, and WriteBundle can add further bundles under the same data root.
 */
#include "support/Framework.h"

#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "core/resources/GameResourceConfig.h"
#include "core/stage/GizmoConfigs.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvasConfig.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"
#include "engine/render/Shader.h"

namespace ZemCore::test {

namespace {
Ptr<StageConfig> SmallStage() {
    const auto stage = Make<StageConfig>();
    stage->LayerDatas = {{1, "Decoration", 10}, {0, "Objects", 5}};
    stage->ViewArea = {0, 0, 100, 20};
    stage->DefaultColumnCount = 100;
    stage->SetRowCount(20);
    // Lines and fills share one shader, made with no source of its own.
    stage->LineShader = stage->FillShader = Make<engine::Shader>();
    return stage;
}

Ptr<GameResourceConfig> Sources(const engine::Path& root) {
    const auto resources = Make<GameResourceConfig>();
    resources->PackageRootPath = resources->AudioRootPath = root;
    // The missing source is registered like the others, but the constructor writes templates for 1
    // and 2 only, so id 3 names a template that is not there.
    for (const int id : {Framework::kSmall, Framework::kLarge, Framework::kMissing}) {
        const auto source = resources->ObjectResourceData.Add(id, Make<ObjectResourceItemData>());
        source->Location = ResourceLocation::BlockBundle;
        // The path is the template's name within the bundle: source 2 is looked up as "2", so the
        // names passed to WriteBundle must match these ids.
        source->Path = std::to_string(id);
        source->Width = source->Height = id == Framework::kLarge ? 2 : 1;
    }
    return resources;
}
} // namespace

Framework::Framework()
    : config(Make<GameApplicationConfig>()), application(Make<GameApplication>(Make<GameApplicationInfo>())) {
    // The files come before InitConfig, so they are in place whenever the application first reads
    // them. The large template is scaled to 2 by 2, to agree with the width and height in Sources.
    WriteBundle("block/block_root",
                {{"1", R"({"components": {"MeshRenderer": {"color": "#3FD9C4"}, "BoxCollider": {}}})"},
                 {"2", R"({"scale": [2, 2, 1], "components": {"MeshRenderer": {"color": "#FFC247"}}})"}});
    config->GameCameraConfigData = Make<GameCameraConfig>();
    config->GameCameraConfigData->ZoomSizeList = {3, 4, 5, 6, 7};
    config->GameCameraConfigData->CurrentLevel = 3;
    config->GameCameraConfigData->ClippingPlaneFar = 100;
    config->StageConfigData = SmallStage();
    config->RefGridConfigData = Make<RefGridConfig>();
    config->RefGridConfigData->GridColor = Color::FromBytes(0x3A, 0x46, 0x80);
    config->MusicPlayProgressBarConfig = Make<MusicPlayProgressBarConfigData>();
    config->UiCanvasConfigData = Make<UICanvasConfig>();
    config->UiCanvasConfigData->UILayerDataList = {{"Front", 5}, {"Back", 0}};
    config->GameResourceConfigData = Sources(TempDir());
    application->InitConfig(config);

    // Plain pointers, which keep nothing alive: they are fit for use only while the application
    // holds these parts, and they stay null until InitConfig has run.
    camera = application->AppCamera().Get();
    stage = application->AppStage().Get();
    objects = application->ObjectHolder().Get();
    camera->ResetCameraStartPoint();
}

Ptr<CommonObject> Framework::Place(int source, Vec2 center) {
    const auto data = Make<GroundObjectData>(source);
    data->Position = {center, 0};
    const auto object = objects->CreateObject<CommonObject>(data);
    // Creating an object and entering it on the grid are separate steps; both are needed for one
    // that lookups by cell should find.
    objects->AddGridLocation(object);
    return object;
}

// The bundle holds just the templates given, with nothing merged from an earlier file of that
// name. The JSON is stored as it stands, unparsed, so a malformed text passes here.
void Framework::WriteBundle(const std::string& file, const Map<std::string, std::string>& templates) const {
    List<engine::Bundle::Entry> entries;
    for (const auto& [name, json] : templates)
        entries.push_back({"template", name, {json.begin(), json.end()}});
    engine::Files::Replace(TempDir() / file, engine::Bundle::Encode(entries));
}

} // namespace ZemCore::test
