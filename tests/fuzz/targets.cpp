/*
 * Runs a whole game in a scratch folder and puts the fuzzer's input where a save, a counter file,
 * remote tables or a web reply would be. Saves, tables and campaigns are first parsed here, and
 * each one that parses costs a relaunch; counters and gifts go to the game that is already
 * running. After the input is in place, the target moves the game on and throws Failure when a
 * rule of the game is broken.
 */
#include "fuzz/targets.h"

#include "ads/ads_controller.h"
#include "ads/promotion/zorb_ads_controller.h"
#include "ads/string_stream.h"
#include "core/utils.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/api_controller.h"
#include "online/gift_code_panel.h"
#include "playtest/driver.h"
#include "playtest/invariants.h"
#include "playtest/scratch_folder.h"
#include "sandbox/sandbox_cloud.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/scenes/scene_controller.h"

namespace fuzz {
namespace {

using data::Hub;
using playtest::Failure;

// Answers every request with the same body, at the next poll.
class CannedWeb final : public platform::Web {
 public:
  explicit CannedWeb(const std::string& body) : body_(body) {}

  Ticket Send(platform::WebRequest, std::function<void(platform::WebResponse)> done) override {
    waiting_[++lastTicket_] = std::move(done);
    return lastTicket_;
  }
  void Cancel(Ticket ticket) override { waiting_.erase(ticket); }
  void Poll() override {
    // The last ticket is noted before the loop, so a request sent from a callback waits for the
    // next Poll. With tickets 1 and 2 waiting, a ticket 3 sent by the first callback stays in the
    // map. Each entry is taken out before its callback runs, so the callback may call Send or
    // Cancel.
    for (const Ticket due = lastTicket_; !waiting_.empty() && waiting_.begin()->first <= due;) {
      waiting_.extract(waiting_.begin()).mapped()({.status = 200, .body = body_});
    }
  }
  bool Busy() const override { return false; }

 private:
  // A reference and not a copy: GiftReply changes the text between requests and the same object
  // answers with the new one. The string must outlive this object.
  const std::string& body_;
  std::map<Ticket, std::function<void(platform::WebResponse)>> waiting_;
  Ticket lastTicket_ = 0;
};

// A target with the whole game behind it, on the built-in test save, which has something of everything.
class GameTarget : public Target {
 protected:
  GameTarget() {
    Launch([this] { game_.Machine().web = std::make_unique<CannedWeb>(reply_); });
  }

  platform::Files& Folder() { return game_.Machine().data; }
  std::string RichSave() { return game_.Machine().assets->Read(data::kSaveFile).value(); }

  // On a folder that holds only the test save, until `prepare` changes it.
  void Launch(const std::function<void()>& prepare) {
    // The order matters: the folder is emptied, the test save goes in, and only then may the
    // caller overwrite it or add files. Leftovers of one input would otherwise reach the next.
    game_.Restart([&] {
      for (const std::string& name : Folder().List("")) std::filesystem::remove_all(folder_.Path() / name);
      Folder().Write(data::kSaveFile, RichSave());
      prepare();
    });
    Hurry([] { return !shell::SceneController::Instance()->isLoading && Hub().isInitData; }, "the first scene");
  }

  // A few long frames get through the game's waits far sooner than many short ones.
  void Hurry(const std::function<bool()>& arrived, std::string_view what) {
    constexpr double kStride = 0.25;
    const auto stride = [&] {
      // The clock jumps each time WaitUntil asks, before the condition is tested, so Pass(1) is
      // over after about four asks.
      game_.Machine().clock.elapsed += kStride;
      return arrived();
    };
    game_.WaitUntil(stride, what);
  }

  void Pass(double seconds) {
    const double end = game_.Machine().clock.elapsed + seconds;
    Hurry([&] { return game_.Machine().clock.elapsed >= end; }, "time to pass");
  }

