/*
 * Runs the whole game against a local HTTP server to check how promotional campaigns are fetched,
 * stored, shown and reported. The server's answers are scripted before Launch or Relaunch, because
 * the campaign list is fetched during start-up, and both wait until the downloads are over. Launch
 * builds a new game, while Relaunch restarts the current one to see what was kept. The outcome is
 * then read from the server's call log, the game's log and saved data, and the provider singleton.
 */
#include <httplib.h>

#include <thread>

#include "ads/ad_routines.h"
#include "ads/promotion/zorb_ads.h"
#include "ads/promotion/zorb_ads_controller.h"
#include "devserver/creatives.h"
#include "devserver/dev_server.h"
#include "engine/services.h"
#include "engine/time.h"
#include "platform/desktop/desktop.h"
#include "support/game.h"

namespace ads {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kList[] = "/api/camp/get", kReport[] = "/api/camp/update";

class Promotion : public testing::Test {
 protected:
  // The mediation service has nothing to show, so the campaigns get their turn.
  void Launch(const std::string& address, double timeOut = 30) {
    // Doubled braces are literal braces for fmt; the two single pairs take the address and the
    // timeout.
    const std::string settings = fmt::format(
        R"({{"campaignUrl": "{}", "campaignTimeoutSeconds": {}, "sandbox": {{"ads": {{"rewardedVideo": "noFill", "interstitial": "noFill"}}}}}})",
        address, timeOut);
    // The old game is gone before the arguments for the next one are built, so two games never
    // overlap when a test launches repeatedly.
    game.reset();
    game.emplace(test::GameStart{.level = 7, .scene = shell::kDecorationScene, .options = {.settings = settings}});
    Settle();
  }
  void Relaunch() {
    game->Relaunch();
    Settle();
  }
  void Settle() {
    // The fixed wait comes first because Busy() may still be false right after the start, which
    // would end the polling at once. The extra frame at the end lets the game act on what has just
    // arrived.
    game->Wait(4.1);
    game->WaitUntil([&] { return !game->Machine().web->Busy(); }, "the downloads", 120);
    game->Frame();
  }

  // One campaign whose creatives, each a type and a name, are served from "/files/<type>".
  void Offer(const std::vector<std::pair<std::string, std::string>>& creatives, int version = 1,
             const std::string& target = "market://details?id=other") {
    // The version travels as the campaign's time; raising it is what makes a stored campaign count
    // as new.
    AdsCampaign campaign{.id = "c1", .targetUrl = target, .time = version};
    for (const auto& [type, name] : creatives)
      campaign.arrImages.push_back({type, server.Address() + "/files/" + type, name});
    server.Answer(kList, 200, data::ToJson(AdsCampaignCollection{.result = {{campaign}}}));
  }

  std::vector<std::string> Reports() {
    // Reports may still be on their way, so the downloads are waited for before the server's log
    // is read.
    Settle();
    std::vector<std::string> bodies;
    for (const devserver::Call& call : server.CallsTo(kReport)) bodies.push_back(call.body);
    return bodies;
  }

  static ZorbAdsController& Provider() { return *ZorbAdsController::Instance(); }

  // Declared before the game, so it is destroyed after it and outlives the requests of a running
  // game.
  devserver::DevServer server;
  std::optional<test::Game> game;
};

TEST_F(Promotion, TheSampleVideoPlaysAndPaysAfterTenSeconds) {
  Launch(server.Address());
  game->Play("await PromotionIcon/OnClickAds");
  const auto video =
      platform::desktop::OpenVideo(game->Machine().data.PathOf(Provider().GetAdsElementWithType("6").at(0).name));
  // The film is decoded straight from the stored file: two moments half a second apart must
  // differ, and asking for 0.5 again must give no new frame.
  const auto first = video->FrameAt(0), later = video->FrameAt(0.5);
  ASSERT_TRUE(first && later);
  EXPECT_NE(first->pixels, later->pixels);
  EXPECT_FALSE(video->FrameAt(0.5));

  int rewards = 0;
  // Going offline only after the download proves that playback needs nothing but the stored file.
  game->Machine().device.online = false;
  ShowRewardedVideo(Provider(), {.grant = [&] { ++rewards; }});
  // With 9.5 of the ten seconds gone, the remaining half second is shown rounded up as 1 and the
  // close button is still absent.
  game->Play("wait 9.5\nexpect-text PromotionVideo/Countdown 1\nexpect-no PromotionVideo/OnClickClose");
  const platform::Bitmap screen = game->Capture();
  EXPECT_GT(screen.At(10, screen.height / 2).b, 200) << "the film's wall is on screen";
  game->Play("await-tap PromotionVideo/OnClickClose\nwait 0.5");
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Ads().IsRewardVideoAdsReady()) << "only one video is shown offline";
}

