// The start-up gate and the remote tables.
#include "online/firebase_service_controller.h"

#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/services.h"

namespace online {
namespace {

// How long the fetch may hold up the load, in the engine's game seconds. A reply that comes later
// is still activated, but it no longer starts a load.
constexpr double kFetchPatienceSeconds = 4;
// Anything shorter cannot even be an empty list.
constexpr size_t kShortestTestIds = 10;

// The shortest text this can be read from is {"ids":[]}, which is exactly ten characters and so
// just reaches kShortestTestIds.
struct TestIdCollection {
  std::vector<std::string> ids;
  JSON_FIELDS(ids)
};

}  // namespace

FirebaseServiceController::FirebaseServiceController(engine::Ref<platform::Cloud> cloud,
                                                     engine::Ref<platform::Attribution> attribution,
                                                     AccountServices accounts)
    : cloud_(std::move(cloud)), attribution_(std::move(attribution)), accounts_(std::move(accounts)) {}

void FirebaseServiceController::OnRegistration() {
  cloud_->CheckDependencies(Bind([this](const std::string& failure) { OnDependenciesChecked(failure); }));
}

void FirebaseServiceController::OnDependenciesChecked(const std::string& failure) {
  if (!failure.empty()) {
    engine::LogError("The cloud service is unavailable: {}", failure);
    return data::Hub().LoadData(true);
  }
  isFirebaseInited = true;
  auth = accounts_.auth;
  database = accounts_.database;
  cloud_->FetchRemoteValues(Bind([this](const std::string& fetchFailure) { OnFetchCompleted(fetchFailure); }));
  // The fetch and this sequence now race to StartLoad. Without the sequence, a fetch that never
  // answers would leave the game unloaded.
  Run(DelayLoadGame());
}

void FirebaseServiceController::OnFetchCompleted(const std::string& failure) {
  if (failure.empty()) {
    // Activation comes before StartLoad, so that a load started from here can already read the
    // fetched values.
    cloud_->ActivateRemoteValues();
  } else {
    engine::LogError("cant fetch remote config {}", failure);
  }
  engine::LogInfo("OnFetchCompleted");
  StartLoad(LoadStarter::kFetch);
}

engine::Sequence FirebaseServiceController::DelayLoadGame() {
  co_await engine::GameSeconds(kFetchPatienceSeconds);
  StartLoad(LoadStarter::kTimeOut);
}

void FirebaseServiceController::StartLoad(LoadStarter starter) {
  // The first caller wins. If the fetch answers after 6 seconds, the sequence has set kTimeOut at
  // 4 and the fetch's call returns here, so the hub does not load twice.
  if (FetchRemote != LoadStarter::kNobody) return;
  FetchRemote = starter;
  data::Hub().LoadData(true);
}

std::string FirebaseServiceController::TableText(std::string_view key, bool takesRemote) const {
  // An empty remote value counts as none, so a key that is not set in the cloud falls back to the
  // built-in text.
  std::string remote = takesRemote ? cloud_->RemoteValue(key) : "";
  return remote.empty() ? data::BuiltInTableText(key) : remote;
}

std::string FirebaseServiceController::BoardTable(std::string_view key, bool takesRemote) const {
  if (takesRemote) engine::LogInfo(" remote: {}", cloud_->RemoteValue(key));
  return TableText(key, takesRemote);
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
  const std::string text = TableText("test_ids", cloud_->RemoteValue("test_ids").size() >= kShortestTestIds);
  try {
    return data::FromJson<TestIdCollection>(text).ids;
  } catch (const data::JsonError& error) {
    engine::LogWarning("test_ids is not a list of devices: {}", error.what());
    return {};
  }
}

// The list is parsed anew on each call, so the answer can change once remote values are activated.
// A list that does not parse makes this false.
bool FirebaseServiceController::IsTestDevice() const {
  return core::Contains(GetPlayTestIds(), engine::Platform().device.UniqueIdentifier());
}

}  // namespace online
