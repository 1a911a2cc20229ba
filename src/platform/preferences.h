// Small named values kept in one file. Changes reach the file at Save(). A damaged file is logged and starts empty.
// A key holds one value; reading it as another type answers the fallback.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"

namespace platform {

class Preferences {
 public:
  Preferences(Files& files, std::string fileName);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if anything has changed since it was last written.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  Files& files_;
  std::string fileName_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace platform
