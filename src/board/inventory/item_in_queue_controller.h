// The widget beside the board that shows the first reward waiting for this layout, and how many wait in all.
// A tap puts the item on the board; the widget then goes, and the board makes one for the next.
#pragma once

#include "data/records/ingame_item_data.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace board {

// In order of arrival. A record that the tables do not know is logged and passed over.
data::ItemList QueuedForThisBoard();

class ItemInQueueController : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Object> notification, goHand;
  engine::Ref<engine::Label> txtNumber;

  void SetUpData(data::ItemPtr item);
  void UpDateNumber();
  void OnClick();
  void SetHandTutOff() { goHand->SetActive(false); }

 private:
  void OnStart() override { Run(BeckonBeginners()); }
  void OnUpdate() override;
  engine::Sequence BeckonBeginners();

  data::ItemPtr iid;
};

}  // namespace board
