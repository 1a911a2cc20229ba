// Nothing that the tables or the code ask for by name is missing from the texts, the fonts, the art or the sounds.

#include <fstream>
#include <regex>
#include <set>

#include "core/audio/sound_library.h"
#include "engine/graphics/art.h"
#include "engine/localisation.h"
#include "engine/utf8.h"
#include "support/game.h"

namespace {

using data::Hub;
using testing::Contains;
using testing::IsEmpty;

// The whole string literals in the game's sources that begin with one of the prefixes.
std::set<std::string> NamesInTheCode(std::initializer_list<std::string_view> prefixes) {
  std::set<std::string> names;
  const auto sources = std::filesystem::canonical(platform::desktop::FindAssetFolder()).parent_path() / "src";
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::ifstream code(file.path());
    for (std::string piece; std::getline(code, piece, '"');) {
      const bool isWhole = !piece.ends_with('_') && piece.find_first_of("{ ") == piece.npos;
      if (isWhole && std::ranges::any_of(prefixes, [&](auto prefix) { return piece.starts_with(prefix); })) {
        names.insert(piece);
      }
    }
  }
  EXPECT_FALSE(names.empty());
  return names;
}

TEST(Assets, EveryKeyOfTheTablesAndTheCodeHasAText) {
  test::Game game;
  std::set<std::string> keys = NamesInTheCode({"txt_", "noti_"});
  for (const auto& item : Hub().ItemDataBases()) keys.insert({"name_" + item.ID, "des_" + item.ID});
  for (const auto& task : Hub().ListGameTasks()) keys.insert(task.TaskID + "_title");
  for (const auto& level : Hub().PlayerLevelDatas()) keys.insert(fmt::format("name_level_{}", level.Level));
  for (const auto& milestone : Hub().MilestonesDatas()) keys.insert(fmt::format("name_day_{}", milestone.ID));
  std::erase_if(keys, [](const std::string& key) { return engine::Texts().Find(key); });
  EXPECT_THAT(keys, IsEmpty());
}

TEST(Assets, EveryTextIsInEveryLanguageAndTheFontsHaveItsLetters) {
  test::EmptyRig rig;
  platform::Rasteriser& fonts = *rig.Machine().rasteriser;
  for (const auto& [key, texts] : engine::Texts().All()) {
    for (const std::string& text : texts) {
      EXPECT_NE(text, "") << key;
      const auto isDrawn = [&](char32_t c) { return c == '\n' || fonts.HasLetter(c) || fonts.HasEmoji(c); };
      EXPECT_TRUE(std::ranges::all_of(engine::DecodeUtf8(text), isDrawn)) << key << ": " << text;
    }
  }
}

// The backpack has one name, and French says "tu" to the player, as Lirra does.
TEST(Assets, EveryLanguageSpeaksToThePlayerInOneVoice) {
  test::EmptyRig rig;
  const std::array<std::regex, engine::kLanguages.size()> strays{
      std::regex(R"(\b(inventory|storage)\b)", std::regex::icase),
      std::regex(R"(\b(vous|votre|vos|faites|inventaire|réserve)\b|(^|[.!?] )\S+ez\b(?!,))", std::regex::icase),
      std::regex("倉庫|インベントリ"), std::regex(R"((^|\s)[Kk]ho(?=[\s.!?]|$)(?! báu| lạnh))")};
  // The feedback mail is the player's own words to us, and one level is named after a set phrase.
  const std::set<std::string_view> inTheirOwnWords{"setting_contactus_detail", "name_level_62"};
  for (const auto& [key, texts] : engine::Texts().All()) {
    if (inTheirOwnWords.contains(key)) continue;
    for (size_t language = 0; language < texts.size(); ++language) {
      const std::string text = std::regex_replace(texts[language], std::regex("Rendez-vous"), "");
      EXPECT_FALSE(std::regex_search(text, strays[language])) << key << ": " << texts[language];
    }
  }
}

// A missing part, gradient or emoji shows only when the picture is drawn.
TEST(Assets, EveryPictureCanBeDrawn) {
  test::EmptyRig rig;
  for (const std::string& name : NamesInTheCode({"ui_"})) EXPECT_TRUE(engine::Art().Find(name)) << name;
  for (const std::string& name : engine::Art().Names()) engine::Art().Draw(*engine::Art().Find(name), {16, 16});
  for (const char* complaint : {"No picture", "Two pictures", "cannot draw", "unknown gradient"}) {
    EXPECT_THAT(rig.LogLines(), testing::Not(Contains(testing::HasSubstr(complaint))));
  }
}

TEST(Assets, EverySoundThatTheCodePlaysExists) {
  std::set<std::string> sounds = NamesInTheCode({"sfx_"});
  sounds.erase("sfx_audio");  // the preference of the switch
  EXPECT_THAT(sounds, testing::IsSubsetOf(core::EffectNames()));
}

}  // namespace
