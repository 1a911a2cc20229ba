/*
 * These tests drive the ad rules through the global controllers of a sandbox launch: a case sets
 * rules, level, spending or counters, lets time pass, and asks what may be shown. Most share a
 * fixture that has already launched and settled. The banner test builds its own rigs, because its
 * sandbox settings must be in place before the launch. The stream tests need no rig and compare
 * bytes alone.
 */
#include "ads/ads_rig.h"
#include "ads/string_stream.h"

namespace ads {
namespace {

using namespace std::string_literals;

constexpr int kMinute = 60, kHour = 3600;

class AdRules : public testing::Test {
 protected:
  // Gives every class the same placements, and the default interstitial thresholds.
  static void UseRules(const std::vector<AdsSetting>& rules) {
    // Seven copies, one for each class from 0 to 6. The rules are turned into JSON and loaded from
    // it, so a case also covers their reading.
    PlayerClass().playerClassifyData.Load(data::ToJson(
        PlayerClassifyData{.adsSettingsCollection = {7, {rules}}, .adsFullConditions = {7, AdsFullCondition{}}}));
  }

  static void BePlayer(int level, float spent = 0) {
    data::Hub().gameData.Level = level;
    engine::Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, spent);
  }

  // The test library builds a new fixture for each test, so clock, counters and preferences do not
  // carry over from one to the next.
  test::AdsRig rig;
};

TEST_F(AdRules, MoneyDecidesTheClassBeforeLevelAndEveryClassHasEveryPlacement) {
  // The rows sit on both sides of the limits. Levels 14 and 15 part class 1 from 2. Spending 0.98
  // still leaves the class to the level, while 9.98 gives class 4 even at level 1, and one cent
  // more gives class 5.
  const std::tuple<int, float, int> cases[] = {{6, 0.98f, 0},  {7, 0, 1},     {14, 0, 1},    {15, 0, 2},    {21, 0, 3},
                                               {30, 0.99f, 4}, {1, 9.98f, 4}, {1, 9.99f, 5}, {1, 19.99f, 6}};
  for (const auto& [level, spent, playerClass] : cases) {
    BePlayer(level, spent);
    EXPECT_EQ(PlayerClass().GetPlayerClassifyLevel(), playerClass) << level << ' ' << spent;
    for (const char* name :
         {"Ad_Bubble", "Ad_ItemRecharge", "Ad_Luckygift_Bubble", "Ad_Luckygift_Map", "Ad_Relax", "Ad_ShopRefresh",
          "Ad_ShopBox", "Ad_ShopItem", "Ad_EnergyItem", "Ad_Gem", "Ad_EnergyChest", "Ad_EnergyChest_1",
          "Ad_EnergyChest_2_22", "remove_interstitial", "MilestoneX2", "LevelUpx2", ""})
      EXPECT_EQ(Ads().GetAdsSettingByName(name).adsName, name) << playerClass;
  }
}

TEST_F(AdRules, AnIncompleteRemoteTableIsRefused) {
  // This table has a single class without placements, so the quota of 20 expected below cannot
  // come from it: the table in use before must still be there.
  PlayerClass().playerClassifyData.Load(R"({"adsSettingsCollection": [{"adsSettings": []}]})");
  BePlayer(1, 50);
  EXPECT_EQ(Ads().GetAdsSettingByName("Ad_Relax").adsQuota, 20);
}

TEST_F(AdRules, TheCoolDownAndTheQuotaBindUntilTheNextDay) {
  // The same placement is listed twice and the later rule must win. Under the first, with its
  // cool-down of 1 second, the ad would be free again long before the nine minutes below are over.
  UseRules({{"Ad_Gem", 99, 1}, {"Ad_Gem", 3, 600}});
  Ads().OnWatchAdsCompleted("Ad_Gem");
  rig.MoveClock(9 * kMinute);
  EXPECT_FALSE(Ads().CanShowAds("Ad_Gem"));
  EXPECT_NEAR(Ads().GetAdsCooldownSecond("Ad_Gem"), kMinute, 1);
  // Nine minutes and 61 seconds make 601, just past the cool-down of 600.
  rig.MoveClock(kMinute + 1);
  EXPECT_TRUE(Ads().CanShowAds("Ad_Gem"));
  EXPECT_EQ(Ads().GetAdsCooldownSecond("Ad_Gem"), 0);

  Ads().OnWatchAdsCompleted("Ad_Gem");
  rig.MoveClock(13 * kHour + 48 * kMinute);  // 23:58
  // The third view uses up the quota of 3.
  Ads().OnWatchAdsCompleted("Ad_Gem");
  EXPECT_FALSE(Ads().CanShowAdsWithQuota("Ad_Gem"));
  // Now it is past midnight, so the quota is fresh, but only 180 of the 600 seconds have gone by.
  // The new day does not lift the cool-down.
  rig.MoveClock(3 * kMinute);
  EXPECT_TRUE(Ads().CanShowAdsWithQuota("Ad_Gem"));
  EXPECT_FALSE(Ads().CanShowAds("Ad_Gem"));

  Ads().ResetAdsCoolDown("Ad_Gem");
  // The reset is not felt at once; the cool-down is gone only after the wait below.
  EXPECT_TRUE(Ads().HasCooldown("Ad_Gem"));
  rig.Wait(1);
  EXPECT_TRUE(Ads().CanShowAds("Ad_Gem"));
  EXPECT_EQ(rig.Events("ads_viewed"), 3);
}

TEST_F(AdRules, AnOldCountIsForgottenAndAnUnknownPlacementIsNeverCounted) {
  Ads().OnWatchAdsCompleted("Ad_Gem");
  // The jump crosses midnight, which drops the count of 1 to 0.
  rig.MoveClock(19 * kHour);
  EXPECT_FALSE(Ads().HasCooldown("Ad_Gem"));
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Gem").adsCount, 0);

  Ads().OnWatchAdsCompleted("Ad_Unknown");
  EXPECT_TRUE(Ads().CanShowAds("Ad_Unknown"));
}

TEST_F(AdRules, CountersSurviveAKillAndMergeOnlyWithALongerListOfRules) {
  Ads().OnWatchAdsCompleted("Ad_Gem");
  rig.Kill();
  // The relaunched game needs time to load the counters from the file before they are asked for.
  rig.Settle();
  EXPECT_EQ(Ads().GetAdsDataByName("Ad_Gem").adsCount, 1);

  // Stores two counters, loads them under the given rules and joins what three names answer into
  // one string, so that a single comparison shows which counters were kept, added or dropped.
  const auto load = [this](const std::vector<AdsSetting>& rules) {
    rig.Machine().data.Write(kAdsDataFile,
                             WriteStringStream(data::ToJson(AdsDataCollection{{{"Old", 1}, {"Kept", 2}}})));
    UseRules(rules);
    Ads().LoadAdsData();
    std::string counters;
    for (const char* name : {"Old", "Kept", "New"}) {
      const AdsData& counter = Ads().GetAdsDataByName(name);
      counters += fmt::format("{}={} ", counter.adsName, counter.adsCount);
    }
    return counters;
  };
  // Two rules are no more than the two stored counters, so the file is taken as it is and New gets
  // the record named default.
  EXPECT_EQ(load({{"New"}, {"Kept"}}), "Old=1 Kept=2 default=0 ");
  // Three rules outnumber the two counters, so the list is rebuilt from the rules: Kept brings its
  // 2 along, New starts at 0 and Old is gone.
  EXPECT_EQ(load({{"New"}, {"Kept"}, {"Other"}}), "default=0 Kept=2 New=0 ");
}

TEST_F(AdRules, ADamagedCounterFileIsReplaced) {
  // The first damage is no string stream at all. The second is a good stream whose JSON has a
  // number where the list belongs.
  for (const std::string& damage : {"junk"s, WriteStringStream("{\"adsCollection\": 3}")}) {
    // Makes the count in memory differ from 0, so that the 0 below proves it was replaced.
    Ads().OnWatchAdsCompleted("Ad_Gem");
    rig.Machine().data.Write(kAdsDataFile, damage);
    Ads().LoadAdsData();
    EXPECT_EQ(Ads().GetAdsDataByName("Ad_Gem").adsCount, 0);
    EXPECT_THAT(ReadStringStream(*rig.Machine().data.Read(kAdsDataFile)), testing::HasSubstr("Ad_Gem"));
  }
}

TEST_F(AdRules, AnInterstitialNeedsProgressTimeAndANonPayer) {
  UseRules({});
  BePlayer(7);
  rig.Wait(30);
  Ads().currentDecorCount = 1;
  EXPECT_FALSE(Ads().IsInterstitialReady());
  Ads().currentDecorCount = 2;
  Ads().currentToMapCount = 5;
  // The counters suffice from here on, so each refusal is due to the player: one level too low, or
  // 0.99 spent.
  for (const auto& [level, spent] : {std::pair{6, 0.f}, {7, 0.99f}}) {
    BePlayer(level, spent);
    EXPECT_FALSE(Ads().IsInterstitialReady()) << level;
  }
  BePlayer(7);
  ASSERT_TRUE(Ads().IsInterstitialReady());

  Ads().ShowInterstitial({});
  EXPECT_EQ(Ads().currentDecorCount, 0);
  // Showing the ad uses up only the decor count; the map count stays.
  EXPECT_EQ(Ads().currentToMapCount, 5);
  Ads().currentDecorCount = 2;
  // The decor count is high enough again, so only the time since the last interstitial can refuse
  // this one. The 31 seconds are too few, and with six minutes more they are enough.
  rig.Wait(31);
  EXPECT_FALSE(Ads().IsInterstitialReady());
  rig.MoveClock(6 * kMinute);
  EXPECT_TRUE(Ads().IsInterstitialReady());

  // Starts the ad-free spell at the last interstitial. About six and a half minutes of it have
  // passed here, and after 25 more it is over.
  engine::Prefs().SetFloat(REMOVE_ADS_TIMESTAMP, Ads().interstitialTimeStamp);
  EXPECT_FALSE(Ads().IsInterstitialReady());
  rig.MoveClock(25 * kMinute);
  EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(AdRules, TheBannerShowsOnlyWhereAndForWhomItIsDue) {
  EXPECT_FALSE(playtest::OnScreen("BannerAd"));
  // Shown and hidden rows take turns at first, so ShowBannerAds must also take down the banner
  // that the row before put up.
  const std::tuple<int, float, bool, bool> cases[] = {
      {10, 0, true, true}, {9, 0, true, false}, {30, 0, true, true}, {30, 0, false, false}, {30, 5, true, false}};
  for (const auto& [level, spent, active, shown] : cases) {
    BePlayer(level, spent);
    Ads().activeBanner = active;
    Ads().ShowBannerAds();
    EXPECT_EQ(playtest::OnScreen("BannerAd"), shown) << level << ' ' << spent << ' ' << active;
    EXPECT_EQ(Ads().IsBannerShowwed(), shown);
  }
}

TEST_F(AdRules, ABannerThatLoadsDuringAnAdFreeSpellStaysHidden) {
  engine::Prefs().SetFloat(REMOVE_ADS_TIMESTAMP, static_cast<float>(core::TimerNow()));
  rig.Restart();
  rig.Settle();
  EXPECT_FALSE(playtest::OnScreen("BannerAd"));
}

// Keeps what the last OnBannerStateChange said, which the menus go by to make room for the banner.
struct BannerListener : engine::Component, core::IMessageHandle {
  void OnAwake() override { core::Subscribe(core::KeshMessageType::OnBannerStateChange, *this); }
  void OnDestroy() override { core::Unsubscribe(core::KeshMessageType::OnBannerStateChange, *this); }
  void Handle(const core::Message& message) override { said = message.Bool(0); }
  // Empty until a message comes, so a missing message fails the comparison even where false is
  // expected.
  std::optional<bool> said;
};

TEST(Banner, AskedForBeforeItHasLoadedItLoadsAndThenStaysOnlyWhereDue) {
  for (const bool due : {true, false}) {
    // The launch's own request finds no banner, so none is loaded when the test asks for one.
    test::AdsRig rig(R"({"sandbox": {"ads": {"banner": "noFill"}}})");
    data::Hub().gameData.Level = 30;
    const BannerListener& listener = rig.NewWidget().Owner().Add<BannerListener>();
    engine::Settings().Overlay(R"({"sandbox": {"ads": {"banner": "succeed"}}})", "the test");
    engine::Find<IronSourceAdsController>()->ShowBanner();
    // Set after the request but before the banner has loaded, so the decision has to be made when
    // it arrives.
    Ads().activeBanner = due;
    rig.Frame();
    EXPECT_FALSE(playtest::OnScreen("BannerAd"));
    EXPECT_FALSE(Ads().IsBannerShowwed());
    rig.Wait(1);
    EXPECT_EQ(playtest::OnScreen("BannerAd"), due) << due;
    EXPECT_EQ(Ads().IsBannerShowwed(), due) << due;
    EXPECT_EQ(listener.said, due) << due;
  }
}

const std::string kStreamStart = "\0\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"s;

TEST(StringStream, KeepsItsByteLayoutAndIgnoresAnOldTail) {
  // A text of 300 characters needs two length bytes, with seven bits in each and the low ones
  // first: 44 + 2 * 128 = 300.
  const std::string text(300, 'x'), bytes = kStreamStart + "\xac\x02" + text + "\x0b";
  EXPECT_EQ(WriteStringStream(text), bytes);
  EXPECT_EQ(ReadStringStream(bytes + "the end of a longer file\x0b"), text);
}

TEST(StringStream, RefusesOtherRecordsAndLengthsBeyondTheFile) {
  const std::string whole = WriteStringStream("text");
  // In turn: a length far beyond the file, a length that does not end, a length of 3 that leaves a
  // letter where the closing byte belongs, and a changed byte in the start.
  std::vector<std::string> damaged{kStreamStart + "\xff\xff\xff\xff\x07text\x0b",
                                   kStreamStart + std::string(12, '\x80'), kStreamStart + "\x03text\x0b",
                                   std::string(whole).replace(17, 1, "\x05")};
  // Adds every shorter beginning of a good stream, the empty one included. The whole stream is
  // left out because it is valid.
  for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));
  for (const std::string& bytes : damaged)
    EXPECT_THROW(ReadStringStream(bytes), std::runtime_error) << testing::PrintToString(bytes);
}

}  // namespace
}  // namespace ads
