// One folder of files, named by relative paths with "/". No operation throws; a failed change is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(std::string_view name) const = 0;
  // Nothing when the file is missing or unreadable.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // The names of the files and folders directly inside `folder` ("" is the top), sorted. Folders end in "/".
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
  // The path to hand to a library that opens files itself.
  virtual std::string PathOf(std::string_view name) const = 0;

  // Replaces the file whole or not at all, making its folder when needed.
  virtual bool Write(std::string_view name, std::string_view bytes) = 0;
  // Adds to the end of a file, with no promise about a crash.
  virtual bool Append(std::string_view name, std::string_view bytes) = 0;
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual bool Remove(std::string_view name) = 0;
};

}  // namespace platform
