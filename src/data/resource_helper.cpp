/*
 * Answers the scene's views from the lists its builder filled, and keeps the state of one task as
 * found at registration.
 */
#include "data/resource_helper.h"

#include "core/lists.h"
#include "data/data_controller.h"

namespace data {
namespace {

ResourceHelper::Figure Wrapped(const std::vector<ResourceHelper::Figure>& figures, int index) {
  // The cast turns a negative number into a large positive one, so the remainder stays in range.
  // With three figures, 7 picks position 1.
  return figures.empty() ? nullptr : figures[static_cast<size_t>(index) % figures.size()];
}

}  // namespace

void ResourceHelper::OnRegistration() { IsDoneTask0_1_12 = Hub().IsDoneTask("0_1_12"); }

bool ResourceHelper::CanEffectItemHightLightBlue(std::string_view ID) const {
  return core::Contains(EffectItemHightLightBlue, ID);
}

ResourceHelper::Figure ResourceHelper::GetSkeletonDataAssetCustomer(int ID) const { return Wrapped(SDACustomer, ID); }

ResourceHelper::Figure ResourceHelper::GetSkeletonDataAssetCustomerDaily(int ID) const {
  return Wrapped(SDACustomerDaily, ID);
}

}  // namespace data
