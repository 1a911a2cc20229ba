/*
 * Plays sign-in, the choice between local and cloud progress, sign-out and account deletion,
 * mostly through the game's own buttons. The fixture runs one game after another on a shared cloud
 * folder, so the next phone finds what the last one posted. Sandbox settings decide whether a
 * service succeeds, fails, is cancelled or stalls, and must be set before the step they are meant
 * for. The tests then compare the running game, its files and the text in the cloud.
 */
#include <fstream>

#include "devserver/dev_server.h"
#include "engine/services.h"
#include "engine/time.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/accounts/apple_sign_in_controller.h"
#include "online/accounts/facebook_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "online/firebase_service_controller.h"
#include "sandbox/sandbox_accounts.h"
#include "support/fit.h"
#include "support/game.h"

namespace online {
namespace {

using data::Hub;
using testing::HasSubstr;

// Services that throw before a sign-in, or the read of the cloud copy after it, has even started.
struct ThrowingAuthentication : engine::Component, platform::Authentication {
  void SignIn(const platform::Credential&, platform::Reply::Callback) override {
    throw std::runtime_error("the sign-in library is not loaded");
  }
  std::optional<User> CurrentUser() const override { return std::nullopt; }
  void SignOut() override {}
};
struct ThrowingDatabase : engine::Component, platform::Database {
  void Read(const std::string&, platform::Reply::Callback) override {
    throw std::runtime_error("the database library is not loaded");
  }
  void Write(const std::string&, const std::string&, platform::Reply::Callback) override {}
  void Remove(const std::string&, platform::Reply::Callback) override {}
};

// Phones, one after another, that share a cloud.
class Phones : public testing::Test {
 protected:
  // Ends the running game before it starts the next, while the cloud folder stays. References into
  // the old game are no longer valid after this call.
  test::Game& NewPhone(int level) {
    phone.reset();
    const std::string settings =
        fmt::format(R"({{"sandbox": {{"accounts": {{"cloudFolder": "{}"}}}}}})", cloud.Path().string());
    return phone.emplace(test::GameStart{.level = level,
                                         .scene = shell::kDecorationScene,
                                         .edit = [](data::GameData& r) { r.Tutorials.push_back("3_1_3"); },
                                         .options = {.settings = settings}});
  }

  void Set(const std::string& sandbox) {
    // The overlay changes the running game. The copy into the machine is there so that a value
    // also holds after a relaunch, as the revoked Apple credential below needs.
    engine::Settings().Overlay("{\"sandbox\": " + sandbox + "}", "the test");
    phone->Machine().settings = engine::Settings();
  }

  // Returns as soon as the sign-in dialog is confirmed, not when the result is in, so callers must
  // wait for the page they expect.
  void SignIn(const std::string& button = "OnClickFacebookLogin") {
    phone->Play("await-tap OnClickSettingBtn\nawait-tap OnClickSaveProgress\nawait-tap " + button +
                "\nawait-tap SignInContinue");
  }

  void LeaveThrough(const std::string& button) {
    // The second of waiting lets the button take effect. Without it AwaitScene might be content
    // with the decoration scene that is still up.
    phone->Play("await-tap " + button + "\nwait 1");
    phone->AwaitScene(shell::kDecorationScene);
  }

  void PlayOnFirstPhone(int level) {
    NewPhone(level);
    SignIn();
    LeaveThrough("OnClickClaim");
  }

  // Gives an empty path when the cloud holds nothing. The order of a directory is not fixed, so
  // this is of use only while there is a single file.
  std::filesystem::path Node() const {
    const std::filesystem::directory_iterator files(cloud.Path());
    return files == end(files) ? "" : files->path();
  }
  std::string CloudText() const { return (std::ostringstream() << std::ifstream(Node()).rdbuf()).str(); }
  data::GameData CloudCopy() const { return data::FromJson<data::GameData>(CloudText()); }

  void SaveAndWaitForThePost() {
    // The post comes some time after the save, so tests look at the cloud only after this wait.
    Hub().SaveData(true);
    phone->Wait(18);
  }

