/*
 * The launch waits for an answer about consent, and these tests choose that answer through the
 * sandbox settings or by tapping the form. They then check that the launch goes on, what is
 * remembered and how the ads were started. The last test leaves the launch aside and judges the
 * separate pop-up by the clock's time zone and the stored answer.
 */
#include "ads/ads_controller.h"
#include "ads/consent/gdpr_controller.h"
#include "ads/consent/gdpr_popup.h"
#include "shell/scenes/scene_controller.h"
#include "support/rig.h"

namespace ads {
namespace {

std::string Outcome(const std::string& outcome) {
  return R"({"sandbox": {"consent": {"outcome": ")" + outcome + R"("}}})";
}

bool Settled() { return shell::SceneController::Instance()->IsGDPRLoaded(); }

TEST(Consent, EveryOutcomeLetsTheLaunchGoOnAndStartsTheAdsOnce) {
  const struct {
    std::string outcome;
    bool online, remembered;
    std::string logged;
  } cases[] = {{"notRequired", true, true, "Consent can request ads"},
               {"refused", true, false, ""},
               {"updateFails", true, false, "Consent error update info: "},
               {"formFails", true, false, "Consent error load and show: "},
               {"form", false, false, ""}};
  for (const auto& [outcome, online, remembered, logged] : cases) {
    SCOPED_TRACE(outcome);
    test::Rig rig({.settings = Outcome(outcome)});
    // Set before the first wait, so that the offline case is offline when consent is asked for. It
    // goes on without the form and remembers nothing.
    rig.Machine().device.online = online;
    rig.Wait(0.2);
    EXPECT_TRUE(Settled());
    EXPECT_EQ(GDPRController::IsSetConsented(), remembered);
    EXPECT_TRUE(rig.Logged(logged));
    rig.Wait(6);
    EXPECT_TRUE(Ads().IsRewardVideoAdsReady());
    EXPECT_TRUE(rig.Machine().data.Exists(kAdsDataFile));
    // Counted after the long wait, so that a second, later start would show.
    EXPECT_EQ(std::ranges::count(rig.LogLines(), "Ad consent: true"), 1);
  }
}

TEST(Consent, TheFormHoldsTheLaunchAndReturnsUntilThePlayerAgrees) {
  test::Rig rig({.settings = Outcome("form")});
  // Forty seconds without an answer must not let the launch slip past the form.
  rig.Play("wait 40\nexpect ConsentForm\nexpect-tidy");
  EXPECT_EQ(shell::SceneController::Instance()->currentScene.name, "");

  rig.Play("tap ConsentRefuse\nwait 1");
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(rig.Logged("Ad consent: false"));

  rig.Play("restart\nawait-tap ConsentAgree\nwait 1");
  EXPECT_TRUE(rig.Logged("Ad consent: true"));

  rig.Play("restart\nwait 0.1\nexpect-no ConsentForm");
  EXPECT_TRUE(Settled());
}

TEST(Consent, ThePopUpIsForEuropeanTimeZonesThatHaveNotAnswered) {
  test::EmptyRig rig;
  // The last row leaves the clock in a European zone, so that below only the answer can keep the
  // pop-up away.
  for (const auto& [hours, european] : {std::pair{-1, false}, {0, true}, {7, false}, {3, true}}) {
    rig.Machine().clock.utcOffset = hours * 3600;
    EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(), european) << hours;
    EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), !european) << hours;
  }
  for (const auto& [button, allowed] : {std::pair{"OnClickDeny", false}, {"OnClickAgree", true}}) {
    // Created directly, without asking whether it is due, so the second round can replace the
    // refusal of the first.
    engine::Instantiate(GDPRPopupTemplate());
    rig.Play(fmt::format("await-tap OnclickPrivacy\nexpect-tidy\ntap {}\nwait 0.6\nexpect-no GDPRPopup", button));
    EXPECT_FALSE(GDPRPopup::CanDisplayGDPRPopup());
    EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), allowed);
  }
  EXPECT_THAT(rig.Machine().links.opened.at(0), testing::EndsWith("/privacy.htm"));
}

}  // namespace
}  // namespace ads