TEST_F(Promotion, AnInterstitialStopsTheGameAndItsClickIsReportedOnce) {
  server.Answer("/files/4", 200, devserver::SampleImage(90, 160));
  Offer({{"4", "tall.png"}});
  Launch(server.Address());
  int closes = 0;
  Ads().ShowInterstitial([&] { ++closes; });
  // The ad is tapped before its close button exists. Neither that tap nor the two clock jumps may
  // end the ad, so the time scale stays 0 until the close button is tapped.
  game->Play("wait 2.9\nexpect-no PromotionImage/OnClickClose\ntap PromotionImage/OnClickAds\nclock +5\nclock +5");
  EXPECT_EQ(engine::Time().Scale(), 0);
  game->Play("await-tap PromotionImage/OnClickClose");

  EXPECT_EQ(std::tuple(closes, engine::Time().Scale()), std::tuple(1, 1));
  EXPECT_THAT(game->Machine().links.opened, ElementsAre("market://details?id=other"));
  // ElementsAre demands exactly these two reports in this order, so a second report of the same
  // click would fail here.
  EXPECT_THAT(Reports(), ElementsAre(EndsWith(R"("deviceId":"playtest-device","campId":"c1","os":2,"act":1,"type":4})"),
                                     EndsWith(R"("act":2,"type":4})")));
}

TEST_F(Promotion, OnlyANewVersionIsDownloadedAgainAndABadReplyKeepsTheStoredOne) {
  server.Answer("/files/5", 200, devserver::SampleImage(160, 90));
  Offer({{"5", "wide.png"}});
  Launch(server.Address());
  // Taken as a baseline after the first launch: the same version must leave the count alone, and
  // version 2 must add exactly one.
  const size_t downloads = server.CallsTo("/files/5").size();
  Relaunch();
  EXPECT_EQ(server.CallsTo("/files/5").size(), downloads);
  Offer({{"5", "wide.png"}}, 2);
  Relaunch();
  EXPECT_EQ(server.CallsTo("/files/5").size(), downloads + 1);

  // In turn: an error status, truncated JSON, an object without a result, and a result of the
  // wrong type. The interstitial has to stay ready from the stored campaign after each.
  for (const auto& [status, body] :
       {std::pair(500, "{}"), {200, "{\"result\": [{"}, {200, "{\"code\": 3}"}, {200, "{\"result\": 7}"}}) {
    server.Answer(kList, status, body);
    Relaunch();
    EXPECT_TRUE(Provider().IsInterstitialAdsReady()) << body;
  }
  EXPECT_TRUE(game->Logged("do not parse"));
}

TEST_F(Promotion, NoNameReachesTheGamesOwnFiles) {
  server.Answer("/files/4", 200, "not a save");
  // Names that climb out of the folder, enter a subfolder, differ from the save's name only in
  // case, or are empty.
  std::vector<std::pair<std::string, std::string>> creatives{
      {"4", "../data.dat"}, {"4", "sandbox/x"}, {"4", "DATA.DAT"}, {"4", ".."}, {"4", ""}};
  // No campaign list is served under this address; the launch only brings the game's own files
  // into being, so that the loop below can offer their names as creatives. A folder is listed with
  // a trailing slash, which is cut off.
  Launch(server.Address() + "/nothing");
  game->Machine().data.Write(ZorbAdsController::kCampaignsFile, "damaged");
  for (std::string own : game->Machine().data.List(""))
    creatives.emplace_back("4", own.ends_with('/') ? own.substr(0, own.size() - 1) : own);
  Offer(creatives);
  Launch(server.Address());

  EXPECT_TRUE(game->Logged("may not be named \"data.dat\""));
  // No request at all means that the name is checked before the download, not when the file is
  // written.
  EXPECT_THAT(server.CallsTo("/files/4"), testing::IsEmpty());
  EXPECT_FALSE(Provider().IsInterstitialAdsReady());
  EXPECT_EQ(game->Saved().Level, 7);
}

