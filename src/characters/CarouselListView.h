#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Listeners.h"

// A list shown on a carousel. The list view makes one cell from its template for each item and hands each cell its
// item and its place along the view; the scroller moves through the items.

// Moves through the items of the carousel on its object. Positions are in items: 2.5 lies halfway between the third
// and the fourth.
class CarouselScroller : public engine::Component {
public:
    // Called with the position in every frame in which it moved.
    engine::Listeners<float> onValueChanged;
    // Called with the item a swipe or a move settled on, when that is another than before.
    engine::Listeners<int> onSelectionChanged;

    float position() const { return _carousel ? _carousel->position() : 0; }
    bool loop() const { return _carousel && _carousel->loop; }

    // Moves to an item over `duration` seconds along the cubic ease-out, or at once for 0, then runs `onComplete`.
    void ScrollTo(int index, float duration, std::function<void()> onComplete = {}) {
        if (!_carousel) return;
        _carousel->scrollTo(index, duration, std::move(onComplete));
        onValueChanged.invoke(_carousel->position());
    }

protected:
    void Awake() override {
        _carousel = object().get<engine::Carousel>();
        if (!_carousel) {
            engine::engineError("{}: a scroller wants a carousel on its object", object().name());
            return;
        }
        _carousel->onScrolled.add([this](float at) { onValueChanged.invoke(at); });
        _carousel->onIndexChanged.add([this](int index) { onSelectionChanged.invoke(index); });
    }

private:
    engine::Ref<engine::Carousel> _carousel;
};

// One cell of a list view: it shows the item it is handed, and looks the way its place along the view asks, from 0
// at one end through 0.5 in the middle to 1 at the other.
template <typename TItemData, typename TContext>
class CarouselCell : public engine::Component {
public:
    int Index = -1;
    TContext* Context = nullptr;

    virtual void UpdateContent(TItemData itemData) = 0;
    virtual void UpdatePosition(float position) = 0;
};

template <typename TItemData, typename TContext>
class CarouselListView : public engine::Component {
public:
    using Cell = CarouselCell<TItemData, TContext>;

    TContext Context;
    // The part of the view between the places of neighbouring items.
    float cellInterval = 0.5f;

    const std::vector<TItemData>& ItemsSource() const { return _items; }

protected:
    virtual const engine::Template& CellPrefab() const = 0;
    // Where the cells go: the object of the carousel that pages through them.
    virtual engine::Object& CellContainer() = 0;
    // Runs before the first frame; a derived view connects its scroller here.
    virtual void Initialize() {}
    // Whether the view goes round from the last item to the first.
    virtual bool Loops() const { return false; }

    void Awake() override { Initialize(); }

    // Takes a new list: as many cells as items, each shown its item.
    void UpdateContents(std::vector<TItemData> items) {
        _items = std::move(items);
        while (_cells.size() > _items.size()) {
            if (auto* cell = _cells.back().get()) cell->object().destroy();
            _cells.pop_back();
        }
        while (_cells.size() < _items.size()) {
            const engine::Template& prefab = CellPrefab();
            if (!prefab) {
                engine::engineError("{}: the list view has no cell template", object().name());
                return;
            }
            engine::Object& made = engine::instantiate(prefab, CellContainer());
            auto* cell = made.getInChildren<Cell>(true);
            if (!cell) {
                engine::engineError("{}: the cell template holds no cell", object().name());
                made.destroy();
                return;
            }
            cell->Index = static_cast<int>(_cells.size());
            cell->Context = &Context;
            _cells.emplace_back(cell);
        }
        Refresh();
    }

    // Hands every cell its item again, after a change that the cells show.
    void Refresh() {
        for (std::size_t i = 0; i < _cells.size() && i < _items.size(); ++i)
            if (auto* cell = _cells[i].get()) cell->UpdateContent(_items[i]);
    }

    // Gives every cell its place for the scroll position, in items.
    void UpdatePosition(float position) {
        const auto count = static_cast<float>(_items.size());
        for (std::size_t i = 0; i < _cells.size(); ++i) {
            auto* cell = _cells[i].get();
            if (!cell) continue;
            float distance = static_cast<float>(i) - position;
            if (Loops() && count > 0) distance -= count * std::round(distance / count);
            float place = 0.5f + distance * cellInterval;
            cell->UpdatePosition(place < 0 ? 0.f : place > 1 ? 1.f : place);
        }
    }

private:
    std::vector<TItemData> _items;
    std::vector<engine::Ref<Cell>> _cells;
};