  // Declared before the phone so that the folder outlives the game that writes to it.
  playtest::ScratchFolder cloud;
  std::optional<test::Game> phone;
};

TEST_F(Phones, ANewAccountPaysOnceAndTheSecondPhoneGetsTheProgress) {
  NewPhone(4);
  const int gems = Hub().Gem();
  SignIn();
  phone->Await("OnClickClaim");
  EXPECT_FALSE(playtest::OnScreen("NewAccountState/OnClickClose"));
  // Two calls with no frame between them act as a double tap. Only one may pay, so the player is
  // 30 gems up, even after a relaunch.
  engine::Find<LoginPanelController>()->OnClickClaim();
  engine::Find<LoginPanelController>()->OnClickClaim();
  phone->Wait(1);
  phone->Relaunch();
  EXPECT_EQ(Hub().Gem(), gems + 30);
  Hub().SetGold(4321);
  SaveAndWaitForThePost();

  NewPhone(2);
  SignIn();
  LeaveThrough("OnClickContinue");
  // The progress taken from the cloud must already be in the save file to outlast a kill. The
  // level goes from 2 to the first phone's 4.
  phone->KillAndRelaunch();
  EXPECT_EQ(std::tuple(Hub().Level(), Hub().Gold()), std::tuple(4, 4321));
  EXPECT_TRUE(Accounts().IsLoggedIn());
}

TEST_F(Phones, ATieKeepsTheLocalCopy) {
  PlayOnFirstPhone(3);
  NewPhone(3);
  Hub().SetGold(77);
  SignIn();
  LeaveThrough("OnClickContinue");
  EXPECT_EQ(Hub().Gold(), 77);
  // No further save is asked for here, so signing in must itself have posted the local copy over
  // the cloud's.
  EXPECT_THAT(CloudText(), HasSubstr(R"("amount":77})"));
}

TEST_F(Phones, AReconciliationThatGoesWrongLosesNeitherCopy) {
  PlayOnFirstPhone(4);
  const std::string ahead = CloudText();
  // The first three cases never get a sound copy delivered. The last two get one that is no valid
  // record: text that does not parse, and JSON with the wrong content.
  const std::pair<std::string, std::string> cases[] = {{"fail", ahead},
                                                       {"cancel", ahead},
                                                       {"stall", ahead},
                                                       {"succeed", "{broken"},
                                                       {"succeed", R"({"DoneTasks": ["a"]})"}};
  for (const auto& [read, stored] : cases) {
    SCOPED_TRACE(read);
    std::ofstream(Node()) << stored;
    NewPhone(1);
    Set(R"({"accounts": {"read": ")" + read + "\"}}");
    SignIn();
    // Two rounds make 36 seconds, in which a stalled read must have been given up. If the phone
    // counted as linked after the failure, these saves would post its level 1 over the cloud copy.
    SaveAndWaitForThePost();
    SaveAndWaitForThePost();
    EXPECT_NE(playtest::TextOf("FailState/Message"), "");
    EXPECT_FALSE(Accounts().IsLoggedIn());
    EXPECT_EQ(Hub().Level(), 1);
    EXPECT_EQ(CloudText(), stored);
  }
}

TEST_F(Phones, AReconciliationCutOffByTheAppEndingLeavesThePlayerSignedOut) {
  PlayOnFirstPhone(4);
  NewPhone(1);
  Set(R"({"accounts": {"read": "stall"}})");
  SignIn();
  phone->Wait(2);
  // Makes sure that the cut falls in the middle: the service has a user by now, but the cloud copy
  // has not been read. The next launch has to undo that half.
  ASSERT_TRUE(CloudService().auth->CurrentUser());
  phone->KillAndRelaunch();
  SaveAndWaitForThePost();
  EXPECT_FALSE(Accounts().IsLoggedIn() || Accounts().IsLinking() || CloudService().auth->CurrentUser());
  EXPECT_EQ(CloudCopy().Level, 4);
}

TEST_F(Phones, TheFacebookDialogStopsGameTimeAndCanBeCancelled) {
  NewPhone(1).Play(
      "await-tap OnClickSettingBtn\nawait-tap OnClickSaveProgress\nawait OnClickFacebookLogin\n"
      "expect-no OnClickLoginApple\ntap OnClickFacebookLogin");
  // The dialog is open and not yet answered, so game time must stand still.
  EXPECT_EQ(engine::Time().Scale(), 0);
  phone->Play("await-tap SignInCancel\nawait-tap FailState/OnClickClose\nwait 0.6\nexpect-no LoginPanel");
  // A cancelled dialog must give game time back, or the game would stay frozen behind it.
  EXPECT_EQ(engine::Time().Scale(), 1);
  EXPECT_FALSE(Accounts().IsLoggedIn());
}

TEST_F(Phones, ASignInOrReadThatCannotStartFailsOnceAndThePanelCloses) {
  const struct {
    std::function<void()> breakIt;
    const char *failure, *logged;
  } cases[] = {{[] { CloudService().auth = CloudService().Owner().Add<ThrowingAuthentication>(); },
                "The sign-in met an error.", "the sign-in library is not loaded"},
               {[] { CloudService().database = CloudService().Owner().Add<ThrowingDatabase>(); },
                "Can't connect to database.", "the database library is not loaded"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    NewPhone(3);
    // Comes after NewPhone because the services belong to the game that is running, and before
    // SignIn because that is what calls them.
    c.breakIt();
    SignIn();
    phone->Await("FailState/OnClickClose");
    EXPECT_EQ(playtest::TextOf("FailState/Message"), c.failure);
    EXPECT_TRUE(phone->Logged(c.logged));
    phone->Play("tap FailState/OnClickClose\nwait 0.6\nexpect-no LoginPanel");
    // Gives a timeout left over from the failed attempt time to fire. It must neither bring the
    // panel back nor leave the link pending.
    phone->Wait(31);
    EXPECT_FALSE(playtest::OnScreen("LoginPanel") || Accounts().IsLinking());
  }
}

TEST_F(Phones, AnAppleLinkLastsUntilItIsRevokedOrLoggedOut) {
  NewPhone(3);
  Set(R"({"signIn": {"appleSupported": true}})");
  SignIn("OnClickLoginApple");
  LeaveThrough("OnClickClaim");
  const std::string token = engine::Platform().secrets.Get(AppleSignInController::kTokenName);
  // The token has to be kept for later launches but must not show up in the log.
  EXPECT_FALSE(token.empty() || phone->Logged(token));

  phone->Relaunch();
  Hub().SetGold(555);
  SaveAndWaitForThePost();
  EXPECT_THAT(CloudText(), HasSubstr(R"("amount":555})"));

  Set(R"({"signIn": {"appleCredential": "revoked"}})");
  phone->Relaunch();
  // No login button is tapped here: the launch finds the credential revoked and opens the sign-in
  // by itself.
  phone->Play("await-tap SignInContinue");
  LeaveThrough("OnClickContinue");
  phone->Play("await-tap OnClickSettingBtn\nawait-tap SettingPanel/OnClickLogOut");
  LeaveThrough("LogOutPanel/OnClickLogOut");
  EXPECT_FALSE(Accounts().IsLoggedIn() || CloudService().auth->CurrentUser());
}

TEST_F(Phones, DeletionLeavesNoTraceUnlessItFails) {
  PlayOnFirstPhone(4);
  platform::Files& folder = phone->Machine().data;
  // Plants traces in the preferences, the secrets and the folder, which deletion must remove, and
  // one file in a subfolder, which it must leave.
  engine::Prefs().SetInt("rating", 5);
  engine::Platform().secrets.Set("IEQ_Fjbzl", "token");
  folder.Write("data.dat.damaged", "old");
  folder.Write("old.data/keep.txt", "not ours");
  // When the cloud refuses the removal, the local progress must stay as well, so both copies are
  // still at level 4.
  Set(R"({"accounts": {"remove": "fail"}})");
  phone->Play(
      "await-tap OnClickSettingBtn\nawait-tap OnClickLogOut\nawait-tap AskToDeleteAccount\n"
      "await-tap DeleteAccountPanel/OnBtnDeleteAccountClick\nwait 1");
  EXPECT_TRUE(phone->Logged("can't delete data"));
  EXPECT_EQ(std::tuple(Hub().Level(), CloudCopy().Level), std::tuple(4, 4));

  // The answer takes 17 seconds and the next call waits 18, so a save falls into the time when the
  // removal is still pending. Neither that save nor the one after the scene change may put the
  // node back.
  Set(R"({"accounts": {"remove": "succeed", "answerSeconds": 17}})");
  phone->Tap("DeleteAccountPanel/OnBtnDeleteAccountClick");
  SaveAndWaitForThePost();
  phone->AwaitScene(shell::kMergeScene);
  SaveAndWaitForThePost();
  EXPECT_EQ(Node(), "");
  // The backup has to be reset too, or the old progress could return from it.
  EXPECT_EQ(std::tuple(phone->Saved().Level, phone->Saved(data::kBackUpFile).Level), std::tuple(1, 1));
  EXPECT_FALSE(engine::Prefs().HasKey("rating") || folder.Exists("data.dat.damaged") || Accounts().IsLoggedIn());
  EXPECT_EQ(engine::Platform().secrets.Get("IEQ_Fjbzl"), "");
  EXPECT_TRUE(folder.Exists("old.data/keep.txt"));
}

TEST_F(Phones, TheSandboxChecksNoncesAndNodes) {
  PlayOnFirstPhone(1);
  std::vector<bool> successes;
  const auto note = [&](const platform::Reply& reply) { successes.push_back(reply.Succeeded()); };
  // The token holds the hash of the nonce and the credential holds the nonce itself. So "wrong" is
  // refused with the same token that "right" is accepted with.
  const std::string token = sandbox::AppleToken("eve", core::Utils::GenerateSHA256NonceFromRawNonce("right"));
  // The first two calls name nodes that are not the signed-in player's own, and the second would
  // also climb out of the cloud folder.
  CloudService().database->Read("someone-else", note);
  CloudService().database->Write("../data", "{}", note);
  CloudService().auth->SignIn({platform::Credential::Provider::kApple, token, "wrong"}, note);
  CloudService().auth->SignIn({platform::Credential::Provider::kApple, token, "right"}, note);
  phone->Wait(1);
  EXPECT_THAT(successes, testing::ElementsAre(false, false, false, true));
}

TEST_F(Phones, TheProfileIsWrittenToItsFiles) {
  devserver::DevServer server;
  PlayOnFirstPhone(1);
  server.Answer("/face", 200, engine::Platform().rasteriser.EncodePng({8, 8, {1, 2, 3, 255}}));
  Set(R"({"signIn": {"pictureUrl": ")" + server.Address() + "/face\"}}");
  bool written = false;
  // The name is asked for without a callback, so its file is checked only after the picture has
  // come.
  FacebookController::Instance()->GetFacebookProfileName({});
  FacebookController::Instance()->GetFacebookProfilePicture([&] { written = true; });
  phone->WaitUntil([&] { return written; }, "the picture");
  EXPECT_EQ(engine::Platform().rasteriser.Decode(*phone->Machine().data.Read("profile_pic.png")).width, 8);
  EXPECT_EQ(phone->Machine().data.Read("profile_name.text"), engine::Settings().Text("sandbox.signIn.account"));
}

TEST_F(Phones, EveryPageFits) {
  NewPhone(1);
  // Adds Apple's button, so that the login page is measured at its fullest.
  Set(R"({"signIn": {"appleSupported": true}})");
  for (const char* state : {"LoginState", "ProcessingState", "FailState", "NewAccountState", "WelcomeBackState"}) {
    test::ExpectPopupFits(*phone, [=]() -> engine::Object& {
      engine::Object& panel = engine::Instantiate(kLoginPanel);
      panel.Get<engine::StateMachine>()->ChangeState(state);
      return panel;
    });
  }
  for (const engine::Template* panel : {&kLogOutPanel, &kDeleteAccountPanel}) {
    test::ExpectPopupFits(*phone, [=]() -> engine::Object& { return engine::Instantiate(*panel); });
  }
}

}  // namespace
}  // namespace online
