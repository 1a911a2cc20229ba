/*
 * Turns records into compact JSON text and reads them back with type checks. The writer appends to
 * one growing string and decides on commas by looking at its last character. The reader parses the
 * whole text into a tree, then hands out small views that point into it. Each view carries the
 * name of its nearest field, so that a mismatch raises a JsonError saying where it was found.
 */
#include "data/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/saturate.h"

namespace data {
namespace {

// The shortest digits that read back equal. JSON has no way to write the numbers that are not finite.
template <class Number>
void AppendNumber(std::string& text, Number number) {
  // 32 characters hold the longest result, about 24 for a double. A number that is not finite is
  // written as 0.
  char digits[32];
  text.append(digits, std::to_chars(digits, std::end(digits), std::isfinite(number) ? number : Number{}).ptr);
}

// Bytes outside ASCII fail this test whether char is signed or not.
bool IsPlain(char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; }

}  // namespace

void JsonWriter::Write(bool flag) { text += flag ? "true" : "false"; }
void JsonWriter::Write(int number) { AppendNumber(text, number); }
void JsonWriter::Write(int64_t number) { AppendNumber(text, number); }
void JsonWriter::Write(float number) { AppendNumber(text, number); }
void JsonWriter::Write(double number) { AppendNumber(text, number); }

void JsonWriter::Write(std::string_view letters) {
  // Plain text needs no escapes and is copied as it is. The rest goes through the library, which
  // replaces broken UTF-8 where its default would throw.
  if (std::ranges::all_of(letters, IsPlain)) {
    text.append(1, '"').append(letters).append(1, '"');
  } else {
    text += nlohmann::json(letters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

// An opening bracket can be the last character only before the first element, because a text
// ending in one still closes with a quote. The string must not be empty here; callers write their
// bracket first.
void JsonWriter::Separate() {
  if (text.back() != '[' && text.back() != '{') text += ',';
}

void JsonWriter::WriteKey(std::string_view name) {
  Separate();
  // Names are not escaped, which holds because they are C++ identifiers.
  text.append(1, '"').append(name).append("\":");
}

void JsonReader::Parse(std::string_view text, const std::function<void(JsonReader)>& read) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(error.what());
  }
  // The tree is local to this call, so a reader kept after it would dangle.
  read({document, "the text"});
}

void JsonReader::Read(bool& flag) const {
  Expect(value_->is_boolean(), "true or false");
  flag = value_->get<bool>();
}

// Going through double accepts 3.0 as 3, while 3.5 and 3000000000 differ from the converted value
// and throw. The field has already been overwritten by then.
void JsonReader::Read(int& number) const {
  double wide = 0;
  Read(wide);
  number = core::Saturate(wide);
  Expect(number == wide, "a 32-bit whole number");
}

// Read directly, since a double cannot hold every 64-bit number. Unlike the 32-bit case, 5.0 is
// refused.
void JsonReader::Read(int64_t& number) const {
  Expect(value_->is_number_integer(), "a whole number");
  number = value_->get<int64_t>();
}

void JsonReader::Read(float& number) const {
  double wide = 0;
  Read(wide);
  number = static_cast<float>(wide);
  // Tested after narrowing: 1e39 is finite as a double but not as a float.
  Expect(std::isfinite(number), "a 32-bit number");
}

void JsonReader::Read(double& number) const {
  Expect(value_->is_number(), "a number");
  number = value_->get<double>();
}

void JsonReader::Read(std::string& letters) const {
  Expect(value_->is_string(), "a text");
  letters = value_->get_ref<const std::string&>();
}

size_t JsonReader::Length() const {
  Expect(value_->is_array(), "a list");
  return value_->size();
}

// The index is not checked, so Length has to come first. Elements keep the list's name for errors.
JsonReader JsonReader::Element(size_t index) const { return {(*value_)[index], name_}; }

std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  Expect(value_->is_object(), "an object");
  const auto& members = value_->get_ref<const nlohmann::json::object_t&>();
  const auto found = members.find(name);
  // Null is treated like a missing key, which leaves the field's default in place.
  if (found == members.end() || found->second.is_null()) return std::nullopt;
  return JsonReader(found->second, name);
}

void JsonReader::Expect(bool holds, std::string_view kind) const {
  if (!holds) throw JsonError(fmt::format("expected {} in {}", kind, name_));
}

}  // namespace data