  // Gives the game time in its first scene, moves to the board and checks the invariants there.
  // Only the first broken one is reported.
  void VisitBoard() {
    Pass(1);
    shell::SceneController& scenes = *shell::SceneController::Instance();
    scenes.LoadScene(shell::kMergeScene, true, true);
    Hurry([&] { return !scenes.isLoading; }, "the board");
    Pass(2);
    if (const auto broken = playtest::BrokenPromises(); !broken.empty()) throw Failure(broken.front());
  }

  // Members are destroyed in reverse order, so the game ends while its folder and the reply that
  // its web refers to still exist.
  std::string reply_;
  playtest::ScratchFolder folder_;
  playtest::Driver game_{{.dataDir = folder_.Path()}};
};

// A launch is slow, and what does not parse all ends the same way.
template <class Content>
bool ParsesAs(std::string_view text) {
  // Only JsonError means no. Another exception leaves Feed and so counts as a finding.
  try {
    data::FromJson<Content>(text);
    return true;
  } catch (const data::JsonError&) {
    return false;
  }
}

// The input is the record before it is scrambled.
class SaveFile final : public GameTarget {
  std::vector<std::string> Seeds() override {
    const std::string rich = Scramble(RichSave());
    // The reset comes after the rich save was read and makes the second seed the record of a fresh
    // player.
    Hub().ResetData();
    return {rich, data::ToJson(Hub().gameData)};
  }

  void Feed(const std::string& input) override {
    const std::string file = Scramble(input);
    // Scrambles a second time to get the record back, and so checks the text as it comes out of
    // the file.
    if (!ParsesAs<data::GameData>(Scramble(file))) return;
    Launch([&] { Folder().Write(data::kSaveFile, file); });
    VisitBoard();
  }

  // The same call works in both directions: Seeds opens the built-in save with it, and Feed makes
  // a save file.
  static std::string Scramble(std::string_view text) {
    return core::Utils::XOROperator(text, engine::Settings().Text("saveKey"));
  }
};

// The input is tried as the whole file, and as the text inside a sound one.
class CounterFile final : public GameTarget {
  std::vector<std::string> Seeds() override {
    // One ad is counted first so that there is a counter file to take as a seed; value() throws if
    // there is none.
    ads::Ads().OnWatchAdsCompleted("Ad_Gem");
    const std::string file = Folder().Read(ads::kAdsDataFile).value();
    return {file, ads::ReadStringStream(file)};
  }

  void Feed(const std::string& input) override {
    // The raw input tries the reader of the file format. The wrapped one gets past that reader, to
    // whatever takes the text inside.
    for (const std::string& file : {input, ads::WriteStringStream(input)}) {
      Folder().Write(ads::kAdsDataFile, file);
      ads::Ads().LoadAdsData();
      for (const ads::AdsSetting& rule : ads::PlayerClass().GetAdsSettings().adsSettings) {
        ads::Ads().CanShowAds(rule.adsName);
        ads::Ads().HasCooldown(rule.adsName);
        // No counter may ask for more than the rule's full cooldown, or a bad time in the file
        // could lock an ad for long. With a cooldown of 60, an answer of 61 fails.
        if (ads::Ads().GetAdsCooldownSecond(rule.adsName) > rule.adsCooldown) throw Failure("a wait is too long");
      }
      game_.Frame();
    }
  }
};

// The input is the cloud's object of remote values.
class RemoteTables final : public GameTarget {
  // Serves only as a type for ParsesAs, and nothing here reads its field.
  struct AnyObject {
    int unused = 0;
    JSON_FIELDS(unused)
  };

  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    for (const std::filesystem::path file : game_.Machine().assets->List("tables")) {
      const std::string key = file.stem();
      // Each seed is an object with a single table, keyed by the file name without its extension.
      // The table goes in as bare JSON, not as a quoted string.
      seeds.push_back(fmt::format(R"({{"{}": {}}})", key, data::BuiltInTableText(key)));
    }
    return seeds;
  }

