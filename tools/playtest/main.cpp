/*
 * Turns the command line into the driver's options and plays one script on one Driver, with the
 * script's output going to standard output.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/options.h"
#include "playtest/script.h"

int main(int argc, char** argv) {
  playtest::Options options;
  std::string size, scriptFile;
  CLI::App commandLine("Plays Merge Lirra from a script, on a virtual clock.", "playtest");
  commandLine.add_option("--data-dir", options.dataDir, "Where the game is saved")->type_name("DIR")->required();
  commandLine.add_option("--settings", options.settingsFile, "Overrides assets/settings.json key by key")
      ->type_name("FILE");
  commandLine.add_option("--seed", options.seed, "Decides every roll of the dice")->type_name("N");
  commandLine.add_option("--start", options.start, "The device's date and time")->type_name("'YYYY-MM-DD HH:MM:SS'");
  commandLine.add_option("--size", size, "The screen's size in pixels")->type_name("WxH");
  commandLine.add_option("SCRIPT", scriptFile, "The script; - reads standard input")->required();

  return app::RunProgram(commandLine, argc, argv, [&] {
    // The option fills a plain string, which is converted here; without it the default of 540x960
    // stays.
    if (!size.empty()) options.size = app::ParseSize(size);
    std::ifstream file(scriptFile);
    // The check comes before the driver is built, so an unreadable script fails before any game is
    // booted. The name "-" skips it, because standard input is read then.
    if (scriptFile != "-" && !file) throw std::runtime_error("cannot read the script " + scriptFile);
    playtest::Driver driver(options);
    playtest::RunScript(driver, scriptFile == "-" ? std::cin : file, std::cout);
  });
}
