/*
 * Checks the desktop file store and what is built on it: preferences, the data folder's lock and
 * the device identifier. Each test gets a scratch folder of its own and works on a "data" folder
 * inside it, which leaves room beside it for files that must stay out of reach.
 */
#include "platform/desktop/desktop.h"
#include "support/rig.h"

namespace platform {
namespace {

using namespace std::string_literals;

class Storage : public testing::Test, public test::LogRecorder {
 protected:
  playtest::ScratchFolder scratch;
  std::unique_ptr<Files> files = desktop::OpenFolder(scratch.Path() / "data");
};

TEST_F(Storage, FilesAreReplacedWholeAndLeaveNothingBehind) {
  ASSERT_TRUE(files->Write("a/one", "a longer first text"));
  // Shorter than the first text, so leftovers of that would show. The s suffix keeps the zero
  // byte, where a plain literal would end the string at "x".
  ASSERT_TRUE(files->Write("a/one", "x\0y"s));
  ASSERT_TRUE(files->Append("a/one", "z"));
  ASSERT_TRUE(files->Rename("a/one", "two"));
  EXPECT_EQ(files->Read("two"), "x\0yz"s);
  EXPECT_EQ(files->Read("a/one"), std::nullopt);
  EXPECT_EQ(files->Read("a"), std::nullopt);

  EXPECT_FALSE(files->Write("a", "over a folder"));
  EXPECT_TRUE(Logged("Cannot write a"));
  EXPECT_THAT(files->List(""), testing::ElementsAre("a/", "two"));
}

TEST_F(Storage, NoNameLeadsOutOfTheFolder) {
  const auto outside = desktop::OpenFolder(scratch.Path());
  outside->Write("secret", "kept");
  // Makes the folder "a", so that "a/../../secret" really does lead to the file outside.
  files->Write("a/own", "");
  for (const std::string& name : {"../secret"s, "a/../../secret"s, outside->PathOf("secret")}) {
    EXPECT_EQ(files->Read(name), std::nullopt) << name;
    EXPECT_FALSE(files->Write(name, "spoilt")) << name;
    files->Remove(name);
  }
  EXPECT_EQ(outside->Read("secret"), "kept");
}

TEST_F(Storage, PreferencesKeepTheirTypesAndReachTheFileOnlyWhenSaved) {
  Preferences written(*files, "prefs");
  written.SetInt("int", -3);
  written.SetFloat("whole", 8.25e8f);
  written.SetFloat("price", 0.99f);
  written.SetString("text", "寿司\n");
  written.Save();
  // Comes after the save and is not saved itself, so the file still holds -3.
  written.DeleteKey("int");

  const Preferences read(*files, "prefs");
  EXPECT_EQ(read.GetInt("int"), -3);
  EXPECT_EQ(read.GetFloat("whole"), 8.25e8f);
  EXPECT_EQ(read.GetFloat("price"), 0.99f);
  EXPECT_EQ(read.GetString("text"), "寿司\n");
  // A float without a fraction is still a float: asked for as an int, it yields the default.
  EXPECT_EQ(read.GetInt("whole", 7), 7);
}

TEST_F(Storage, DamagedPreferencesAreLoggedAndStartEmpty) {
  for (const char* damage : {"{\"a\": 1", "[1]", ""}) {
    files->Write("prefs", damage);
    // A fresh recorder each round, so an earlier round's message can't pass for this one's.
    const test::LogRecorder log;
    EXPECT_FALSE(Preferences(*files, "prefs").HasKey("a"));
    EXPECT_TRUE(log.Logged("damaged")) << damage;
  }
}

TEST_F(Storage, OneGameAtATimeUsesADataFolder) {
  std::optional<desktop::DataFolderLock> first(scratch.Path() / "data");
  EXPECT_THROW(desktop::DataFolderLock(scratch.Path() / "data"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(desktop::DataFolderLock(scratch.Path() / "data"));

  files->Write("file", "");
  EXPECT_THROW(desktop::DataFolderLock(scratch.Path() / "data/file/below"), std::runtime_error);
}

TEST_F(Storage, TheDeviceKeepsItsIdentifierUntilItIsDamaged) {
  const auto crypto = desktop::MakeCrypto();
  // Builds a new device each time, so an identifier can stay the same only by way of the stored
  // file.
  const auto identifier = [&] { return desktop::MakeDevice(*files, *crypto)->UniqueIdentifier(); };
  const std::string first = identifier();
  EXPECT_EQ(identifier(), first);
  files->Write("device_id", "short");
  EXPECT_THAT(identifier(), testing::AllOf(testing::Ne(first), testing::MatchesRegex("[0-9a-f]{32}")));
}

}  // namespace
}  // namespace platform
