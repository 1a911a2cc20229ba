/*
 * Talks to the back end over HTTP in sequences that wait for the answer and then run a callback.
 * Login stores an access token, which IEPostRequest sends along; a 401 clears it and logs in again
 * while attempts remain. Gift codes and event tracking post without the token, and tracking
 * reports failures to the log alone. Answers are parsed inside try blocks, so malformed JSON ends
 * as an error and not as an exception in a sequence.
 */
#include "online/api_controller.h"

#include <variant>

#include "data/game_tables.h"
#include "engine/services.h"
#include "engine/settings.h"

namespace online {
namespace {

using engine::LogInfo;

constexpr double kTimeOutSeconds = 5;
constexpr int kOk = 200;
constexpr int kCreated = 201;
constexpr int kUnauthorised = 401;
constexpr const char* kServerError = "Server error!";

std::string Token() { return engine::Platform().secrets.Get(APIController::kTokenName); }
void StoreToken(std::string_view token) { engine::Platform().secrets.Set(APIController::kTokenName, token); }

void OnLoginAnswer(const std::string& body) {
  try {
    StoreToken(data::FromJson<LoginResponse>(body).accessToken);
  } catch (const data::JsonError&) {
    // An unreadable answer clears the old token too, so IsLoggedIn turns false and unforced
    // requests stop.
    StoreToken("");
    // The parser's own message quotes the text, which may hold a token.
    engine::LogError("The answer to the login cannot be read.");
  }
}

void OnLoginFailed(const std::string& /*error*/) {
  StoreToken("");
  LogInfo("Fail to login");
}

platform::WebRequest JsonPost(const std::string& server, std::string_view path, std::string json) {
  return {.url = server + std::string(path),
          .method = "POST",
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(json)};
}

// The gift, or the text to show in its place.
std::variant<data::Pack, std::string> ReadGift(const std::string& body) {
  try {
    // The code is read first because the type of "result" depends on it: a refusal carries a text
    // to show, a success an object with the gift. Parsing straight into the success type would
    // lose the refusal's text.
    if (data::FromJson<GiftCodeVerdict>(body).code == GiftCodeVerdict::kRefused) {
      return data::FromJson<GiftCodeResponse>(body).result;
    }
    // A missing gift makes value() throw, which lands in the same handler as bad JSON, an empty
    // pack or unusable amounts.
    data::Pack gift = data::FromJson<GiftCodeSuccess>(body).result.gift.value();
    data::Require(!gift.Items.empty(), "the gift is empty");
    data::RequireAmounts(gift.Items);
    return gift;
  } catch (const std::exception&) {
    // The details are dropped here, and the player gets the same general text for each of these
    // failures.
    LogInfo("{}", kServerError);
    return kServerError;
  }
}

}  // namespace

// A token that is empty or made of spaces alone counts as none.
bool APIController::IsLoggedIn() const { return Token().find_first_not_of(' ') != std::string::npos; }

const std::string& APIController::Domain() const {
  return engine::Settings().Text(isTester ? "backendDevUrl" : "backendUrl");
}

void APIController::Login() {
  // The budget stops a loop, since a login that is itself answered with 401 comes back here.
  // Starting from 3, the login at start-up leaves 2 for renewals, and nothing here raises the
  // count again.
  if (retryCount <= 0) return;
  --retryCount;
  // Forced, because there is no token yet and the check in IEPostRequest would end the request at
  // once.
  Run(IEPostRequest(data::ToJson(LoginInfo()), std::string(LOG_IN_URL), true, OnLoginAnswer, OnLoginFailed));
}

// The texts and callbacks are taken by value: the sequence resumes on a later frame, when
// references to the caller's temporaries would dangle.
engine::Sequence APIController::IEPostRequest(std::string strRequest, std::string strUrl, bool force,
                                              TextCallback successCallback, TextCallback errorCallback) {
  if (!force && !IsLoggedIn()) co_return;
  platform::WebRequest request = JsonPost(Domain(), strUrl, strRequest);
  request.headers.emplace_back("Authorization", "Bearer " + Token());
  request.timeoutSeconds = kTimeOutSeconds;
  const platform::WebResponse answer = co_await engine::Fetch(request);
  if (isTester) LogInfo("{} : {}\n{}", request.url, answer.status, strRequest);
  LogInfo("request.responseCode {}", answer.status);

  // Another success status, such as 204, does not pass and ends in the last branch, where the
  // error callback gets the answer's error text.
  if (answer.Succeeded() && (answer.status == kOk || answer.status == kCreated)) {
    // Without a success callback the body does not matter, so an empty one is not reported as an
    // error either.
    if (!successCallback) co_return;
    if (!answer.body.empty()) {
      successCallback(answer.body);
    } else if (errorCallback) {
      errorCallback(fmt::format("Error: {}", kServerError));
    }
  } else if (answer.status == kUnauthorised) {
    // Cleared before the new login, so other unforced requests hold back until a fresh token is
    // stored.
    StoreToken("");
    Login();
  } else {
    LogInfo("Error: {}\n{}", strUrl, strRequest);
    LogInfo("Error: {}", answer.error);
    if (errorCallback) errorCallback(answer.error);
  }
}

void APIController::RedeemGiftCode(std::string giftCode, PackCallback successCallback, TextCallback errorCallback) {
  Run(_RedeemGiftCode(std::move(giftCode), std::move(successCallback), std::move(errorCallback)));
}

engine::Sequence APIController::_RedeemGiftCode(std::string giftCode, PackCallback successCallback,
                                                TextCallback errorCallback) {
  const std::string json = data::ToJson(GiftCodeRequest{.code = std::move(giftCode)});
  const platform::WebResponse answer = co_await engine::Fetch(JsonPost(Domain(), GIFT_CODE_URL, json));
  // This covers failed requests; an answer that arrives but refuses the code is told apart by
  // ReadGift.
  if (!answer.Succeeded()) {
    LogInfo("Error : {}", answer.error);
    co_return errorCallback(answer.error);
  }
  // The variant holds either the pack or a text, so exactly one of the callbacks below runs. Both
  // are called without a check and must not be empty.
  const std::variant<data::Pack, std::string> outcome = ReadGift(answer.body);
  if (const auto* gift = std::get_if<data::Pack>(&outcome)) {
    successCallback(*gift);
  } else {
    errorCallback(std::get<std::string>(outcome));
  }
}

// The three kinds of record go to the same address; their JSON fields are what tells them apart.
void APIController::TrackTask(const TaskTracking& record) { Run(IEPostPlayerInfo(data::ToJson(record))); }
void APIController::TrackFirstChoice(const FirstChoiceTracking& record) { Run(IEPostPlayerInfo(data::ToJson(record))); }
void APIController::TrackInApp(const InAppTracking& record) { Run(IEPostPlayerInfo(data::ToJson(record))); }

engine::Sequence APIController::IEPostPlayerInfo(std::string strRequest) {
  // Events have a server setting of their own, so isTester, which switches Domain, has no effect
  // on them.
  const std::string& server = engine::Settings().Text("eventLogUrl");
  const platform::WebResponse answer = co_await engine::Fetch(JsonPost(server, COMMON_URL, std::move(strRequest)));
  // A lost event is logged and dropped, and the caller is not told.
  if (!answer.Succeeded()) LogInfo("Error : {}", answer.error);
}

}  // namespace online
