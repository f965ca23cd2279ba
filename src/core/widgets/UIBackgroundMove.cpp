/*
 * Builds a row of copies of its own object, makes them its children and shifts them every frame.
 * When the row has moved far enough, the tile at one end is carried round to the other. The tiles
 * are made once and laid out again at each enabling, and the list must stay in left-to-right order
 * for the wrap to pick the right tile.
 */
#include "core/widgets/UIBackgroundMove.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ZemCore {

void UIBackgroundMove::Describe(engine::Type<UIBackgroundMove>& type) {
    type.Field("speed", &UIBackgroundMove::speed)
        .Field("error", &UIBackgroundMove::error)
        .Field("count", &UIBackgroundMove::count);
}

void UIBackgroundMove::OnEnabled() {
    if (_tiles.empty()) MakeTiles();
    // The row starts one tile left of the centre: three tiles with a pitch of 100 stand at -100, 0
    // and 100.
    for (int i = 0; i < _tiles.Count(); ++i)
        _tiles[i]->SetLocalPosition({_width * static_cast<float>(i - 1), 0, 0});
}

void UIBackgroundMove::MakeTiles() {
    // With no tiles of their own to make, the copies stay idle until they lose this component.
    const int wanted = std::exchange(count, 0);
    for (int i = 0; i < wanted; ++i) _tiles.push_back(engine::Instantiate(Ref<SceneObject>(Owner())));
    count = wanted;
    if (_tiles.empty()) return;

    _width = engine::RectTransform::Of(*Owner())->Size().x - error;
    // The copies become children only after all of them exist; otherwise a later copy would
    // contain the earlier ones.
    for (const Ref<SceneObject>& tile : _tiles) {
        tile->GetComponent<UIBackgroundMove>()->DestroyNow();
        tile->SetParent(Owner(), engine::Keep::Local);
    }
    if (const auto image = Owner()->GetComponent<engine::Graphic>()) image->Destroy();
}

void UIBackgroundMove::OnFrame() {
    if (_tiles.empty()) return;
    const Vec3 move(speed * engine::Time::FixedDelta(), 0, 0), pitch(_width, 0, 0);
    for (const Ref<SceneObject>& tile : _tiles) tile->SetLocalPosition(tile->LocalPosition() + move);

    if (speed > 0 && _tiles.front()->LocalPosition().x >= 0) {
        // The new place is measured from the front tile, so an overshoot opens no gap: with a
        // pitch of 100 and the front at 2, the last tile goes to -98.
        _tiles.back()->SetLocalPosition(_tiles.front()->LocalPosition() - pitch);
        std::ranges::rotate(_tiles, _tiles.end() - 1);
    } else if (speed < 0 && _tiles.back()->LocalPosition().x <= 0) {
        _tiles.front()->SetLocalPosition(_tiles.back()->LocalPosition() + pitch);
        std::ranges::rotate(_tiles, _tiles.begin() + 1);
    }
}

} // namespace ZemCore