TEST_F(Promotion, ARefusedNameIsLeftOutAndTheRestStaysCached) {
  server.Answer("/files/5", 200, devserver::SampleImage(160, 90));
  Offer({{"5", "wide.png"}, {"4", "../data.dat"}});
  Launch(server.Address());
  Relaunch();
  Relaunch();

  // Three starts, yet one download and one refusal in the log: the refused creative neither spoils
  // the stored campaign nor is tried again.
  EXPECT_EQ(server.CallsTo("/files/5").size(), 1);
  EXPECT_THAT(server.CallsTo("/files/4"), testing::IsEmpty());
  EXPECT_EQ(std::ranges::count_if(game->LogLines(),
                                  [](const std::string& line) {
                                    return line.find("may not be named \"../data.dat\"") != std::string::npos;
                                  }),
            1);
  EXPECT_THAT(Provider().GetAdsElementWithType("4"), testing::IsEmpty());
  EXPECT_TRUE(Provider().IsInterstitialAdsReady());
  EXPECT_EQ(game->Saved().Level, 7);
}

TEST_F(Promotion, ACreativeThatCannotBeShownStillCloses) {
  std::string huge = devserver::SampleImage(16, 16);
  // The length is passed explicitly because the replacement contains zero bytes, which would
  // otherwise end the literal early.
  huge.replace(16, 8, "\0\1\0\0\0\1\0\0", 8);
  const std::string film = devserver::SampleVideo(32, 32);
  const std::pair<std::string, std::string> cases[] = {
      {"junk", "junk"},
      {huge, std::string(film.size(), '\0')},
      {huge.substr(0, 40), "#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n"},
      {"", film.substr(0, 100)}};
  int version = 0;
  for (const auto& [image, video] : cases) {
    server.Answer("/files/4", 200, image);
    server.Answer("/files/6", 200, video);
    // A higher version for each pair makes its files count as new.
    Offer({{"4", "a.png"}, {"6", "b.m3u8"}}, ++version, "file:///etc/passwd");
    Launch(server.Address());
    int closes = 0;
    // Both ads share this counter, so the 2 expected below takes one callback from the
    // interstitial and one from the video.
    Ads().ShowInterstitial([&] { ++closes; });
    game->Play("await-tap PromotionImage/OnClickClose");
    Ads().ShowVideoReward([&] { ++closes; }, {});
    game->Play("await-tap Install\ntap PromotionVideo/OnClickClose");

    EXPECT_EQ(std::tuple(closes, engine::Time().Scale()), std::tuple(2, 1));
    EXPECT_TRUE(game->Logged("not a picture") && game->Logged("cannot be played") && game->Logged("may not open"))
        << version;
    EXPECT_THAT(game->Machine().links.opened, testing::IsEmpty());
  }
}

TEST_F(Promotion, ARefusalATimeOutOrABrokenDownloadLeavesNothingToShow) {
  httplib::Server flaky;
  flaky.set_keep_alive_max_count(1);
  // Answers after 600 ms, three times the 0.2 s timeout that the launches below allow.
  flaky.Get("/slow/.*", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
  flaky.Get("/short", [](const auto&, httplib::Response& response) {
    // Promises 1000 bytes, writes four and returns false, which breaks the transfer off.
    response.set_content_provider(
        1000, "image/png", [](size_t, size_t, httplib::DataSink& sink) { return sink.write("half", 4) && false; });
  });
  flaky.Get("/away", [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  const std::string address = fmt::format("http://127.0.0.1:{}", flaky.bind_to_any_port("127.0.0.1"));
  const std::jthread listener([&] { flaky.listen_after_bind(); });
  // Declared after the listener and therefore destroyed first: the server stops, and only then
  // does the jthread join. In the other order the join would wait forever. A shared_ptr made from
  // nullptr with a deleter still runs that deleter.
  const std::shared_ptr<void> stop(nullptr, [&](void*) { flaky.stop(); });

  for (const std::string& unanswering : {std::string("http://127.0.0.1:9"), address + "/slow"}) {
    Launch(unanswering, 0.2);
    EXPECT_TRUE(game->Logged("No campaigns were fetched"));
  }
  AdsCampaign campaign{.id = "c1"};
  for (const std::string& url : {address + "/short", address + "/away", std::string("file:///etc/passwd")}) {
    // All three share one name, so a single check for "a.png" covers them.
    campaign.arrImages.push_back({"4", url, "a.png"});
  }
  server.Answer(kList, 200, data::ToJson(AdsCampaignCollection{.result = {{campaign}}}));
  Launch(server.Address());
  EXPECT_TRUE(game->Logged("was not downloaded"));
  EXPECT_FALSE(game->Machine().data.Exists("a.png") || Provider().IsInterstitialAdsReady());
}

}  // namespace
}  // namespace ads
