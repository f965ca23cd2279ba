// Renders layouts to PNG files, as they stand before any script has filled them.

#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <CLI/CLI.hpp>

// Draws the chosen layout templates without a window and saves each as a PNG. The main function
// reads the options, starts one engine, registers the component types and then calls Render for
// every template that matches and has a RectTransform. Render builds a temporary canvas around a
// copy of the layout, strips its scripts, runs some frames and captures the picture. The engine is
// shared by all the pictures, so each call destroys what it created.
void RegisterDesktopTypes(engine::TypeRegistry& types);
void RegisterGameTypes(engine::TypeRegistry& types);

namespace {

using namespace engine;

struct Options {
    std::vector<std::string> layouts, shown, hidden;
    std::string language = "en";
    std::array<int, 2> size{1280, 720};
    Path out = ".";
};

/// Scripts expect a running game, so only the engine's components stay switched on.
bool IsScript(const Component& component) {
    // This is the mangled name as GCC and Clang write it: a class inside namespace `engine` begins
    // with "N6engine", 6 being the length of the name. Another compiler's names would not match.
    // Components derived from UiComponent are kept wherever they are declared.
    const std::string_view id = typeid(component).name();
    return !id.starts_with("N6engine") && !dynamic_cast<const UiComponent*>(&component);
}

void Render(Engine& engine, const Ref<SceneObject>& layout, const Options& options, const Path& file) {
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    // Stays inactive until the scripts are gone and the nodes are switched.
    canvas->SetActive(false);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Image>()->SetColor(Color::FromBytes(0x2A, 0x33, 0x58));

    const Ref<SceneObject> root = Instantiate(layout, canvas);
    root->SetActive(true);
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Among::All))
        if (IsScript(*component)) component->DestroyNow();
    for (const Ref<RectTransform>& rectangle : root->GetComponentsInChildren<RectTransform>(Among::All)) {
        SceneObject& node = *rectangle->Owner();
        if (std::ranges::count(options.shown, node.Name())) node.SetActive(true);
        // Comes second, so a name given to both --show and --hide ends up hidden. Every node of
        // that name is affected.
        if (std::ranges::count(options.hidden, node.Name())) node.SetActive(false);
    }

    // A layout with a canvas of its own is taken out from under this one, which then only gives
    // the background. From here on it is no child of `canvas`, hence the separate DestroyNow at
    // the end.
    if (root->GetComponent<Canvas>()) root->SetParent({}, Keep::Local);
    canvas->SetActive(true);
    // The picture shows the layout after ten steps of 0.1, not in its first frame.
    for (int frame = 0; frame < 10; ++frame) engine.Frame(0.1);
    Files::Replace(file, engine.Capture().EncodePng());
    fmt::print("{}\n", file.string());
    root->DestroyNow();
    canvas->DestroyNow();
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Renders layouts to PNG files.");
    app.add_option("layouts", options.layouts,
                   "Names below content/layouts, or their beginnings; all if none");
    app.add_option("-l,--language", options.language, "en or zh");
    // The delimiter splits "1280x720" into the two numbers of the array.
    app.add_option("-s,--size", options.size, "WxH")->delimiter('x');
    app.add_option("-o,--out", options.out, "The folder for the pictures");
    app.add_option("--show", options.shown, "Nodes to activate")->delimiter(',');
    app.add_option("--hide", options.hidden, "Nodes to deactivate")->delimiter(',');
    // Returns from main by itself for --help or a bad option, before an engine is started.
    CLI11_PARSE(app, argc, argv);

    // The data folders are found beside the program itself, through Linux's /proc, so it can be
    // started from any folder.
    const Path home = std::filesystem::canonical("/proc/self/exe").parent_path();
    Engine engine({.windowSize = {options.size[0], options.size[1]},
                   .headless = true,
                   .dataRoot = home / "preview_data",
                   .shareRoot = home / "share/hollowmere"});
    // Registered before the first template is loaded below.
    RegisterDesktopTypes(TypeRegistry::Get());
    RegisterGameTypes(TypeRegistry::Get());
    if (!Localization::HasLanguage(options.language)) Fail("there is no language \"{}\"", options.language);
    Localization::SetLanguage(options.language);

    int rendered = 0;
    for (const std::string& name : Resources().Names(Bundle::kTemplateKind)) {
        // A wanted name is a plain prefix: "menu" takes in "menu/main" as well as "menus".
        const auto begins = [&](const std::string& wanted) { return name.starts_with(wanted); };
        if (!options.layouts.empty() && std::ranges::none_of(options.layouts, begins)) continue;
        const Ref<SceneObject> layout = Resources().LoadTemplate(name);
        if (!layout->GetComponent<RectTransform>()) continue;
        // Slashes become underscores, so "menu/main" is saved as "menu_main.png" directly in the
        // output folder.
        Render(engine, layout, options, options.out / (unicode::Replace(name, "/", "_") + ".png"));
        ++rendered;
    }
    // Reached if no name matched or no match had a RectTransform. One wrong name among others that
    // match is passed over in silence.
    if (rendered == 0) Fail("there is no such layout");
    return 0;
} catch (const std::exception& error) {
    // The handler belongs to the whole function, so a failure in any step above ends here, with
    // exit code 1. Pictures already written stay.
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
