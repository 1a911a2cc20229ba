// The playtest language: one command to a line, "#" starts a comment. docs/architecture.md lists the commands.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace playtest {

// Results go to `out`. A Failure names the line.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);
// Answers what the script printed.
std::string RunScript(Driver& driver, const std::string& script);

}  // namespace playtest
