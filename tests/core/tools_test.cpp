/*
 * Checks the small helpers: text scrambling, nonces, native preferences, number formats, maths,
 * list picking and tool events. The tests stand alone, and those that need the engine's services
 * or its random numbers start an empty rig first. Expected values are worked out by hand, apart
 * from a published digest and the random picks, which are tested for their properties.
 */
#include <nlohmann/json.hpp>

#include "core/tool_helper.h"
#include "core/tools/nv_events.h"
#include "core/tools/nv_maths.h"
#include "core/tools/player_prefs_native.h"
#include "core/utils.h"
#include "engine/services.h"
#include "support/rig.h"

namespace core {
namespace {

using namespace std::string_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

TEST(Scrambling, WorksOnSixteenBitUnitsAndUndoesItself) {
  EXPECT_EQ(Utils::XOROperator("", "ab"), "");
  // The key is repeated over the text: a with a gives 0, A (0x41) with b (0x62) gives 0x23, which
  // is #, and the third letter meets a again. The suffix s keeps the zero characters in the
  // literal.
  EXPECT_EQ(Utils::XOROperator("aAa", "ab"), "\0#\0"s);
  // The accent is one unit and the apple two, which decides where the key stands for the letter after each.
  EXPECT_EQ(Utils::XOROperator("éA🍎A", "\x01\x02\x04"), "èC\U0001E34FC");
  const std::string text = "{\"name\":\"Phở 寿司 🍣\"}";
  EXPECT_EQ(Utils::XOROperator(Utils::XOROperator(text, "lirrakeys"), "lirrakeys"), text);
  EXPECT_THROW(Utils::XOROperator(text, ""), std::invalid_argument);
  EXPECT_THROW(Utils::XOROperator(text, "clé"), std::invalid_argument);
}

TEST(Nonces, UseTheAlphabetAndTheStandardDigest) {
  test::EmptyRig rig;
  // The alphabet has no capital W. Two hundred characters make a stray one likely to show.
  EXPECT_THAT(Utils::GenerateRandomString(200), testing::MatchesRegex("[0-9A-VX-Za-z._-]{200}"));
  EXPECT_THROW(Utils::GenerateRandomString(0), std::invalid_argument);
  EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(NativePreferences, AnswerTheDefaultWithoutAStore) {
  test::EmptyRig rig;
  engine::Platform().nativePreferences->SetInt("count", 3);
  EXPECT_EQ(PlayerPrefsNative::GetInt("count", 7), 3);
  // With the store gone, even a key that was written before answers the default.
  engine::Platform().nativePreferences = nullptr;
  EXPECT_EQ(PlayerPrefsNative::GetInt("count", 7), 7);
  EXPECT_EQ(PlayerPrefsNative::GetString("name", "none"), "none");
}

TEST(NumberTexts, AreShortenedAtEachThousand) {
  using namespace ToolHelper;
  // The letters begin with a at 1e15 and go up one per thousand: z is the 26th, aa follows, and
  // az, the 52nd, stands for 1e168. Beyond it the text is empty. Small values are cut, not
  // rounded, as 999.9 shows.
  const std::pair<std::string, std::string> cases[] = {
      {FormatLong(999), "999"},
      {FormatLong(1000), "1.00 K"},
      {FormatLong(2'500'000'000), "2.50 B"},
      {FormatLong(1'230'000'000'000'000), "1.23e15"},
      {FormatMultiplier(1.5), "1.50"},
      {FormatDouble(999.9), "999"},
      {FormatDouble(2000), "2 K"},
      {FormatDouble(1.5e15), "1.50 a"},
      {FormatDouble(2e168), "2 az"},
      {FormatDouble(2e171), ""},
      {FormatDouble2(0), "0"},
      {FormatDouble2(12.7), "12"},
      {FormatDouble2(1250), "1.25 K"},
      {FormatFloat(100), "100"},
      {FormatFloat(1.504), "1.5"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Maths, FindsEveryRealRootOfACubic) {
  const auto near = [](std::vector<double> roots) { return Pointwise(DoubleNear(1e-6), roots); };
  EXPECT_THAT(NVMaths::SolveCubicFunction(2, -12, 22, -12), near({1, 2, 3}));
  // This is (x - 1)² (x + 2): the double root is listed once, and the roots come in rising order.
  EXPECT_THAT(NVMaths::SolveCubicFunction(1, 0, -3, 2), near({-2, 1}));
  EXPECT_THAT(NVMaths::SolveCubicFunction(1, -3, 3, -1), near({1}));
  EXPECT_THAT(NVMaths::SolveCubicFunction(1, 0, 1, -10), near({2}));
}

TEST(Maths, TurnsAndRounds) {
  using namespace NVMaths;
  // Angles run counter-clockwise from 0 to 360 and ignore length, so a quarter turn clockwise is
  // 270.
  EXPECT_NEAR(AngleBetween({1, 0}, {0, -2}), 270, 1e-3);
  EXPECT_EQ(AngleBetween({0, 0}, {0, 1}), 0);
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(RoundVector3({0.5f, 1.5f, -2.5f}), (Vec3{0, 2, -2}));
  // The offset (2, 0, 0) turns about z first, to (0, 2, 0), and then about x, to (0, 0, 2). The
  // other order would end at (1, 3, 1).
  EXPECT_EQ(RoundVector3(RotatePointAroundPivot(Vec3{3, 1, 1}, Vec3{1, 1, 1}, Vec3{90, 0, 90})), (Vec3{1, 1, 3}));
  // 2 is equally far from 1 and 3; the earlier entry wins.
  EXPECT_EQ(RoundToClosest(2, std::array{1.f, 3.f, 9.f}), 1);
}

TEST(Lists, ArePickedFromAndCopied) {
  test::EmptyRig rig;
  const std::vector list{4, 2, 9, 2};
  // Asking for 9 of 4 gives the whole list once. Places are drawn, not values, so both 2s appear.
  EXPECT_THAT(NVMaths::GetRandomNoDuplicate(list, 9), testing::UnorderedElementsAreArray(list));
  // A value held by one place in four is missed by all 80 picks about once in ten billion runs.
  EXPECT_THAT(NVMaths::GetRandom(list, 80), testing::AllOf(testing::SizeIs(80), testing::IsSupersetOf({4, 2, 9})));
  EXPECT_THAT(ToolHelper::GetIndexOfSmallestNumber(list), ElementsAre(1, 3));
  EXPECT_ANY_THROW(ToolHelper::GetRandomInList(std::vector<int>{}));
  EXPECT_EQ(ToolHelper::CloneJson(list), list);
  const auto shared = std::make_shared<int>(5);
  EXPECT_NE(ToolHelper::Clone(shared), shared);
}

TEST(ToolEvents, ReachEachListenerOnceUntilItLeaves) {
  struct Listener : engine::Tracked, NVEventListener<NVGameEvent> {
    void OnNVEvent(const NVGameEvent& event) override { heard += event.EventName; }
    std::string heard;
  } listener;
  EventRegister::StartListening(listener);
  EventRegister::StartListening(listener);
  NVEventManager::TriggerEvent(NVGameEvent{"a"});
  EventRegister::StopListening(listener);
  NVEventManager::TriggerEvent(NVGameEvent{"b"});
  EXPECT_EQ(listener.heard, "a");
  EXPECT_THROW(EventRegister::StopListening(listener), std::invalid_argument);
}

}  // namespace
}  // namespace core
