// Plain records to and from JSON. A record lists its fields once, and their names are its keys:
//
//   struct Prize {
//     std::string name;
//     std::vector<int> odds;
//     JSON_FIELDS(name, odds)
//   };
//
// A field may be a flag, a number, an enumeration, a text, another record, or a vector, optional or shared pointer of
// these. Fields are written in the order listed, and numbers read back equal whatever the locale. On reading, a key
// that is missing or null keeps the field's default, unknown keys are ignored, and a value of the wrong type throws.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#define JSON_FIELDS(...)                                        \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }               \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace data {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
concept JsonRecord = requires { T::kFieldNames; };

// Calls `visit(name, field)` for each listed field, in order.
template <JsonRecord Record>
void ForEachField(Record& record, auto visit) {
  std::string_view names = Record::kFieldNames;
  const auto nextName = [&names] {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
  };
  std::apply([&](auto&... fields) { (visit(nextName(), fields), ...); }, record.Fields());
}

class JsonWriter {
 public:
  std::string text;

  void Write(bool flag);
  void Write(int number);
  void Write(int64_t number);
  void Write(float number);
  void Write(double number);
  void Write(std::string_view letters);

  template <class Enum>
    requires std::is_enum_v<Enum>
  void Write(Enum value) {
    Write(static_cast<int>(value));
  }

  template <class T>
  void Write(const std::shared_ptr<T>& pointer) {
    Write(*pointer);
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : void(text += "null");
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    text += '[';
    for (const T& element : list) {
      Separate();
      Write(element);
    }
    text += ']';
  }

  void Write(const JsonRecord auto& record) {
    text += '{';
    ForEachField(record, [this](std::string_view name, const auto& field) {
      WriteKey(name);
      Write(field);
    });
    text += '}';
  }

 private:
  void Separate();
  void WriteKey(std::string_view name);
};

// A look at one value of a parsed text.
class JsonReader {
 public:
  // The reader is good only inside `read`.
  static void Parse(std::string_view text, const std::function<void(JsonReader)>& read);

  void Read(bool& flag) const;
  void Read(int& number) const;
  void Read(int64_t& number) const;
  void Read(float& number) const;
  void Read(double& number) const;
  void Read(std::string& letters) const;

  template <class Enum>
    requires std::is_enum_v<Enum>
  void Read(Enum& value) const {
    int number = 0;
    Read(number);
    value = static_cast<Enum>(number);
  }

  template <class T>
  void Read(std::shared_ptr<T>& pointer) const {
    Read(*(pointer = std::make_shared<T>()));
  }

  template <class T>
  void Read(std::optional<T>& value) const {
    Read(value.emplace());
  }

  template <class T>
  void Read(std::vector<T>& list) const {
    const size_t length = Length();
    list.clear();
    for (size_t i = 0; i < length; ++i) Element(i).Read(list.emplace_back());
  }

  void Read(JsonRecord auto& record) const {
    ForEachField(record, [this](std::string_view name, auto& field) {
      if (const std::optional<JsonReader> member = Member(name)) member->Read(field);
    });
  }

 private:
  JsonReader(const nlohmann::json& value, std::string_view name) : value_(&value), name_(name) {}

  size_t Length() const;
  JsonReader Element(size_t index) const;
  std::optional<JsonReader> Member(std::string_view name) const;
  void Expect(bool holds, std::string_view kind) const;

  const nlohmann::json* value_;
  std::string_view name_;  // of the nearest field, for errors
};

// One line, with no blanks.
std::string ToJson(const auto& value) {
  JsonWriter writer;
  writer.Write(value);
  return std::move(writer.text);
}

// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  JsonReader::Parse(text, [&value](JsonReader reader) { reader.Read(value); });
  return value;
}

}  // namespace data
