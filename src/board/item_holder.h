// One cell of the board. It knows the view that stands in it, and while an item is dragged it offers itself as the
// place to drop it. A lifted item keeps its cell until it is put down.
#pragma once

#include "data/records/ingame_item_data.h"
#include "engine/input/pointer.h"

namespace board {

struct IItem;

struct IHolder {
  virtual ~IHolder() = default;

  virtual data::Point GetPoint() const = 0;
  virtual bool IsEmptyHolder() = 0;
  // Null for an empty cell.
  virtual data::ItemPtr GetChildIngameItemData() const = 0;
  virtual void SetIItem(engine::Ref<IItem> item) = 0;
  virtual engine::Object& GetTransform() const = 0;
  virtual engine::Ref<IItem> GetIItem() const = 0;
  // On the screen.
  virtual engine::Vec2 GetPosition() const = 0;
};

class ItemHolder : public engine::Component, public IHolder, public engine::HoverHandler, public engine::DropHandler {
 public:
  data::Point GetPoint() const override { return Point; }
  bool IsEmptyHolder() override;
  data::ItemPtr GetChildIngameItemData() const override;
  void SetIItem(engine::Ref<IItem> item) override { ItemController = std::move(item); }
  engine::Object& GetTransform() const override { return Owner(); }
  engine::Ref<IItem> GetIItem() const override { return ItemController; }
  engine::Vec2 GetPosition() const override { return Owner().ScreenPosition(); }

  void SetItemController(IItem& item) { SetIItem(item); }
  // Whoever lifts a cell gives it a canvas of its own, so these two have nothing to do.
  void ChangeCanvasOrder(int /*order*/) {}
  void ResetCanvasOrder() {}

 private:
  void OnAwake() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnDrop(const engine::PointerEvent& event) override;

  // Becomes the target if it can make room. Answers whether the occupant would merge with the dragged item.
  bool OfferTo(IItem& dragged);
  bool MergesWith(const IItem& dragged) const;

  data::Point Point;
  engine::Ref<IItem> ItemController;
};

}  // namespace board
