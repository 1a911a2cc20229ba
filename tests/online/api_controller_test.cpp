/*
 * Runs the controller against a real HTTP server on this machine and checks both ends: the calls
 * that the server got and the callbacks that ran. Redeem and Post gather the callbacks' words in
 * one text, so an empty text means that none ran and a doubled one that two did. Settle must come
 * before a look at either end.
 */
#include "online/api_controller.h"

#include <fstream>

#include "devserver/dev_server.h"
#include "support/game.h"

namespace online {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

const std::string kLogin(APIController::LOG_IN_URL), kGiftCode(APIController::GIFT_CODE_URL);

class BackEnd : public testing::Test {
 protected:
  // The first frame lets a started request go out and the last one hands over its answer. If that
  // answer leads to another request, such as a new login after a 401, the whole wait starts again.
  void Settle() {
    rig.Frame();
    rig.WaitUntil([this] { return !rig.Machine().web->Busy(); }, "the server");
    rig.Frame();
    if (rig.Machine().web->Busy()) Settle();
  }

  // The gift's entries, or the error text.
  std::string Redeem(const std::string& code) {
    std::string outcome;
    api.RedeemGiftCode(
        code, [&](const data::Pack& gift) { outcome += data::ToJson(gift.Items); },
        [&](const std::string& error) { outcome += error; });
    Settle();
    return outcome;
  }

  // Which callback ran, and with what.
  std::string Post(const std::string& path) {
    std::string outcome;
    api.Run(api.IEPostRequest(
        "{}", path, false, [&](const std::string& body) { outcome += "success " + body; },
        [&](const std::string& error) { outcome += "error " + error; }));
    Settle();
    return outcome;
  }

  // The order of these three counts: the rig's settings need the server's address, and the
  // controller exists only once the rig runs.
  devserver::DevServer server;
  test::Rig rig{{.settings = fmt::format(R"({{"backendUrl": "{0}", "eventLogUrl": "{0}", "backendAppId": "app"}})",
                                         server.Address())}};
  APIController& api = *APIController::Instance();
};

TEST_F(BackEnd, LogsInAtLaunchAndKeepsTheTokenOutOfFilesAndTheLog) {
  Settle();
  ASSERT_THAT(server.CallsTo(kLogin), SizeIs(1));
  // The dots at both ends stand for the braces, which have a meaning of their own in a regex.
  EXPECT_THAT(server.CallsTo(kLogin)[0].body,
              testing::MatchesRegex(
                  R"(."appId":"app","deviceId":"playtest-device","os":"2","version":"[0-9.]+","lang":"en".)"));

  server.Answer("/api/profile", 201, "hello");
  EXPECT_EQ(Post("/api/profile"), "success hello");
  EXPECT_EQ(server.CallsTo("/api/profile").at(0).authorization, "Bearer dev-token-1");
  EXPECT_EQ(server.CallsTo("/api/profile").at(0).contentType, "application/json");
  // A 200 with an empty body is an error, while the 201 with a text was a success.
  server.Answer("/api/profile", 200, "");
  EXPECT_EQ(Post("/api/profile"), "error Error: Server error!");

  // The text breaks off inside the token, so a parser's message that quoted it would carry the
  // token into the log.
  server.Answer(kLogin, 200, R"({"accessToken": "dev-token-cut-short)");
  api.Login();
  Settle();
  EXPECT_FALSE(api.IsLoggedIn());
  // The restart makes the game write what it saves on ending, before the log and the files are
  // searched.
  rig.Restart();
  EXPECT_FALSE(rig.Logged("dev-token"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(rig.Path())) {
    if (!file.is_regular_file()) continue;
    EXPECT_THAT((std::ostringstream() << std::ifstream(file.path()).rdbuf()).str(), Not(HasSubstr("dev-token")));
  }
}

TEST_F(BackEnd, ARefusedTokenDropsTheRequestAndLogsInAgainAtMostTwice) {
  Settle();
  server.Answer("/api/profile", 401, "");
  // The first two refusals each cause a new login, which with the one at launch makes three. The
  // third only drops the token, so the fourth request is never sent. Neither callback runs.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Post("/api/profile"), "");
  EXPECT_THAT(server.CallsTo(kLogin), SizeIs(3));
  EXPECT_THAT(server.CallsTo("/api/profile"), SizeIs(3)) << "without a token nothing is sent";
}

TEST_F(BackEnd, AGiftCodeGivesItsPackOrAReason) {
  EXPECT_THAT(Redeem("WELCOME"), HasSubstr(R"({"Key":"Coin","Value":"500"})"));
  EXPECT_EQ(server.CallsTo(kGiftCode).at(0).body,
            R"({"appId":"app","deviceId":"playtest-device","os":2,"code":"WELCOME"})");
  EXPECT_EQ(server.CallsTo(kGiftCode).at(0).authorization, "");
  EXPECT_EQ(Redeem("WELCOME"), "This code has already been used.");
  // Quotes, braces and a backslash must be escaped to reach the server as one code; unescaped they
  // would break up the request.
  EXPECT_EQ(Redeem("\"},{\\"), "This code is not valid.");

  // An empty body, a page, a missing result, a null gift and an amount that is no number must all
  // end in the same message, with no gift given.
  for (const char* body : {"", "<html>", R"({"code": 0})", R"({"code": 0, "result": {"gift": null}})",
                           R"({"result": {"gift": {"Items": [{"Key": "Gem", "Value": "many"}]}}})"}) {
    server.Answer(kGiftCode, 200, body);
    EXPECT_EQ(Redeem("WELCOME"), "Server error!") << body;
  }
  server.Answer(kGiftCode, 503, "{}");
  EXPECT_THAT(Redeem("WELCOME"), HasSubstr("503"));
}

TEST_F(BackEnd, TrackingRecordsReachTheEventLog) {
  api.TrackInApp({"pack", "iapsuccess", "1.99"});
  Settle();
  const devserver::Call call = server.CallsTo(std::string(APIController::COMMON_URL)).at(0);
  // Checked from both ends so that the version in between may change.
  EXPECT_THAT(call.body, testing::StartsWith(R"({"appId":"app","deviceId":"playtest-device","os":"2","version":)"));
  EXPECT_THAT(call.body, testing::EndsWith(R"("deviceName":"Playtest","facebookId":"null","firebaseId":"null",)"
                                           R"("name":"pack","value":"iapsuccess","num":"0","numstr":"1.99"})"));
}

}  // namespace
}  // namespace online
