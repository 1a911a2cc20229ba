// The desktop's keyring. It can take any time to answer, or ask the player for a password, so the game reads and writes
// a copy in memory and a thread of its own keeps the keyring in step.
#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

constexpr auto kPatienceAtExit = std::chrono::seconds(2);
constexpr const char* kProfile = "profile";
constexpr const char* kName = "name";

const SecretSchema kSchema{
    .name = "com.merge.lirra.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kName, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class Keyring : public Secrets {
 public:
  explicit Keyring(std::string profile) : profile_(std::move(profile)) {
    jobs_.emplace_back([this](GError** error) { Download(error); });
    worker_ = std::thread([this] { Work(); });
  }

  ~Keyring() override {
    {
      std::unique_lock lock(mutex_);
      changed_.wait_for(lock, kPatienceAtExit, [this] { return jobs_.empty(); });
      closing_ = true;
    }
    changed_.notify_all();
    g_cancellable_cancel(cancel_);
    worker_.join();
    g_object_unref(cancel_);
  }

  bool Ready() const override {
    const std::scoped_lock lock(mutex_);
    return ready_;
  }

  std::string Get(std::string_view name) const override {
    const std::scoped_lock lock(mutex_);
    const auto found = secrets_.find(name);
    return found == secrets_.end() ? "" : found->second;
  }

  void Set(std::string_view name, std::string_view secret) override {
    const std::scoped_lock lock(mutex_);
    secrets_[std::string(name)] = secret;
    Post([this, name = std::string(name), secret = std::string(secret)](GError** error) {
      Upload(name, secret, error);
    });
  }

  void DeleteAll() override {
    const std::scoped_lock lock(mutex_);
    secrets_.clear();
    wiped_ = true;
    Post([this](GError** error) {
      secret_password_clear_sync(&kSchema, cancel_, error, kProfile, profile_.c_str(), nullptr);
    });
  }

 private:
  using Job = std::function<void(GError**)>;

  // Called with the lock held. The log belongs to the main thread, so this is also where a failure is told.
  void Post(Job job) {
    if (!failure_.empty() && !std::exchange(warned_, true)) {
      LogWarning("No keyring, so secrets last for this run only: {}", failure_);
    }
    jobs_.push_back(std::move(job));
    changed_.notify_all();
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
      if (closing_) return;
      const Job job = jobs_.front();
      GError* error = nullptr;
      lock.unlock();
      job(&error);
      lock.lock();
      if (error) failure_ = error->message;
      g_clear_error(&error);
      jobs_.pop_front();
      ready_ = true;
      changed_.notify_all();
    }
  }

  // A locked keyring is left locked: nobody should be asked for a password just for starting a game.
  void Download(GError** error) {
    GList* items =
        secret_password_search_sync(&kSchema, SECRET_SEARCH_ALL, cancel_, error, kProfile, profile_.c_str(), nullptr);
    for (const GList* item = items; item; item = item->next) Remember(SECRET_RETRIEVABLE(item->data));
    g_list_free_full(items, g_object_unref);
  }

  void Remember(SecretRetrievable* item) {
    SecretValue* value = secret_retrievable_retrieve_secret_sync(item, cancel_, nullptr);
    if (!value) return;
    GHashTable* attributes = secret_retrievable_get_attributes(item);
    const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, kName));
    if (const char* secret = secret_value_get_text(value); name && secret) {
      // What the game has stored or deleted in the meantime is newer.
      const std::scoped_lock lock(mutex_);
      if (!wiped_) secrets_.try_emplace(name, secret);
    }
    g_hash_table_unref(attributes);
    secret_value_unref(value);
  }

  void Upload(const std::string& name, const std::string& secret, GError** error) {
    if (secret.empty()) {
      secret_password_clear_sync(&kSchema, cancel_, error, kProfile, profile_.c_str(), kName, name.c_str(), nullptr);
    } else {
      secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Merge Lirra", secret.c_str(), cancel_, error,
                                 kProfile, profile_.c_str(), kName, name.c_str(), nullptr);
    }
  }

  const std::string profile_;
  GCancellable* const cancel_ = g_cancellable_new();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::string, std::less<>> secrets_;
  std::deque<Job> jobs_;  // the first is the one being done
  std::string failure_;
  bool ready_ = false, wiped_ = false, warned_ = false, closing_ = false;

  std::thread worker_;
};

}  // namespace

std::unique_ptr<Secrets> OpenKeyring(std::string profile) { return std::make_unique<Keyring>(std::move(profile)); }

}  // namespace platform::desktop