  // Some tables are remote only in test mode, and others only outside it.
  void Feed(const std::string& input) override {
    if (!ParsesAs<AnyObject>(input)) return;
    Launch([&] {
      Folder().Write(sandbox::SandboxCloud::kRemoteConfigFile, input);
      // The parity of the length picks the mode, so both get tried and an input that failed once
      // picks the same mode again. "{}" has two bytes and turns test mode off; "{ }" has three and
      // turns it on.
      game_.Machine().settings.Overlay(fmt::format(R"({{"remoteConfigTestMode": {}}})", input.size() % 2 == 1), "");
    });
    VisitBoard();
  }
};

// The input answers the request for the campaigns, and is then the content of every creative.
class CampaignReply final : public GameTarget {
  std::vector<std::string> Seeds() override {
    ads::AdsCampaign campaign{.id = "1", .pknId = "other.game", .targetUrl = "https://other.example", .time = 5};
    for (const std::string type : {"1", "4", "6"}) {
      campaign.arrImages.push_back({.type = type, .url = "https://other.example/" + type, .name = "creative" + type});
    }
    return {data::ToJson(ads::AdsCampaignCollection{.result = {{campaign}}})};
  }

  void Feed(const std::string& input) override {
    if (!ParsesAs<ads::AdsCampaignCollection>(input)) return;
    // Must be set before the launch, since the game may ask for its campaigns as soon as it
    // starts.
    reply_ = input;
    Launch([] {});
    Pass(6);
    for (const std::string& name : Folder().List("")) {
      // All requests get the same body, so a file that equals the input is taken for a downloaded
      // creative, whatever its name.
      if (Folder().Read(name) == input && !ads::IsSafeCreativeName(name)) throw Failure("a creative became " + name);
    }
    // Nothing is compared after this. The ads are shown so that a bad campaign or creative can do
    // its harm while the fuzzer watches.
    ads::ZorbAdsController::Instance()->ShowInterstitial([] {});
    ads::ZorbAdsController::Instance()->ShowVideoAds([] {}, [] {});
    Pass(1);
  }
};

// Uses the game from the constructor for all inputs, so Feed itself has to put back the state that
// a gift changes.
class GiftReply final : public GameTarget {
  std::vector<std::string> Seeds() override {
    return {R"({"code": 1, "result": "This code is not valid."})",
            R"({"code": 0, "result": {"message": "", "gift": {"Items": [{"Key": "Coin", "Value": "500"},
                {"Key": "Gem", "Value": "5"}, {"Key": "2_1_1", "Value": "2"}, {"Key": "204_4_2", "Value": "1"}]}}})"};
  }

  void Feed(const std::string& input) override {
    reply_ = input;
    Hub().gameData.ListItemInQueue.clear();
    // Starting from zero makes a negative balance the fault of this gift alone: a pack of -500
    // coins would leave -500 if nothing stopped it.
    Hub().SetGold(0);
    int answers = 0;
    const auto onGift = [&](const data::Pack& gift) {
      ++answers;
      online::GiftCodePanel::OnRedeemSuccess(nullptr, gift);
    };
    online::APIController::Instance()->RedeemGiftCode("CODE", onGift, [&](const std::string&) { ++answers; });
    game_.WaitUntil([&] { return answers > 0; }, "an answer");
    // One more frame after the first answer gives a second one the chance to come and be counted.
    game_.Frame();
    // Takes the reward panel away so that it does not stay open for the next input.
    if (const auto panel = engine::Find<shell::RewardPanelController>()) panel->Owner().Destroy();
    if (answers != 1 || Hub().Gold() < 0) throw Failure("the gift was answered twice, or took coins away");
  }
};

}  // namespace

// Making a target already launches the game, since the base class does so in its constructor. An
// unknown name returns null before anything has started.
std::unique_ptr<Target> MakeTarget(std::string_view name) {
  if (name == "save") return std::make_unique<SaveFile>();
  if (name == "counters") return std::make_unique<CounterFile>();
  if (name == "tables") return std::make_unique<RemoteTables>();
  if (name == "campaigns") return std::make_unique<CampaignReply>();
  if (name == "gift") return std::make_unique<GiftReply>();
  return nullptr;
}

}  // namespace fuzz
