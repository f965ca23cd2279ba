#include "net/resources/SentPictures.h"

#include "core/application/GameApplication.h"
#include "engine/base/Run.h"
#include "engine/files/Files.h"
#include "engine/render/Display.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/files/LevelLimits.h"

#include <functional>
#include <future>
#include <set>

namespace Script {
namespace {

/// How an image draws a picture into its rectangle, and the rectangle's pixels on the screen, or its size
/// in units before it is laid out.
struct Drawn {
    engine::Vec2i pixels{};
    bool keepsAspect = false;
    bool covers = false;
    /// Whether any of it is on the screen now: a picture is read only once it is.
    bool inView = true;
    /// Above 0, the picture is drawn at this much of its own size, whatever `pixels` says.
    float scale = 0;
};

/// What a worker makes of a file, for an image that draws it at that size.
struct Read {
    engine::Vec2i own{};
    engine::Vec2i held{};
    /// None for a file that is missing, damaged or past a level's picture's bounds.
    std::optional<engine::Picture> picture;
};

using Reading = std::shared_future<Read>;

struct Held {
    /// Once read.
    engine::Vec2i own{};
    engine::Vec2i held{};
    Ptr<engine::Sprite> sprite;
    bool refused = false;
    /// While it is read, at the size `drawnAt` asks.
    Reading reading;
    Drawn drawnAt;
    /// The sprite that a level's renderers were given before it was read.
    Ptr<engine::Sprite> standIn;
};

struct SharedState {
    /// By path, the oldest first.
    Map<std::string, Held> held;
    /// By path, how often each file has been read.
    Map<std::string, int> reads;
    /// The files that a level's renderers were given.
    std::set<std::string> levelPictures;
    /// Readings of files let go of before they were done: the last copy of a worker's future waits for it,
    /// so each is kept until then.
    std::vector<Reading> lettingGo;
};

SharedState& State() { return engine::RunState<SharedState>(); }

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// Whether any of the graphic's rectangle is on the screen, within what the masks above it cut it to, as it
/// is drawn; a graphic switched off until its picture comes is in view as its rectangle is.
bool IsInView(const engine::Graphic& graphic) {
    if (!graphic.Owner()->IsActiveInHierarchy()) return false;
    Rect visible =
        Intersection(graphic.Rectangle().ScreenRect(), Rect::FromMinMax({}, Vec2(engine::Display::Size())));
    for (Ref<SceneObject> object = graphic.Owner(); object; object = object->Parent())
        for (const engine::Component* component : object->Components())
            if (const auto* part = dynamic_cast<const engine::UiComponent*>(component);
                part && part->IsEnabled())
                if (const std::optional<Rect> clip = part->Clip()) visible = Intersection(visible, *clip);
    return visible.width > 0 && visible.height > 0;
}

Drawn DrawnOn(const engine::Image& image) {
    const engine::RectTransform& rect = image.Rectangle();
    const Vec2 size = rect.ScreenRect().Size();
    const Vec2 drawn = size.x >= 1 && size.y >= 1 ? size : rect.Size();
    return {glm::max(engine::Vec2i(glm::ceil(drawn)), engine::Vec2i(1)), image.KeepsAspect(), image.Covers(),
            IsInView(image)};
}

/// The size at which a picture of its own size `own` is held to be drawn so: no larger than it is drawn,
/// since a larger one only costs memory and is reduced on the card.
engine::Vec2i HeldSize(engine::Vec2i own, const Drawn& drawn) {
    if (drawn.scale > 0)
        return glm::clamp(engine::Vec2i(glm::ceil(Vec2(own) * std::min(drawn.scale, 1.0f))), engine::Vec2i(1),
                          own);
    const Vec2 ratio = glm::min(Vec2(drawn.pixels) / Vec2(own), Vec2(1));
    const float scale = drawn.covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Vec2 held = drawn.keepsAspect ? Vec2(own) * scale : Vec2(own) * ratio;
    return glm::clamp(engine::Vec2i(glm::ceil(held)), engine::Vec2i(1), own);
}

/// Whether a picture held at `held` serves as well as one held at `needed`: a little smaller is drawn as
/// sharp, and is not read again for a rectangle that grows as it opens.
bool Serves(engine::Vec2i held, engine::Vec2i needed) {
    return glm::all(glm::greaterThanEqual(Vec2(held) * 1.125f, Vec2(needed)));
}

/// Files read at once, each on a worker of its own.
constexpr int kReadAtOnce = 4;

Read ReadFile(const std::string& path, Drawn drawn) {
    Read read;
    const std::optional<Bytes> file = engine::Files::Read(path);
    if (!file || !SentPictures::Takes(*file)) return read;
    const engine::Vec2i own = *engine::ClaimedPictureSize(*file);
    read.own = own;
    read.held = HeldSize(own, drawn);
    try {
        // The rows are scaled as they are read: no picture of the file's own size is made.
        read.picture = engine::Picture::Decode(*file, read.held);
    } catch (const engine::Error&) {
        read.picture.reset();
    }
    return read;
}

bool IsDone(const Reading& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Lets go of what is held of the file, without waiting for a worker that still reads it.
void LetGo(const std::string& path) {
    SharedState& state = State();
    if (Held* held = state.held.Find(path); held && held->reading.valid() && !IsDone(held->reading))
        state.lettingGo.push_back(held->reading);
    state.held.Remove(path);
}

/// Takes what a worker has read of the file into what is held of it.
void TakeRead(Held& held) {
    if (!held.reading.valid() || !IsDone(held.reading)) return;
    const Read& read = held.reading.get();
    held.own = read.own;
    if (read.picture) {
        held.held = read.held;
        held.sprite =
            Make<engine::Sprite>(Make<engine::Texture>(*read.picture, engine::Sampling{.reduced = true}));
    } else {
        held.refused = true;
    }
    held.reading = {};
}

bool IsServed(const Held& held, const Drawn& drawn) {
    return held.refused || (held.sprite && Serves(held.held, HeldSize(held.own, drawn)));
}

/// What is held of the file. Unless it serves for the image or is being read for one at least as large, it
/// is read anew on a worker, if there is room for one more.
Held& Ask(const std::string& path, const Drawn& drawn) {
    SharedState& state = State();
    std::erase_if(state.lettingGo, IsDone);
    Held* held = state.held.Find(path);
    if (!held) {
        while (state.held.Count() >= SentPictures::kHeld) LetGo(std::string(state.held.begin()->first));
        held = &state.held.Add(path, Held{});
    }
    TakeRead(*held);
    if (IsServed(*held, drawn) || held->reading.valid()) return *held;
    const auto reading = [](const auto& entry) {
        return entry.second.reading.valid() && !IsDone(entry.second.reading);
    };
    if (std::ranges::count_if(state.held, reading) >= kReadAtOnce) return *held;
    held->drawnAt = {glm::max(held->drawnAt.pixels, drawn.pixels), drawn.keepsAspect, drawn.covers, true,
                     std::max(held->drawnAt.scale, drawn.scale)};
    held->reading = std::async(std::launch::async, ReadFile, path, held->drawnAt).share();
    ++state.reads.GetOrAdd(path);
    return *held;
}

/// Hands what is held of the file to `show` once it serves at the size that `drawnAt` measures, while that
/// measures one: its sprite, or none for a file that is refused.
engine::Task ShowOnceRead(std::string path, std::function<std::optional<Drawn>()> drawnAt,
                          std::function<void(const Ptr<engine::Sprite>&, engine::Vec2i own)> show) {
    // Measured once the frame has laid an image out.
    co_await engine::NextFrame();
    while (const std::optional<Drawn> drawn = drawnAt()) {
        if (!drawn->inView) {
            co_await engine::NextFrame();
            continue;
        }
        const Held& held = Ask(path, *drawn);
        if (IsServed(held, *drawn)) {
            show(held.sprite, held.own);
            co_return;
        }
        if (!held.reading.valid()) {
            co_await engine::NextFrame();
            continue;
        }
        // It may be let go of, or asked for again at a larger size, while it is read.
        const Reading reading = held.reading;
        co_await engine::Until([reading] { return IsDone(reading); });
    }
}

Ptr<engine::Sprite> Blank() {
    return Make<engine::Sprite>(
        Make<engine::Texture>(engine::Picture({1, 1}), engine::Sampling{.reduced = true}));
}

} // namespace

Ptr<engine::Sprite> SentPictures::SpriteOf(const std::string& path, engine::Vec2i pixels) {
    if (!engine::Files::Exists(path)) return nullptr;
    State().levelPictures.insert(path);
    // A level's renderer stretches the picture over its size.
    const Drawn drawn{glm::max(pixels, engine::Vec2i(1)), false, false};
    Held& held = Ask(path, drawn);
    if (IsServed(held, drawn)) return held.sprite ? held.sprite : Blank();
    if (held.standIn) return held.standIn;
    held.standIn = Blank();
    // Until the level that it is in closes.
    const auto inLevel = [path, drawn]() -> std::optional<Drawn> {
        return State().levelPictures.contains(path) ? std::optional(drawn) : std::nullopt;
    };
    // A file that is refused leaves it blank.
    const auto fill = [sprite = held.standIn](const Ptr<engine::Sprite>& read, engine::Vec2i) {
        if (!read) return;
        sprite->texture = read->texture;
        sprite->rect = read->rect;
    };
    GameApplication::Current().GetTaskExecutor()->StartTask(ShowOnceRead(path, inLevel, fill));
    return held.standIn;
}

void SentPictures::ForgetLevelPictures() {
    for (const std::string& path : std::exchange(State().levelPictures, {})) LetGo(path);
}

TaskHandle SentPictures::Show(Ref<engine::Image> image, std::string path, Ptr<engine::Sprite> placeholder) {
    if (!image) return {};
    image->SetSprite(std::move(placeholder));
    const auto drawnOn = [image]() -> std::optional<Drawn> {
        return image ? std::optional(DrawnOn(*image)) : std::nullopt;
    };
    const auto show = [image](const Ptr<engine::Sprite>& sprite, engine::Vec2i) {
        if (image && sprite) image->SetSprite(sprite);
    };
    return GameApplication::Current().GetTaskExecutor()->StartTask(
        ShowOnceRead(std::move(path), drawnOn, show));
}

TaskHandle SentPictures::Show(Ref<engine::Graphic> graphic, std::string path, std::function<float()> scale,
                              std::function<void(const Ptr<engine::Texture>&, engine::Vec2i own)> show) {
    if (!graphic) return {};
    const auto drawnOn = [graphic, scale = std::move(scale)]() -> std::optional<Drawn> {
        if (!graphic) return std::nullopt;
        const bool inView = IsInView(*graphic);
        return Drawn{.inView = inView, .scale = inView ? std::max(scale(), 1e-6f) : 0};
    };
    const auto shown = [graphic, show = std::move(show)](const Ptr<engine::Sprite>& sprite,
                                                         engine::Vec2i own) {
        if (graphic) show(sprite ? sprite->texture : nullptr, own);
    };
    return GameApplication::Current().GetTaskExecutor()->StartTask(
        ShowOnceRead(std::move(path), drawnOn, shown));
}

void SentPictures::Forget(const std::string& path) { LetGo(path); }

bool SentPictures::Takes(std::span<const std::uint8_t> file) {
    const std::optional<engine::Vec2i> own = engine::ClaimedPictureSize(file);
    return own && own->x >= 1 && own->y >= 1 && LevelLimits::HoldsPicture(*own);
}

int SentPictures::Reads(const std::string& path) { return State().reads.ValueOr(path); }

} // namespace Script
