#pragma once

#include "engine/render/Camera.h"

#include <unordered_map>

namespace engine {

/// Where a waiter stands in a `FarFromViews`, kept by the waiter.
struct FarPlace {
    std::int64_t cell = 0;
    int slot = -1;

    bool IsFiled() const { return slot >= 0; }
};

/// Holds what waits while it is far from every view (`Camera::IsNearAView`), filed by where its object
/// stands, and hands back each one that a view comes near. A frame looks only at what is filed about the
/// views, so a stage of many objects costs what is near its views, however many it holds. Each `T` keeps its
/// own `FarPlace farPlace`, and takes itself out when its object moves.
template <class T>
class FarFromViews {
public:
    void File(T& waiter) {
        Take(waiter);
        FarPlace& place = waiter.farPlace;
        place.cell = CellOf(waiter.Owner()->Position());
        std::vector<Ref<T>>& cell = _cells[place.cell];
        place.slot = static_cast<int>(cell.size());
        cell.emplace_back(&waiter);
    }

    void Take(T& waiter) {
        FarPlace& place = waiter.farPlace;
        if (!place.IsFiled()) return;
        const auto cell = _cells.find(place.cell);
        RemoveAt(cell->second, std::exchange(place.slot, -1));
        if (cell->second.empty()) _cells.erase(cell);
    }

    /// Takes out each filed one that now stands near a view and hands it to `wake`, which may not file
    /// anything. The destroyed are forgotten on the way.
    template <class F>
    void WakeNearTheViews(F wake) {
        for (const Bounds& view : Camera::NearViews()) {
            const Vec2i from = CellsOf(view.Min()), to = CellsOf(view.Max());
            const std::int64_t reach = std::int64_t{to.x - from.x + 1} * (to.y - from.y + 1);
            if (reach > static_cast<std::int64_t>(_cells.size())) {
                // A view wider than what is filed: look at every cell that holds anything.
                for (auto cell = _cells.begin(); cell != _cells.end();) cell = WakeIn(cell, wake);
                continue;
            }
            for (int x = from.x; x <= to.x; ++x)
                for (int y = from.y; y <= to.y; ++y)
                    if (const auto cell = _cells.find(Key({x, y})); cell != _cells.end()) WakeIn(cell, wake);
        }
    }

    bool IsEmpty() const { return _cells.empty(); }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& [key, cell] : _cells) count += cell.size();
        return count;
    }

private:
    /// A cell holds a square of this many units a side, about the size of a phone's view of a stage.
    static constexpr float kCell = 16;
    using Cells = std::unordered_map<std::int64_t, std::vector<Ref<T>>>;

    static int CellIndex(float at) {
        return std::isfinite(at) ? static_cast<int>(std::clamp(std::floor(at / kCell), -1e9f, 1e9f)) : 0;
    }
    static Vec2i CellsOf(Vec3 point) { return {CellIndex(point.x), CellIndex(point.y)}; }
    static std::int64_t Key(Vec2i cell) {
        return static_cast<std::int64_t>(cell.x) << 32 | static_cast<std::uint32_t>(cell.y);
    }
    static std::int64_t CellOf(Vec3 point) { return Key(CellsOf(point)); }

    static void RemoveAt(std::vector<Ref<T>>& cell, int slot) {
        if (slot != static_cast<int>(cell.size()) - 1) {
            cell[slot] = std::move(cell.back());
            if (T* moved = cell[slot].Get()) moved->farPlace.slot = slot;
        }
        cell.pop_back();
    }

    template <class F>
    typename Cells::iterator WakeIn(typename Cells::iterator found, F& wake) {
        std::vector<Ref<T>>& cell = found->second;
        // From the back, so that what fills a slot that is left has been looked at.
        for (int i = static_cast<int>(cell.size()) - 1; i >= 0; --i) {
            T* waiter = cell[i].Get();
            if (waiter && !Camera::IsNearAView(waiter->Owner()->Position())) continue;
            if (waiter) waiter->farPlace.slot = -1;
            RemoveAt(cell, i);
            if (waiter) wake(*waiter);
        }
        return cell.empty() ? _cells.erase(found) : std::next(found);
    }

    Cells _cells;
};

} // namespace engine
