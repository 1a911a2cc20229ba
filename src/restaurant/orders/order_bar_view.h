// How the order bar looks: customers who stand behind their trays on the counter.
#pragma once

#include "engine/scene/object.h"

namespace shell {
class DisplayItem;
}

namespace restaurant {

class NewTaskUIController;
class NewTaskUIItemController;

// Fills `bar`, along whose bottom edge the trays stand. It is empty until the controller's SetUpData.
NewTaskUIController& BuildOrderBar(engine::Object& bar);

extern const engine::Template kOrderCard;
extern const engine::Template kDailyOrderCard;

// How far below its place on the card a customer's feet are.
inline constexpr float kCustomerDrop = 251, kDailyCustomerDrop = 180;

// A card grows to fit its order. Each adds a widget to the card's list and answers it.
shell::DisplayItem& AddConditionWidget(NewTaskUIItemController& card);
shell::DisplayItem& AddRewardWidget(NewTaskUIItemController& card);

}  // namespace restaurant
