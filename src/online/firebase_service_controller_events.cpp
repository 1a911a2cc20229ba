// The names and parameters of the analytics and attribution events. Dashboards read them: they do not change.
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "online/api_controller.h"
#include "online/firebase_service_controller.h"

namespace online {
namespace {

using Parameters = std::vector<platform::AnalyticsParameter>;

// Shared by LogEarn and LogSpend so that both report the same three parameters. The amount is
// passed on with its sign as given and is sent as a number, not as text.
Parameters CurrencyFlow(std::string_view name, int amount, std::string_view source) {
  return {{"virtual_currency_name", std::string(name)}, {"value", amount}, {"item_name", std::string(source)}};
}

Parameters TaskAndLevel(const std::string& taskID) { return {{"TaskID", taskID}, {"Level", data::Hub().Level()}}; }

// Gives the level as text, while TaskAndLevel passes on the hub's value as it is. Changing one to
// match the other would change the type of the parameter that is sent.
std::string LevelText() { return std::to_string(data::Hub().Level()); }

// LogUserGuideByStep and LogTutorialComplete both report under this token. Their parameters tell
// them apart: the first sends "UserGuideByStep", the second "level".
const std::string& TutorialToken() { return engine::Settings().Text("attribution.tutorialToken"); }

}  // namespace

// The named analytics events go to the cloud service through here, while attribution events take
// TrackAttribution instead. There is no test for a test device at this point, so a method that
// must stay silent on one has to ask IsTestDevice itself.
void FirebaseServiceController::LogEvent(std::string_view EventName, const Parameters& parameters) {
  cloud_->LogEvent(EventName, parameters);
}

void FirebaseServiceController::LogErrorDeserializeData(const std::string& data, const std::string& err) {
  LogEvent("ErrorDeserializeData", {{"item_name", err}, {"value", data}});
}

void FirebaseServiceController::LogUsingBackUpData(const std::string& data) {
  LogEvent("UsingBackUpData", {{"item_name", engine::Platform().device.UniqueIdentifier()}, {"value", data}});
}

void FirebaseServiceController::LogUserGuideByStep(std::string_view txtKey) {
  engine::LogInfo("{}", txtKey);
  // The local log line above is written on a test device too; analytics and attribution are both
  // skipped.
  if (IsTestDevice()) return;
  LogEvent("UserGuideByStep", {{"source_user_guide", std::string(txtKey)}});
  TrackAttribution({TutorialToken(), {{"UserGuideByStep", std::string(txtKey)}}});
}

void FirebaseServiceController::LogAdsShow(std::string_view adsName) {
  if (!IsTestDevice()) LogEvent("ads_show", {{"source_ads_show", std::string(adsName)}});
}

void FirebaseServiceController::LogAdsView(std::string_view adsName) {
  if (!IsTestDevice()) LogEvent("ads_viewed", {{"source_ads_viewed", std::string(adsName)}});
}

void FirebaseServiceController::LogSkipStory(std::string_view KeyText) {
  LogEvent("SkipStory",
           {{"item_name", std::string(engine::Texts().CurrentLanguage())}, {"value", std::string(KeyText)}});
}

void FirebaseServiceController::LogEarn(std::string_view name, int amount, std::string_view source) {
  LogEvent("earn_virtual_currency", CurrencyFlow(name, amount, source));
}

void FirebaseServiceController::LogSpend(std::string_view name, int amount, std::string_view source) {
  LogEvent("spend_virtual_currency", CurrencyFlow(name, amount, source));
}

void FirebaseServiceController::LogEventTaskStart(const std::string& taskID) {
  // Task "12" gets the marker "12start". HasKey asks just whether the key exists, so the value
  // stored with it does not matter.
  const std::string marker = taskID + "start";
  if (engine::Prefs().HasKey(marker)) return;
  engine::Prefs().SetString(marker, "");
  // The marker is saved before anything is sent. If the game stops in between, the start is lost
  // rather than reported twice.
  engine::Prefs().Save();
  APIController::Instance()->TrackTask({"ta_" + taskID, "tastart"});
  LogEvent("level_start", TaskAndLevel(taskID));
}

// Unlike the start, the end leaves no marker, so each call sends an event.
void FirebaseServiceController::LogEventTaskEnd(const std::string& taskID) {
  LogEvent("level_end", TaskAndLevel(taskID));
}

void FirebaseServiceController::LogEventFirstIAP() { LogEvent("first_iap", {{"Level", LevelText()}}); }

void FirebaseServiceController::LogEventIAPOnTask(std::string_view packID) {
  const std::vector<const data::GameTask*>& open = data::Hub().ListGameCurrentTasks;
  // Of several open tasks the last in the list is named. With none open the id is empty, and both
  // the user property and the event are still sent.
  const std::string taskID = open.empty() ? "" : open.back()->TaskID;
  SetUserProperty("task_played", taskID);
  LogEvent("iap_on_task", {{"source_iap_on_task", std::string(packID)}, {"level_name", taskID}});
}

void FirebaseServiceController::LogFirstIAPAdjust() {
  LogEventLevel(engine::Settings().Text("attribution.firstPurchaseToken"));
}

void FirebaseServiceController::LogTutorialComplete() { LogEventLevel(TutorialToken()); }

// Here the token itself names the event, and the current level is its one parameter.
void FirebaseServiceController::LogEventLevel(std::string_view eventKey) {
  TrackAttribution({std::string(eventKey), {{"level", LevelText()}}});
}

}  // namespace online
