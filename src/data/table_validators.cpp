/*
 * Checks that ids in the built-in item and order tables name existing items, and logs what is
 * wrong. When the item validator starts, it gathers the item ids into a set, runs a Review over
 * each row, then passes the same set to CheckValidTask for the main and daily orders. A Review
 * remembers whether it has logged a fault, and Conclude prints the pass line only if it has not.
 */
#include "data/table_validators.h"

#include "data/records/item_rows.h"
#include "data/table.h"
#include "engine/services.h"

namespace data {
namespace {

// An order as it is written. The game's own record cannot tell a missing list from an empty one.
struct WrittenTask {
  std::string TaskID;
  std::optional<KeyValues> CompleteCondition, Rewards;
  JSON_FIELDS(TaskID, CompleteCondition, Rewards)
};

struct WrittenDailyTask {
  WrittenTask GameTask;
  JSON_FIELDS(GameTask)
};

// The findings about one table.
class Review {
 public:
  explicit Review(const std::set<std::string>& itemIds) : itemIds_(itemIds) {}

  void CheckItem(const ItemDataBase& item) {
    if (item.Merges()) CheckId("MergeID ", item.MergeID);
    CheckDrops(item.ID, "DropItem", item.DropItem, "DropItemPoint", item.DropItemPoint);
    CheckDrops(item.ID, "SubTypeDrop", item.SubTypeDrop, "SubTypeDropPoint", item.SubTypeDropPoint);
    // An empty id and kRemoveItemId are both accepted here without being looked up among the
    // items.
    if (!item.DropItemLastID.empty() && item.DropItemLastID != kRemoveItemId) {
      CheckId("DropItemLastID ", item.DropItemLastID);
    }
    // The weights are the values in DropItem and must add up to exactly kTotalDropWeight. An item
    // that drops nothing is exempt, since its sum is 0.
    int64_t total = 0;
    for (const KeyValue& drop : item.DropItem) total += drop.GetValueToInt();
    if (!item.DropItem.empty() && total != kTotalDropWeight)
      Fault(fmt::format("Invalid {} DropItemPoint Total", item.ID));
  }

  // `kind` is "" for a main task and "DailyTask " for a daily order.
  void CheckTask(const WrittenTask& task, std::string_view kind) {
    if (!task.CompleteCondition) Fault(fmt::format("Error {}CompleteCondition NULL {}", kind, task.TaskID));
    // A missing list was reported above and is walked as an empty one; a list written as empty
    // passes in silence.
    for (const KeyValue& need : task.CompleteCondition.value_or(KeyValues())) {
      CheckId(fmt::format("CheckValidTask {}CompleteCondition ItemID", kind), need.Key);
    }
    if (!task.Rewards) Fault(fmt::format("Error {}Reward NULL {}", kind, task.TaskID));
    for (const KeyValue& reward : task.Rewards.value_or(KeyValues())) {
      // Currency keys are not looked up, so a reward may name one that has no row in the item
      // table.
      if (!IsCurrencyKey(reward.Key)) CheckId(fmt::format("CheckValidTask {}Reward ItemID", kind), reward.Key);
    }
  }

  void Conclude(std::string_view passLine) const {
    if (clean_) engine::LogInfo("{}", passLine);
  }

 private:
  void CheckDrops(const std::string& id, const std::string& dropsName, const KeyValues& drops,
                  const std::string& countersName, const KeyValues& counters) {
    for (const KeyValue& drop : drops) CheckId(dropsName + " ", drop.Key);
    for (const KeyValue& counter : counters) CheckId(countersName + " ", counter.Key);
    // With no counters at all, one line covers the item; going on would log another for every
    // drop.
    if (!drops.empty() && counters.empty()) return Fault(fmt::format("Invalid NO {} ItemID {}", countersName, id));
    for (const KeyValue& drop : drops) {
      if (!FindKey(counters, drop.Key))
        Fault(fmt::format("Invalid {} {} NOT CONTAIN ItemID {}", id, countersName, drop.Key));
    }
  }

  void CheckId(std::string_view note, const std::string& id) {
    if (!itemIds_.contains(id)) Fault(fmt::format("{}Invalid ItemID {}", note, id));
  }

  void Fault(const std::string& line) {
    clean_ = false;
    engine::LogError("{}", line);
  }

  // Held by reference, so the set has to outlive the Review.
  const std::set<std::string>& itemIds_;
  bool clean_ = true;
};

template <class Row>
std::vector<Row> BuiltInRows(std::string_view key) {
  return FromJson<std::vector<Row>>(BuiltInTableText(key));
}

}  // namespace

void CheckValidItemdatabase::OnStart() {
  const auto items = BuiltInRows<ItemDataBase>("Item_Data");
  std::set<std::string> ids;
  // All ids are gathered before the first check, because a row may name an item that comes later
  // in the table.
  for (const ItemDataBase& item : items) ids.insert(item.ID);

  Review review(ids);
  for (const ItemDataBase& item : items) review.CheckItem(item);
  review.Conclude("Passs Check ItemDataBase");
  CheckValidTask::Instance()->Check(ids);
}

void CheckValidTask::Check(const std::set<std::string>& itemIds) {
  Review main(itemIds);
  for (const WrittenTask& task : BuiltInRows<WrittenTask>("task_data")) main.CheckTask(task, "");
  main.Conclude("Pass CheckValidTask ");

  // A fresh Review, so that faults in the main orders do not hold back the daily pass line.
  Review daily(itemIds);
  for (const auto& order : BuiltInRows<WrittenDailyTask>("DailyTask")) daily.CheckTask(order.GameTask, "DailyTask ");
  daily.Conclude("Pass CheckValidTask DailyTask");
}

}  // namespace data
