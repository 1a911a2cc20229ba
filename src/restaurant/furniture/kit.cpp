/*
 * Parses the text of kit files into kinds and looks them up by name. Read takes one line at a
 * time: "kind" or "part" opens an entry, and the "props" and step lines after it belong to that
 * entry until the next one opens. The helpers consume words from a shrinking view and throw logic
 * errors, which Read turns into a runtime error quoting the line.
 */
#include "restaurant/furniture/kit.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

namespace restaurant {

namespace {

using Words = std::span<const std::string>;

// For a shape, `measures` is a minimum and extra numbers are kept; a repeat pattern takes exactly
// that many, because the next word must be another pattern or the shape.
template <class T>
struct Keyword {
  std::string_view word;
  T meaning;
  size_t measures = 0;  // at least
};

// The first three measures are a position. A poly needs at least three points of three numbers,
// and a line needs its width and two points.
constexpr Keyword<Shape> kShapes[] = {{"box", Shape::kBox, 6},   {"roof", Shape::kRoof, 7}, {"drum", Shape::kDrum, 5},
                                      {"cone", Shape::kCone, 6}, {"ball", Shape::kBall, 4}, {"panel", Shape::kPanel, 5},
                                      {"disc", Shape::kDisc, 4}, {"mat", Shape::kMat, 5},   {"oval", Shape::kOval, 4},
                                      {"poly", Shape::kPoly, 9}, {"line", Shape::kLine, 7}, {"glyph", Shape::kGlyph, 4},
                                      {"glow", Shape::kGlow, 4}, {"use", Shape::kUse, 3},   {"turn", Shape::kTurn, 3}};

constexpr Keyword<Repeat::Pattern> kPatterns[] = {
    {"row", Repeat::Pattern::kRow, 4}, {"tile", Repeat::Pattern::kTile, 2}, {"ring", Repeat::Pattern::kRing, 2}};

constexpr Keyword<Role> kRoles[] = {
    {"ground", Role::kGround}, {"backdrop", Role::kBackdrop}, {"floor", Role::kFloor},
    {"flat", Role::kFlat},     {"water", Role::kWater},       {"wall", Role::kWall},
    {"hung", Role::kHung},     {"open", Role::kOpen},         {"gateway", Role::kGateway}};

template <class T, size_t N>
const Keyword<T>* Lookup(const Keyword<T> (&keywords)[N], std::string_view word) {
  const auto found = std::ranges::find(keywords, word, &Keyword<T>::word);
  return found == std::end(keywords) ? nullptr : found;
}

// Shortens the caller's view. The reference points into the list of words behind it and lasts as
// long as that list.
const std::string& Take(Words& words) {
  if (words.empty()) throw std::invalid_argument("the line ends too soon");
  const std::string& first = words.front();
  words = words.subspan(1);
  return first;
}

// Judged by the first character alone, so a colour word in a step cannot begin with the palette
// letters W or D.
bool IsMeasure(std::string_view word) { return word.find_first_of("0123456789.-WD") == 0; }

// "D/2+1" becomes a share of {0, 0.5} and a constant of 1, which gives 2 for a depth of 2. A plain
// number has no share of the size.
Measure ReadMeasure(std::string word) {
  if (word[0] != 'W' && word[0] != 'D') return {{}, std::stof(word)};
  Measure measure{word[0] == 'W' ? engine::Vec2{1, 0} : engine::Vec2{0, 1}};
  word.erase(0, 1);
  if (word.starts_with("/2")) {
    measure.shareOfSize = measure.shareOfSize / 2;
    word.erase(0, 2);
  }
  if (!word.empty()) measure.constant = std::stof(word);
  return measure;
}

// Expects at least one word, which Read ensures by skipping blank lines. "@12 row 3 1 0 0 box ..."
// gives skins "12", one repeat and a box.
Step ReadStep(Words words) {
  Step step;
  if (words.front().starts_with('@')) step.skins = Take(words).substr(1);
  std::string_view word = Take(words);
  // Repeats may follow one another, the outermost first. The first word that is no pattern has to
  // be the shape.
  while (const auto* pattern = Lookup(kPatterns, word)) {
    Repeat& repeat = step.repeats.emplace_back(pattern->meaning);
    while (repeat.measures.size() < pattern->measures) repeat.measures.push_back(ReadMeasure(Take(words)));
    word = Take(words);
  }
  const auto* shape = Lookup(kShapes, word);
  if (!shape) throw std::invalid_argument("unknown shape");
  step.shape = shape->meaning;
  // Numbers and words may be mixed; each list keeps its own order.
  for (const std::string& rest : words) {
    if (IsMeasure(rest)) {
      step.measures.push_back(ReadMeasure(rest));
    } else {
      step.words.push_back(rest);
    }
  }
  // Even "use" and "turn" need a word, the name of their part.
  if (step.measures.size() < shape->measures || step.words.empty()) throw std::invalid_argument("too few values");
  return step;
}

Kind ReadHeading(Words words) {
  Kind kind;
  // A heading without numbers keeps the default size of 1 by 1 and the solid role. A width without
  // a depth throws.
  if (words.empty()) return kind;
  kind.size.x = std::stof(Take(words));
  kind.size.y = std::stof(Take(words));
  if (words.empty()) return kind;
  const auto* role = Lookup(kRoles, words.front());
  if (!role) throw std::invalid_argument("unknown role");
  kind.role = role->meaning;
  return kind;
}

std::vector<Props> ReadProps(Words words) {
  // Starts with one list, so "a b / c" gives {a, b} and {c}, and a leading "/" leaves the first
  // list empty.
  std::vector<Props> skins(1);
  for (const std::string& word : words) {
    if (word == "/") {
      skins.emplace_back();
    } else {
      skins.back().push_back(word);
    }
  }
  return skins;
}

}  // namespace

void Kit::Read(std::string_view text) {
  Kind* kind = nullptr;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> all = Split(line, ' ');
    // A comment needs "#" as a word of its own.
    if (all.empty() || all.front() == "#") continue;
    try {
      Words rest = Words(all).subspan(1);
      if (all.front() == "kind" || all.front() == "part") {
        const std::string& name = Take(rest);
        // Reading a name again replaces the earlier entry. The pointer stays valid because map
        // entries do not move when others are added.
        kind = &(kinds_[name] = ReadHeading(rest));
      } else if (!kind) {
        throw std::invalid_argument("no kind has begun");
      } else if (all.front() == "props") {
        kind->props = ReadProps(rest);
      } else {
        // Gets the whole line, as a step's first word is already its skins, pattern or shape.
        kind->steps.push_back(ReadStep(all));
      }
    } catch (const std::logic_error& error) {
      // std::stof's errors for bad or oversized numbers are logic errors too, so they also end up
      // here with their line.
      throw std::runtime_error(fmt::format("Furniture kit, \"{}\": {}", line, error.what()));
    }
  }
}

const Kind& Kit::Named(std::string_view name) const {
  const auto found = kinds_.find(name);
  if (found == kinds_.end()) throw std::runtime_error(fmt::format("The furniture kit has no \"{}\"", name));
  return found->second;
}

// Drops empty pieces: "a  b" split at spaces gives two words, and empty text gives none.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t end = std::min(text.find(separator), text.size());
    if (end > 0) words.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

}  // namespace restaurant
