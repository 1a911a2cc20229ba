/*
 * Follows rewarded videos, interstitials and banners from the request to the callbacks, with the
 * sandbox ad service told through the settings whether to succeed, fail or have nothing. Callbacks
 * append words to a string, so one comparison checks which of them ran, how often and in what
 * order. Views are counted within a rig, so the numbers in the expected strings depend on what ran
 * before on the same rig.
 */
#include "ads/ads_rig.h"
#include "engine/time.h"

namespace ads {
namespace {

using playtest::OnScreen;

int Views() { return Ads().GetAdsDataByName("Ad_Gem").adsCount; }

// Writes each step to `steps`, the grant with the number of views counted by then.
RewardedVideo Noting(std::string& steps) {
  // The callbacks hold `steps` by reference, so it must outlive the video. A first video gives
  // "grant1" if its view is counted before the grant and "grant0" if after.
  return {.placement = "Ad_Gem",
          .onEarned = [&] { steps += "earned "; },
          .grant = [&] { steps += fmt::format("grant{} ", Views()); },
          .onGranted = [&] { steps += "granted "; },
          .onSkipped = [&] { steps += "skipped "; }};
}

TEST(RewardedVideos, GrantExactlyOnceWhateverBecomesOfTheWidget) {
  // The rig is shared, so the view count runs on from 1 to 3. A hidden widget still gets its
  // callbacks; a destroyed one gets the grant alone.
  const std::pair<void (*)(engine::Object&), std::string> cases[] = {
      {[](engine::Object&) {}, "earned grant1 granted "},
      {[](engine::Object& widget) { widget.SetActive(false); }, "earned grant2 granted "},
      {[](engine::Object& widget) { widget.Destroy(); }, "grant3 "},
  };
  test::AdsRig rig;
  for (const auto& [meanwhile, expected] : cases) {
    std::string steps;
    engine::Component& widget = rig.NewWidget();
    ShowRewardedVideo(widget, Noting(steps));
    // A repeated request while the first is running must add nothing: six calls in all, but three
    // grants and three of each event.
    ShowRewardedVideo(widget, Noting(steps));
    meanwhile(widget.Owner());
    rig.Wait(2.9);
    EXPECT_EQ(steps, "");
    rig.Wait(5);
    EXPECT_EQ(steps, expected);
  }
  for (const char* event : {"af_rewarded_ad_eligible", "af_rewarded_ad_displayed", "rewardedVideo", "ads_viewed"})
    EXPECT_EQ(rig.Events(event), 3) << event;
  EXPECT_EQ(rig.Events(R"("ad_impression","params":{"ad_platform":"sandbox","ad_source":"sandbox",)"
                       R"("ad_unit_name":"rewardedVideo","ad_format":"personalised","currency":"USD","value":0.0})"),
            3);
}

TEST(RewardedVideos, WaitInGameTimeAndCannotBeRestartedMeanwhile) {
  test::AdsRig rig;
  std::string steps;
  ShowRewardedVideo(rig.NewWidget(), Noting(steps));
  // With game time stopped the video still ends and is earned, but the grant waits. A new request
  // in that state must not open another video.
  engine::Time().SetScale(0);
  rig.Wait(4);
  EXPECT_EQ(steps, "earned ");
  ShowRewardedVideo(rig.NewWidget(), Noting(steps));
  EXPECT_FALSE(OnScreen("RewardedVideoAd"));
  engine::Time().SetScale(1);
  rig.Wait(0.2);
  EXPECT_EQ(steps, "earned grant1 granted ");
}

TEST(RewardedVideos, AreCountedAfterTheGrantOrNeverWhenAskedTo) {
  test::AdsRig rig;
  std::string steps;
  // The order matters: kNever leaves the count at 0, so the second video also reads "grant0". The
  // other way round, the second would read "grant1".
  for (const auto record : {RewardedVideo::Record::kNever, RewardedVideo::Record::kAfterGrant}) {
    RewardedVideo video = Noting(steps);
    video.record = record;
    video.delay = RewardedVideo::Delay::kNone;
    ShowRewardedVideo(rig.NewWidget(), video);
    rig.WaitUntil([] { return !OnScreen("RewardedVideoAd"); }, "the video's end");
  }
  EXPECT_EQ(steps, "earned grant0 granted earned grant0 granted ");
  EXPECT_EQ(Views(), 1);
}

TEST(RewardedVideos, ClosedEarlyGrantNothingEvenAfterOneThatPaid) {
  test::AdsRig rig;
  // Plays to its end first, so that a leftover "earned" state would wrongly pay for the next
  // video, which is closed after two seconds.
  ShowRewardedVideo(rig.NewWidget(), {});
  rig.Wait(4);
  std::string steps;
  ShowRewardedVideo(rig.NewWidget(), Noting(steps));
  rig.Play("wait 2\ntap CloseAd\nwait 3\nexpect-no RewardedVideoAd");
  EXPECT_EQ(steps, "skipped ");
  EXPECT_TRUE(CanOfferVideo("Ad_Gem"));
}

TEST(RewardedVideos, ThatAreMissingOrFailCallNothing) {
  for (const std::string outcome : {"noFill", "stall", "showFails"}) {
    test::AdsRig rig(R"({"sandbox": {"ads": {"rewardedVideo": ")" + outcome + R"("}}})");
    // A video that fails only when shown has been loaded, so it can still be offered.
    EXPECT_EQ(CanOfferVideo("Ad_Gem"), outcome == "showFails");
    std::string steps;
    ShowRewardedVideo(rig.NewWidget(), Noting(steps));
    rig.Play("wait 0.1\nexpect-no RewardedVideoAd\nwait 4");
    EXPECT_EQ(steps, "") << outcome;
  }
}

TEST(Interstitials, AlwaysLetTheGameGoOnOnce) {
  const struct {
    std::string outcome;
    // How often the game has gone on right after the call and one second later; after four seconds
    // it must be exactly once. With nothing to show it goes on at once, after a failed showing
    // within a second, and after a success only when the ad has ended.
    int atOnce, soon;
  } cases[] = {{"succeed", 0, 0}, {"showFails", 0, 1}, {"noFill", 1, 1}};
  for (const auto& [outcome, atOnce, soon] : cases) {
    test::AdsRig rig(R"({"sandbox": {"ads": {"interstitial": ")" + outcome + R"("}}})");
    data::Hub().gameData.Level = 30;
    Ads().currentDecorCount = 9;
    rig.Wait(30);
    int wentOn = 0;
    AfterInterstitial(rig.NewWidget(), [&] { ++wentOn; });
    EXPECT_EQ(wentOn, atOnce) << outcome;
    rig.Wait(1);
    EXPECT_EQ(wentOn, soon) << outcome;
    rig.Wait(3);
    EXPECT_EQ(wentOn, 1) << outcome;
  }
}

struct SpareProvider : engine::Component, IAdsInterface {
  bool IsVideoRewardAdsReady() override { return true; }
  void LoadRewardedVideo() override {}
  void ShowVideoAds(Callback earned, Callback closed) override {
    // Reports the reward twice, and all within the call; the expected steps still hold a single
    // grant.
    earned();
    earned();
    closed();
  }
  bool IsInterstitialAdsReady() override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial(Callback) override {}
  void ShowBanner() override { ADD_FAILURE() << "only the first provider shows banners"; }
  void HideBanner() override {}
  bool IsBannerShowwed() override { return false; }
};

TEST(Providers, TheNextOneStepsInForVideosButNotForTheBanner) {
  test::AdsRig rig(R"({"sandbox": {"ads": {"rewardedVideo": "noFill", "banner": "noFill"}}})");
  // The spare is in the tree before the new controller is added, so that the controller can find
  // it.
  Ads().Owner().Child("Spare").Add<SpareProvider>();
  Ads().Owner().Add<AdsController>().LoadAdsData();
  std::string steps;
  ShowRewardedVideo(rig.NewWidget(), Noting(steps));
  data::Hub().gameData.Level = 30;
  Ads().activeBanner = true;
  Ads().ShowBannerAds();
  rig.Wait(1);
  EXPECT_EQ(steps, "earned grant1 granted ");
  EXPECT_FALSE(Ads().IsBannerShowwed());
}

}  // namespace
}  // namespace ads
