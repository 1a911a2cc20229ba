/*
 * Drives the game through scripted taps and a set clock to check planned notices, the rating
 * dialogue and gift codes. The notice tests read the plan back from the JSON in the machine's data
 * store, after the game has planned it at launch or been handed the loading message again. The
 * gift code tests run against a local server whose answers they set, then compare the player's
 * currencies and item queue with what was there before.
 */
#include <nlohmann/json.hpp>

#include "core/message_manager.h"
#include "devserver/dev_server.h"
#include "engine/services.h"
#include "online/gift_code_panel.h"
#include "online/push_notification_controller.h"
#include "online/rating/rate_us_controller.h"
#include "shell/panels/links.h"
#include "support/fit.h"
#include "support/game.h"

namespace online {
namespace {

using data::Hub;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

nlohmann::json Schedule(test::Game& game) {
  game.Frame();
  return nlohmann::json::parse(*game.Machine().data.Read("sandbox/notifications.json"))["scheduled"];
}

// Keeps month, day, hour and minute: the eleven characters after "2026-" give "03-05 20:00".
// Numeric keys put 3 before 12, the order in which the tests list their pairs.
std::map<int, std::string> Deliveries(test::Game& game) {
  const nlohmann::json schedule = Schedule(game);
  std::map<int, std::string> deliveries;
  for (const auto& [id, notice] : schedule.items())
    deliveries[std::stoi(id)] = notice["delivery"].get<std::string>().substr(5, 11);
  return deliveries;
}

test::GameStart InRestaurantAt(const std::string& time) {
  return {.scene = shell::kDecorationScene, .options = {.start = "2026-03-02 " + time}};
}

void ArriveAgain() {
  PushNotificationController::Instance()->Handle(core::Message(core::KeshMessageType::OnLoadingCompleted));
}

TEST(Notices, DailyRemindersKeepThreeHoursAway) {
  {
    test::Game game(InRestaurantAt("06:00:00"));
    game.Wait(7);
    // Ids 3, 7 and 15 fall that many days after 2 March. Id 8 is missing because 08:30 is just two
    // and a half hours away, while 11:55 is far enough off.
    EXPECT_THAT(Deliveries(game), ElementsAre(Pair(3, "03-05 20:00"), Pair(7, "03-09 20:00"), Pair(12, "03-02 11:55"),
                                              Pair(15, "03-17 20:00"), Pair(20, "03-02 20:30")));
    EXPECT_FALSE(game.Logged("No text for the key"));
  }
  test::Game game(InRestaurantAt("21:00:00"));
  game.Wait(7);
  EXPECT_THAT(Deliveries(game),
              testing::IsSupersetOf({Pair(8, "03-03 08:30"), Pair(12, "03-03 11:55"), Pair(20, "03-03 20:30")}));
}

TEST(Notices, AnArrivalPlansEnergyMorningAndRecharge) {
  test::Game game(InRestaurantAt("05:00:00"));
  game.Wait(7);
  const std::string dailyTitle = Schedule(game)["8"]["title"];
  const data::ItemPtr fridge = Hub().gameData.IIDOnBoard.emplace_back(data::NewItem("1_2_4"));
  fridge->DropItemTimeStamp = core::TimerNow();
  Hub().SetEnergy(5);
  engine::Prefs().SetInt("Get_Free", core::DateTime::Now().DayOfYear());
  ArriveAgain();
  // Energy refills by one every two minutes up to 100, so the 95 missing at 05:00 take 190
  // minutes. With 95 in hand, as below, it would take ten, too soon for a notice.
  EXPECT_EQ(Deliveries(game)[1], "03-02 08:10");
  EXPECT_NE(Schedule(game)["8"]["title"], dailyTitle);
  EXPECT_EQ(Schedule(game)["9"]["title"], engine::Translate("name_1_2_4") + " is ready!");
  EXPECT_EQ(Schedule(game)["9"]["channel"], "news_channel2");

  Hub().SetEnergy(95);
  fridge->CurrentItemCandrop = 1;
  ArriveAgain();
  EXPECT_FALSE(Deliveries(game).contains(1)) << "nobody is woken at ten past five";
  EXPECT_FALSE(Deliveries(game).contains(9));
}

TEST(Rating, FiveStarsGoToTheStoreAndFewerToAMail) {
  test::Game game({.scene = shell::kDecorationScene});
  game.Play(R"(await-tap OnClickSettingBtn
               await-tap OnClickRateUs
               await-tap OnClickStar3
               expect-no OnClick5Stars
               tap RateUsPanel/OnClickContinue
               await-tap OnClickSendEmail)");
  EXPECT_EQ(engine::Prefs().GetInt("rating"), 3);
  game.Play("await-tap OnClickRateUs\nawait-tap OnClickStar5\ntap OnClick5Stars\nwait 0.6");
  EXPECT_EQ(engine::Prefs().GetInt("rating"), 5);
  // A bare # would start the link's fragment and cut the mail short there, so each has to arrive
  // as %23.
  EXPECT_THAT(game.Machine().links.opened,
              ElementsAre(testing::AllOf(StartsWith("mailto:"), HasSubstr("%23%23%23Type:1&body=Hello"),
                                         testing::Not(HasSubstr("#"))),
                          shell::kStorePage));
  RateUsController::Spawn(engine::Scenes().Active(), false);
  EXPECT_FALSE(engine::Find<RateUsController>());
  for (const engine::Template* panel : {&kRateUsPanel, &kFeedbackPanel, &kGiftCodePanel}) {
    test::ExpectPopupFits(game, [=]() -> engine::Object& { return engine::Instantiate(*panel); });
  }
}

class GiftCodes : public testing::Test {
 protected:
  GiftCodes() { game.Play("await-tap OnClickSettingBtn\nawait-tap OnClickGiftCode\nawait-tap CodeInput"); }

