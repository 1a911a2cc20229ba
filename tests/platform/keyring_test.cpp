// A process finds its session bus once, and must never touch the keyring of whoever runs the tests. So each case runs
// again in a process of its own, with its own home and bus.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/desktop/desktop.h"
#include "playtest/scratch_folder.h"

namespace platform::desktop {
namespace {

constexpr const char* kIsolated = "MERGE_LIRRA_ISOLATED_TEST";

// `launcher` is a shell command that ends by running its arguments.
void RunIsolated(std::string_view launcher) {
  const playtest::ScratchFolder home;
  // libsecret's search leaves a few bytes behind for each item it finds, out of any caller's reach.
  std::ofstream(home.Path() / "leaks") << "leak:secret_item_new_for_dbus_path\n";
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string command = fmt::format(
      "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' {1}=1 "
      "ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions='{0}/leaks' {2} '{3}' --gtest_brief=1 "
      "--gtest_filter={4}.{5}",
      home.Path().string(), kIsolated, launcher, std::filesystem::read_symlink("/proc/self/exe").string(),
      test.test_suite_name(), test.name());
  EXPECT_EQ(std::system(command.c_str()), 0);
}

std::unique_ptr<Secrets> Opened(const std::string& profile) {
  std::unique_ptr<Secrets> keyring = OpenKeyring(profile);
  while (!keyring->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return keyring;
}

TEST(Keyring, KeepsEachProfilesSecretsFromOneRunToTheNext) {
  if (!std::getenv(kIsolated)) {
    return RunIsolated(
        R"(dbus-run-session -- sh -c 'printf pw | gnome-keyring-daemon --unlock >/dev/null && "$@"' sh)");
  }
  {
    const auto keyring = Opened("one");
    keyring->Set("token", "first");
    keyring->Set("code", "clé");
    keyring->Set("spent", "soon gone");
  }
  Opened("two")->Set("token", "another's");
  {
    const auto early = OpenKeyring("one");
    early->Set("token", "second");
    early->Set("spent", "");
    while (!early->Ready()) std::this_thread::yield();
    EXPECT_EQ(early->Get("token") + early->Get("spent"), "second") << "older secrets arrived over newer ones";
  }
  {
    const auto keyring = Opened("one");
    EXPECT_EQ(keyring->Get("token") + keyring->Get("code") + keyring->Get("spent"), "secondclé");
    keyring->DeleteAll();
  }
  EXPECT_EQ(Opened("one")->Get("code"), "");
  EXPECT_EQ(Opened("two")->Get("token"), "another's");
}

TEST(Keyring, WithoutADaemonSecretsLastForTheRun) {
  if (!std::getenv(kIsolated)) return RunIsolated("env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent");
  const auto keyring = Opened("one");
  keyring->Set("token", "kept");
  EXPECT_EQ(keyring->Get("token"), "kept");
  EXPECT_EQ(Opened("one")->Get("token"), "");
}

}  // namespace
}  // namespace platform::desktop
