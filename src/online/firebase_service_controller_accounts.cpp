// Signing in, the cloud copy of the record, and deleting an account.
#include "data/data_controller.h"
#include "data/record_reader.h"
#include "engine/services.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/firebase_service_controller.h"

namespace online {
namespace {

using data::Hub;
using engine::LogError;
using engine::LogInfo;
using platform::Reply;

// A service that never answers must not leave the player waiting for ever.
constexpr double kPatienceSeconds = 30;
constexpr char kNoAuthentication[] = "The authentication service is missing.";
constexpr char kNoDatabase[] = "The database service is missing.";

// Calling an empty std::function throws, and callers may leave either callback out, so the
// callbacks given to SignIn and SaveDataToDatabase are run through here.
template <class Callback, class... Args>
void Tell(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// A record passes if it parses, has something on the board and has a level above 0. Text that does
// not parse and a record that fails these checks both give nullopt, so the caller cannot tell them
// apart.
std::optional<data::GameData> PlayableRecord(const std::string& json) {
  try {
    data::GameData record = data::ReadRecord(json);
    if (!record.IIDOnBoard.empty() && record.Level > 0) return record;
  } catch (const std::exception& error) {
    LogError("The cloud copy does not parse: {}", error.what());
  }
  return std::nullopt;
}

// The save, its backup and the ad counters.
void DeleteDataFiles() {
  platform::Files& folder = engine::Platform().data;
  for (const std::string& name : folder.List("")) {
    // The match is on ".dat" anywhere in the name, not just at its end, so "a.dat.bak" goes as
    // well. Names ending in a slash are left alone.
    if (!name.ends_with('/') && name.find(".dat") != std::string::npos) folder.Remove(name);
  }
}

}  // namespace

// Gives back a callback to hand to a service in place of `done`. Both the timer and the returned
// callback hold their own copy of `done`, and the timer decides between them: a reply that finds
// it still there stops it and passes through, while a reply that finds it gone is dropped.
Reply::Callback FirebaseServiceController::WithTimeOut(Reply::Callback done) {
  const engine::Ref<engine::Task> timer =
      AfterRealSeconds(kPatienceSeconds, [done] { done(Reply::Failed("No answer came.")); });
  return [timer, done](Reply reply) {
    if (!timer) return;
    timer->Stop();
    done(std::move(reply));
  };
}

void FirebaseServiceController::SignIn(const platform::Credential& credential, TextCallback successCallback,
                                       TextCallback failCallback) {
  if (!auth) return Tell(failCallback, kNoAuthentication);
  // The callbacks are captured by value because the answer can come long after SignIn has
  // returned.
  const Reply::Callback answered = WithTimeOut([=, this](const Reply& reply) {
    const auto user = auth->CurrentUser();
    // Success needs a current user as well as a good reply. A reply that succeeded but left no
    // user goes on to the failure below and, having no error text, is told as "The sign-in met an
    // error."
    if (reply.Succeeded() && user) {
      LogInfo("User signed in successfully: {} ({})", user->displayName, user->id);
      return Tell(successCallback, "Logged in successfully");
    }
    const std::string failure = reply.status == Reply::Status::kCancelled ? "The sign-in was cancelled."
                                : reply.error.empty()                     ? "The sign-in met an error."
                                                                          : "The sign-in met an error: " + reply.error;
    LogError("{}", failure);
    Tell(failCallback, failure);
  });
  try {
    auth->SignIn(credential, answered);
  } catch (const std::exception& error) {
    // Answering here also stops the wait for an answer, so the failure is told once.
    LogError("The sign-in could not start: {}", error.what());
    answered({Reply::Status::kFailed});
  }
}

void FirebaseServiceController::SignInWithFBToken(const std::string& token, TextCallback successCallback,
                                                  TextCallback failCallback) {
  SignIn({platform::Credential::Provider::kFacebook, token}, std::move(successCallback), std::move(failCallback));
}

void FirebaseServiceController::SignOutAuth() {
  if (auth) auth->SignOut();
}

// Reads the cloud copy of the signed-in user, then lets Reconcile decide which record stays. Each
// failure before that point returns early and leaves both records as they were.
void FirebaseServiceController::SaveDataToDatabase(ReconciledCallback successCallback, TextCallback failCallback) {
  if (!auth || !database) return Tell(failCallback, auth ? kNoDatabase : kNoAuthentication);
  const auto user = auth->CurrentUser();
  if (!user) return Tell(failCallback, "Can't connect to database.");
  const Reply::Callback answered = WithTimeOut([=, this](const Reply& reply) {
    // A read that could not start fails without a text and gets the bare message. The time-out
    // carries one, which is added after the colon further down.
    if (reply.status == Reply::Status::kFailed && reply.error.empty()) {
      return Tell(failCallback, "Can't connect to database.");
    }
    if (!reply.Succeeded()) {
      return Tell(failCallback,
                  "Can't connect to database: " + (reply.error.empty() ? "The read was cancelled." : reply.error));
    }
    // There are three cases. No value means the account has no copy yet: `remote` stays empty and
    // the local record is written. A value that is not playable stops here, so the damaged copy is
    // not overwritten. A playable one is compared with the local record.
    std::optional<data::GameData> remote = reply.value ? PlayableRecord(*reply.value) : std::nullopt;
    if (reply.value && !remote) return Tell(failCallback, "The game saved with this account is damaged.");
    Reconcile(std::move(remote));
    Tell(successCallback, "Data has saved", !reply.value);
  });
  try {
    database->Read(user->id, answered);
  } catch (const std::exception& error) {
    // Answering here also stops the wait for an answer, so the failure is told once.
    LogError("The read of the cloud copy could not start: {}", error.what());
    answered({Reply::Status::kFailed});
  }
}

void FirebaseServiceController::Reconcile(std::optional<data::GameData> remote) {
  const size_t doneHere = Hub().gameData.DoneTasks.size();
  if (remote) LogInfo("{} {}", remote->DoneTasks.size(), doneHere);
  // The comparison is strict. With 5 tasks done here and 6 in the cloud the cloud record is
  // adopted and nothing is written back; with 5 and 5 the local record overwrites the cloud copy.
  // With no remote record the local one is written too.
  if (remote && doneHere < remote->DoneTasks.size()) {
    LogInfo("Use remote");
    return Hub().AdoptRecord(std::move(*remote));
  }
  if (remote) LogInfo("Use local");
  WriteCloudCopy();
}

// The flag keeps posts back from the start of a removal until ReloadAfterDeleteAcc has its answer.
// Reconcile calls WriteCloudCopy directly and so does not pass these checks.
void FirebaseServiceController::PostData() {
  if (Accounts().IsLoggedIn() && !Accounts().IsLinking() && !deletingAccount_) WriteCloudCopy();
}

// Writes the whole record under the user's id. Nobody waits for the result: a failed write is only
// logged, and the next write sends the full record again.
void FirebaseServiceController::WriteCloudCopy() {
  if (!auth || !database) return LogError("{}", auth ? kNoDatabase : kNoAuthentication);
  if (const auto user = auth->CurrentUser()) {
    database->Write(user->id, data::ToJson(Hub().gameData), [](const Reply& reply) {
      if (!reply.Succeeded()) LogError("The cloud copy was not written: {}", reply.error);
    });
  }
}

void FirebaseServiceController::DeleteAccount() {
  // Without both services and a user the method ends before the flag is raised. A second call
  // during a removal ends as well, because the exchange hands back the true that the first call
  // stored.
  const auto user = auth && database ? auth->CurrentUser() : std::nullopt;
  // A post that crossed the removal would bring the node back.
  if (!user || std::exchange(deletingAccount_, true)) return;
  // The time-out matters for the flag too: if no answer ever came, deletingAccount_ would stay set
  // and hold back both PostData and another deletion.
  database->Remove(user->id, WithTimeOut([this](const Reply& reply) { ReloadAfterDeleteAcc(reply); }));
}

void FirebaseServiceController::ReloadAfterDeleteAcc(const Reply& deleteTask) {
  deletingAccount_ = false;
  if (deleteTask.status == Reply::Status::kFailed) LogError("can't delete data {}", deleteTask.error);
  // A cancelled removal also ends here, though it is not logged as an error. Nothing on the device
  // has been touched yet, so the player keeps the game.
  if (!deleteTask.Succeeded()) return;

  // The local traces go first: the record in memory, the preferences, the secrets and the files.
  // LoadData comes after them, since a load made earlier could still find the old save. The scene
  // is reset last, when the hub has loaded again.
  Hub().ResetData();
  engine::Prefs().DeleteAll();
  engine::Platform().secrets.DeleteAll();
  engine::Prefs().Save();
  DeleteDataFiles();
  Accounts().SignOutEverywhere();
  Hub().LoadData(false);
  LogInfo("ReloadAfterDeleteAcc");
  Hub().hooks.forceResetScene();
}

}  // namespace online
