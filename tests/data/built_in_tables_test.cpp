/*
 * Checks the tables that come with the game: as they are, with faults planted for the validators,
 * and broken so that the launch must stop. TableRig restarts the engine on a copy of the tables,
 * Replace overwrites one of them there, and Validate runs both validators for a frame. Their
 * findings are read from the log.
 */
#include "app/launch.h"
#include "data/data_controller.h"
#include "data/table_validators.h"
#include "support/rig.h"

namespace data {
namespace {

// The engine on a copy of the built-in tables, which a test may spoil.
struct TableRig : test::EmptyRig {
  TableRig() {
    std::filesystem::copy(Machine().assets->PathOf("tables"), copy.Path() / "tables");
    // The copy must be complete by now, because from this restart on the engine reads its tables
    // there.
    Restart([this] { Machine().assets = platform::desktop::OpenFolder(copy.Path()); });
  }

  void Replace(std::string_view key, std::string_view text) {
    Machine().assets->Write(fmt::format("tables/{}.json", key), text);
  }

  void Validate() {
    Stage().Add<CheckValidTask>();
    Stage().Add<CheckValidItemdatabase>();
    Frame();
  }

  playtest::ScratchFolder copy;
};

TEST(BuiltInTables, PassTheValidators) {
  TableRig rig;
  rig.Validate();
  EXPECT_THAT(rig.LogLines(), testing::IsSupersetOf({"Passs Check ItemDataBase", "Pass CheckValidTask ",
                                                     "Pass CheckValidTask DailyTask"}));
}

TEST(BuiltInTables, TheValidatorsNameEachFaultAndWithholdTheirPass) {
  TableRig rig;
  // Item a merges into an unknown x, has a counter for an unknown y but none for its own drop a,
  // drops with a total weight of 90 instead of 100, and has a second drop list without counters.
  // The last-drop id draws no line.
  rig.Replace("Item_Data", R"([{"ID": "a", "MergeID": "x", "DropItemLastID": "999_999_999",
    "DropItem": [{"Key": "a", "Value": "90"}], "DropItemPoint": [{"Key": "y", "Value": "1"}],
    "SubTypeDrop": [{"Key": "a", "Value": "100"}]}])");
  // Gem passes although no such item is in the table, while z is reported.
  rig.Replace("task_data", R"([{"TaskID": "t", "Rewards": [{"Key": "Gem"}, {"Key": "z"}]}])");
  rig.Replace("DailyTask", R"([{"GameTask": {"CompleteCondition": [{"Key": "a"}], "Rewards": [{"Key": "Energy"}]}}])");
  // Made just before the validation, so that the exact list below holds no earlier lines.
  const test::LogRecorder log;
  rig.Validate();
  EXPECT_THAT(
      log.LogLines(),
      testing::ElementsAre("MergeID Invalid ItemID x", "DropItemPoint Invalid ItemID y",
                           "Invalid a DropItemPoint NOT CONTAIN ItemID a", "Invalid NO SubTypeDropPoint ItemID a",
                           "Invalid a DropItemPoint Total", "Error CompleteCondition NULL t",
                           "CheckValidTask Reward ItemIDInvalid ItemID z", "Pass CheckValidTask DailyTask"));
}

TEST(BuiltInTables, ABrokenOneEndsTheLaunchBeforeTheSaveIsTouched) {
  // One table is well-formed with a number where a text belongs, the other is cut off; both errors
  // must name the file.
  for (const auto& [key, text] : {std::pair("Item_Data", R"([{"ID": 7}])"), std::pair("Buy_Slot", "[1, 2")}) {
    TableRig rig;
    rig.Replace(key, text);
    EXPECT_THAT(app::Launch,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fmt::format("tables/{}.json", key))));
    rig.Restart();
    EXPECT_FALSE(rig.Machine().data.Exists(kSaveFile));
  }
}

}  // namespace
}  // namespace data