  // Takes the gift's rows as JSON objects parted by commas, without the enclosing brackets.
  void Serve(const std::string& items) {
    server.Answer("/api/giftcode/check", 200, R"({"code": 0, "result": {"gift": {"Items": [)" + items + "]}}}");
  }

  // Declared before the game, whose settings need its address, and therefore destroyed after it.
  devserver::DevServer server;
  test::Game game{
      {.scene = shell::kDecorationScene, .options = {.settings = R"({"backendUrl": ")" + server.Address() + "\"}"}}};
};

TEST_F(GiftCodes, AGiftIsGrantedAndSavedEvenIfThePanelWasClosed) {
  Serve(R"({"Key": "204_4_2", "Value": "3"}, {"Key": "2_1_1", "Value": "2"})");
  const int gold = Hub().Gold();
  game.Play("type ABC\nwait 1.1\ntap OnClickRedeem");
  // Three letters are too few: the tap sends nothing. The fourth letter brings the button into
  // use.
  EXPECT_TRUE(server.CallsTo("/api/giftcode/check").empty());
  game.Play("tap CodeInput\ntype D\nawait OnClickRedeem");
  engine::Find<GiftCodePanel>()->OnClickRedeem();
  // The panel goes before another frame is played, so granting the gift must not depend on it
  // still being there.
  engine::Find<GiftCodePanel>()->Owner().Destroy();
  game.Await("RewardPanel/OnClickClose");
  // Three 204_4_2 bring nine gold, three apiece with an event for each, while the two 2_1_1 go to
  // the queue.
  EXPECT_EQ(Hub().Gold(), gold + 9);
  EXPECT_EQ(game.Saved().ListItemInQueue.size(), 2);
  EXPECT_EQ(game.Events("earn_virtual_currency").size(), 3);
}

TEST_F(GiftCodes, ARefusalOrABadGiftChangesNothing) {
  const std::string before = data::ToJson(Hub().gameData.collectibles);
  game.Play("type NOPE\nawait-tap OnClickRedeem\nawait FailState");
  EXPECT_NE(playtest::TextOf("FailState"), "Server error!");
  for (const char* bad :
       {R"({"Key": "9999_1_1", "Value": "1"})", R"({"Key": "Gem", "Value": "0"})", R"({"Key": "Gem", "Value": "-1"})",
        R"({"Key": "2_1_1", "Value": "600"}, {"Key": "2_1_1", "Value": "600"})"}) {
    // The valid coins come first, so a gift granted row by row would already have paid five of
    // them when the bad row is met.
    Serve(std::string(R"({"Key": "Coin", "Value": "5"}, )") + bad);
    game.Play("await-tap OnClickRedeem\nawait FailState\nexpect-text FailState Server error!");
  }
  EXPECT_EQ(data::ToJson(Hub().gameData.collectibles), before);
  EXPECT_EQ(Hub().CountItemInQueue(), 0);
}

}  // namespace
}  // namespace online
