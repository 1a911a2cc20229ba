// The client of the maker's back end and event log. It logs the device in as the app starts, keeps the access token in
// the credential store, and answers through callbacks on a later frame. Nothing is retried but the login.
#pragma once

#include <functional>

#include "engine/scene/singleton.h"
#include "online/wire_records.h"

namespace online {

class APIController : public engine::Singleton<APIController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using PackCallback = std::function<void(const data::Pack&)>;

  static constexpr std::string_view kTokenName = "IEQ_Fjbzl";
  static constexpr std::string_view LOG_IN_URL = "/api/auth/login";
  static constexpr std::string_view GIFT_CODE_URL = "/api/giftcode/check";
  static constexpr std::string_view COMMON_URL = "/api/user/event";

  // Talks to the development server.
  bool isTester = false;
  // Logins left in this run.
  int retryCount = 3;

  bool IsLoggedIn() const;
  const std::string& Domain() const;

  void Login();
  // Without a token nothing happens, unless `force` is set. A token that is turned down starts a new login and drops
  // the request: neither callback runs.
  engine::Sequence IEPostRequest(std::string strRequest, std::string strUrl, bool force, TextCallback successCallback,
                                 TextCallback errorCallback);
  // Exactly one callback runs. The pack's amounts are whole numbers.
  void RedeemGiftCode(std::string giftCode, PackCallback successCallback, TextCallback errorCallback);

  void TrackTask(const TaskTracking& record);
  void TrackFirstChoice(const FirstChoiceTracking& record);
  void TrackInApp(const InAppTracking& record);

 private:
  void OnStart() override { Login(); }
  engine::Sequence _RedeemGiftCode(std::string giftCode, PackCallback successCallback, TextCallback errorCallback);
  engine::Sequence IEPostPlayerInfo(std::string strRequest);
};

}  // namespace online
