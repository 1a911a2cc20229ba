/*
 * Loads a JSON object into a map once, answers every read from that map, and writes the whole map
 * back in Save. Setters and deletions mark changed_ only when they alter something, and Save does
 * nothing without that mark.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace platform {

Preferences::Preferences(Files& files, std::string fileName) : files_(files), fileName_(std::move(fileName)) {
  if (!files_.Exists(fileName_)) return;
  // With exceptions off, a parse error gives a discarded value, which is no object. An unreadable
  // file becomes empty text and ends the same way.
  const auto stored = nlohmann::json::parse(files_.Read(fileName_).value_or(""), nullptr, false);
  if (!stored.is_object()) {
    LogWarning("{} is damaged; starting with empty preferences", fileName_);
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    // The JSON type picks the type held. Booleans, nulls, arrays and objects are skipped, so the
    // next write drops them.
    if (value.is_number_integer()) {
      values_[key] = value.get<int>();
    } else if (value.is_number_float()) {
      values_[key] = value.get<float>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    }
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Variants compare by type as well as value: putting the float 1 over the int 1 is a change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// The |= keeps an earlier unsaved change marked when this key is absent.
void Preferences::DeleteKey(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

void Preferences::Save() {
  if (!changed_) return;
  auto stored = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& held) { stored[key] = held; }, value);
  // Invalid UTF-8 is replaced, since dump would otherwise throw. A failed write leaves changed_
  // set, so the next Save tries again.
  changed_ = !files_.Write(fileName_, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
