// What no stand-in can show: a process that is really killed, and a file system that really refuses to take more.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "data/records/key_value.h"
#include "sandbox/sandbox_store.h"
#include "shop/packs/iap_pack_helper.h"
#include "support/game.h"

namespace {

using data::Hub;

const std::string kPack = shop::ProductId("gems1");

// What a save must never take back.
struct Progress {
  int level = 0, tasks = 0, purchases = 0;

  static Progress Now() {
    const data::GameData& record = Hub().gameData;
    return {record.Level, static_cast<int>(record.DoneTasks.size()),
            static_cast<int>(std::lround(record.user_iap_value / shop::CataloguePack(kPack).Price))};
  }
};

// Someone playing in a process of their own, who says what has been achieved whenever a save has been made.
class Player {
 public:
  explicit Player(playtest::Options options) {
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0) throw std::runtime_error("cannot start a player");
    if (process_ == 0) PlayForEver(std::move(options), ends[1]);
    close(ends[1]);
    reports_ = ends[0];
  }
  ~Player() { close(reports_); }

  // False once the process has gone.
  bool AwaitSave() { return read(reports_, &saved, sizeof saved) == sizeof saved; }

  // False if the process had ended by itself.
  bool Kill() {
    kill(process_, SIGKILL);
    while (AwaitSave()) continue;
    int status = 0;
    return waitpid(process_, &status, 0) == process_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  Progress saved;

 private:
  [[noreturn]] static void PlayForEver(playtest::Options options, int reports) {
    try {
      test::Rig game(std::move(options));
      Hub().hooks.recordSaved.Connect(Hub(), [reports] {
        const Progress progress = Progress::Now();
        if (write(reports, &progress, sizeof progress) < 0) _exit(EXIT_FAILURE);
      });
      playtest::AwaitScene(game);
      for (bool buys = game.Seed() % 2 == 0;; buys = true) {
        if (buys) Buy(game);
        game.Play(fmt::format("bot {}", Hub().Level() + 1));
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "The player gave up: {}\n", error.what());
    }
    _exit(EXIT_FAILURE);
  }

  static void Buy(test::Rig& game) {
    sandbox::SandboxStore& store = *engine::Find<sandbox::SandboxStore>();
    game.WaitUntil([&] { return store.Unconfirmed().empty(); }, "the last purchase");
    store.Buy(kPack, "");
    game.Play("await-tap StoreApprove\nwait 0.5");
  }

  pid_t process_ = 0;
  int reports_ = -1;
};

// tests/stress/run asks for many more.
int Kills() {
  const char* asked = std::getenv("KILLS");
  return asked ? data::ParseInt(asked) : 4;
}

TEST(Disaster, AKillAtAnyMomentLosesNoSavedLevelTaskOrPurchase) {
  constexpr int kMostSaves = 40, kMostMicroseconds = 5000;
  const playtest::ScratchFolder folder;
  std::mt19937 dice(static_cast<unsigned>(Kills()));
  playtest::Options options{.dataDir = folder.Path()};
  test::Rig(options).Play("level 3");
  Progress known;
  for (int round = 1; round <= Kills(); ++round) {
    SCOPED_TRACE(fmt::format("kill {}", round));
    options.seed = static_cast<uint64_t>(round);
    options.start = fmt::format("{}-03-02 10:00:00", 2026 + round);
    Player player(options);
    player.saved = known;
    for (auto saves = dice() % kMostSaves; saves > 0 && player.AwaitSave();) --saves;
    std::this_thread::sleep_for(std::chrono::microseconds(dice() % kMostMicroseconds));
    ASSERT_TRUE(player.Kill());

    test::Rig next(options);
    const int paidFor = platform::Preferences(next.Machine().data, "sandbox/store.json").GetInt("sold");
    playtest::AwaitScene(next);
    // Whatever the store reports again is granted and confirmed first.
    next.WaitUntil([] { return engine::Find<sandbox::SandboxStore>()->Unconfirmed().empty(); }, "the store");
    known = Progress::Now();
    ASSERT_GE(known.level, player.saved.level);
    ASSERT_GE(known.tasks, player.saved.tasks);
    ASSERT_GE(known.purchases, player.saved.purchases);
    ASSERT_EQ(known.purchases, paidFor) << "a purchase is granted once";
    ASSERT_FALSE(next.Logged("data is invalid") || next.Machine().data.Exists(data::kDamagedSaveFile));
  }
  fmt::print("{} kills, up to level {} with {} tasks and {} purchases\n", Kills(), known.level, known.tasks,
             known.purchases);
}

// While it lives, a write that would take a file beyond a few bytes is cut short and fails.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit little{100, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &little);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Disaster, OnAFullDiskPlayGoesOnAndTheLastGoodSaveSurvives) {
  test::Game game({.level = 3});
  Hub().SaveData(false);
  const std::optional<std::string> goodSave = game.Machine().data.Read(data::kSaveFile);
  {
    const FullDisk full;
    game.Play("bot 4");
    game.Relaunch();
  }
  EXPECT_TRUE(game.Logged("Cannot write data.dat"));
  EXPECT_EQ(game.Machine().data.Read(data::kSaveFile), goodSave);
  EXPECT_EQ(Hub().Level(), 3);

  game.Play("bot 4");
  game.KillAndRelaunch();
  EXPECT_EQ(Hub().Level(), 4);
}

}  // namespace
