// The draw of the six items that the shop offers. It is kept in the preferences and in the hub's activeFreebiesItems,
// where a slot that nothing could fill has a row without an id.
#pragma once

#include <vector>

namespace shop {

// Draws anew on the first call of a day and on the first after noon; otherwise restores the stored draw.
void SetUpItemFreebies();
// Makes the next set-up draw anew.
void DiscardItemFreebies();

bool IsActiveTypeItemsContainsType_ID(const std::vector<int>& list, int type);

}  // namespace shop
