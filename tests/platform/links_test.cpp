#include <sys/wait.h>

#include <fstream>

#include "platform/desktop/desktop.h"
#include "support/rig.h"

namespace platform {
namespace {

// The desktop's opener is stood in for by a script that writes each call on a line, each argument in brackets.
class LinkOpener : public testing::Test, public test::LogRecorder {
 protected:
  LinkOpener() {
    const std::filesystem::path opener = scratch.Path() / "xdg-open";
    // Openers run side by side, so each writes its line whole, in one go.
    std::ofstream(opener) << fmt::format("#!/bin/sh\nline=$(printf '[%s]' \"$@\")\nprintf '%s\\n' \"$line\" >>'{}'\n",
                                         Calls());
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", fmt::format("{}:{}", scratch.Path().string(), searchPath).c_str(), 1);
  }
  ~LinkOpener() override { setenv("PATH", searchPath.c_str(), 1); }

  std::string Calls() const { return (scratch.Path() / "calls").string(); }

  // Every child of this process is an opener, so once none is left, each has written what it was given.
  std::vector<std::string> Opened() const {
    while (wait(nullptr) > 0) continue;
    std::ifstream file(Calls());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  playtest::ScratchFolder scratch;
  std::string searchPath = std::getenv("PATH");
  std::unique_ptr<Links> links = desktop::MakeLinks();
};

TEST_F(LinkOpener, HandsEachLinkOverWholeAsOneArgument) {
  const std::vector<std::string> urls{
      "https://merge-lirra.example/privacy-policy/",
      "market://details?id=com.merge.lirra.zada.restaurant",
      "mailto:feedback@merge-lirra.example?subject=Merge%20Lirra%20Feedback_id_7___0af3___Linux%20x86_64___1.0.0___"
      "Type:1"
      "&body=Hello%21%0A",
      "http://127.0.0.1:8080/a;b=(c)&d='e'*f+g,h$i!j~k[l]#m",
  };
  for (const std::string& url : urls) links->Open(url);
  std::vector<std::string> expected;
  for (const std::string& url : urls) expected.push_back("[" + url + "]");
  EXPECT_THAT(Opened(), testing::UnorderedElementsAreArray(expected));
  EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(LinkOpener, RefusesWhatCouldBeTakenForAFileAnOptionOrMore) {
  const std::vector<std::string> urls{"",
                                      "-h",
                                      "--help",
                                      "/usr/bin/xterm",
                                      "file:///etc/passwd",
                                      "javascript:alert(1)",
                                      "HTTPS://merge-lirra.example/",
                                      "https://merge-lirra.example/ --help",
                                      "https://merge-lirra.example/\nfile:///etc/passwd",
                                      "https://merge-lirra.example/\\nfile:///etc/passwd",
                                      "https://merge-lirra.example/`id`",
                                      "https://merge-lirra.example/\"",
                                      "https://merge-lirra.example/\xe5\xaf\xbf"};
  for (const std::string& url : urls) links->Open(url);
  EXPECT_THAT(Opened(), testing::IsEmpty());
  EXPECT_EQ(LogLines().size(), urls.size());
  // The log shows a refused address escaped, on one line.
  EXPECT_THAT(LogLines(), testing::Each(testing::AllOf(testing::StartsWith("Not a plain web, store or mail link: \""),
                                                       testing::Not(testing::HasSubstr("\n")))));
}

}  // namespace
}  // namespace platform
