/*
 * Reads tags, attributes, numbers and transforms out of SVG text without building a tree.
 * TakeTag() and TakeElement() move a view forward through the text, Tag picks out attributes, and
 * ReadNumbers() and ReadCalls() take their values apart. Tags, names and elements point into the
 * text, which must outlive them.
 */
#include "engine/graphics/markup.h"

#include <charconv>

namespace engine {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";

Transform TransformOf(const Call& call) {
  const float a = call.Argument(0);
  const Vec2 second{call.Argument(1), call.Argument(2)};
  if (call.name == "translate") return Transform::Of({a, second.x});
  if (call.name == "scale") return Transform::Of({}, 0, {a, call.Argument(1, a)});
  // The rightmost step acts first: the pivot goes to the origin, the turn follows, and the pivot
  // goes back.
  if (call.name == "rotate") return Transform::Of(second, a) * Transform::Of(-second);
  if (call.name == "skewX") return {{1, 0}, {std::tan(a * kRadiansPerDegree), 1}, {}};
  if (call.name == "skewY") return {{1, std::tan(a * kRadiansPerDegree)}, {0, 1}, {}};
  return {{a, second.x}, {second.y, call.Argument(3)}, {call.Argument(4), call.Argument(5)}};
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == kNowhere ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Tag::Name() const {
  const std::string_view inside = text.substr(Closes() ? 2 : 1);
  return inside.substr(0, inside.find_first_of(" \t\r\n/>"));
}

std::string_view Tag::Attribute(std::string_view name) const {
  for (size_t at = text.find(name, 1); at != kNowhere; at = text.find(name, at + 1)) {
    const size_t equals = at + name.size();
    // The name must follow a blank and touch the equals sign, so looking for x in a tag with
    // rx="4" x="2" passes over rx and answers 2.
    if (kBlanks.find(text[at - 1]) == kNowhere || equals + 2 >= text.size() || text[equals] != '=') continue;
    const std::string_view value = text.substr(equals + 2);
    return value.substr(0, value.find(text[equals + 1]));
  }
  return {};
}

float Tag::Number(std::string_view name, float fallback) const {
  const std::vector<float> numbers = ReadNumbers(Attribute(name));
  return numbers.empty() ? fallback : numbers.front();
}

std::optional<Tag> TakeTag(std::string_view& rest) {
  for (size_t open = rest.find('<'); open != kNowhere; open = rest.find('<')) {
    rest.remove_prefix(open);
    const bool comment = rest.starts_with("<!--");
    const size_t close = rest.find(comment ? "-->" : ">");
    if (close == kNowhere) break;
    const Tag tag{rest.substr(0, close + 1)};
    // After a comment this leaves the last two characters of its end mark, which the next search
    // for a tag skips.
    rest.remove_prefix(close + 1);
    if (!comment) return tag;
  }
  return std::nullopt;
}

std::string_view TakeElement(const Tag& opening, std::string_view& rest) {
  if (!opening.ClosesItself()) {
    // Nesting is not counted: the first closing tag of the same name ends the element, so it must
    // not hold another of its kind.
    while (const std::optional<Tag> tag = TakeTag(rest)) {
      if (tag->Closes() && tag->Name() == opening.Name()) break;
    }
  }
  return {opening.text.data(), rest.data()};
}

std::vector<float> ReadNumbers(std::string_view text) {
  std::vector<float> numbers;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end;) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // A failed read stays where it was, so the step of at least one character passes separators
    // and letters: M10-5 gives 10 and -5.
    at = std::max(next, at + 1);
  }
  return numbers;
}

std::vector<Call> ReadCalls(std::string_view text) {
  std::vector<Call> calls;
  for (size_t close = text.find(')'); close != kNowhere; close = text.find(')')) {
    const size_t open = std::min(text.find('('), close);
    calls.push_back({Trimmed(text.substr(0, open)), ReadNumbers(text.substr(open, close - open))});
    text.remove_prefix(close + 1);
  }
  return calls;
}

Transform ReadTransform(std::string_view text) {
  Transform transform;
  // Later steps multiply on the right, so the last one written acts first on a point, as in SVG.
  for (const Call& call : ReadCalls(text)) transform = transform * TransformOf(call);
  return transform;
}

}  // namespace engine
