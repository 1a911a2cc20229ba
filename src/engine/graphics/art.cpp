/*
 * Indexes SVG text into named pictures and draws them on demand. The constructor reads the sheets
 * in the art folder; later, Find asks the sources for names it lacks, and Emoji builds a small
 * symbol of its own. All of these texts go through Index, which stores views into them instead of
 * copies. Draw gives each picture a new ArtComposer, which comes back to the library for nested
 * pictures, shared gradients and emoji bitmaps.
 */
#include "engine/graphics/art.h"

#include <stdexcept>

#include "engine/graphics/art_composer.h"
#include "engine/graphics/markup.h"
#include "platform/log.h"

namespace engine {
namespace {

// Emoji are cheap to draw again; this many cost about 4 MB.
constexpr size_t kEmojiKept = 64;

Picture PictureOf(std::string_view name, const Tag& tag, std::string_view source) {
  // "10 20 100 50" becomes the rectangle from (10, 20) to (110, 70). A size of 0 is refused
  // because fitting a picture divides by it. For a picture in a sheet, the exception also ends the
  // library's constructor.
  const std::vector<float> box = ReadNumbers(tag.Attribute("viewBox"));
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
    throw std::runtime_error(fmt::format("the picture \"{}\" has no usable viewBox", name));
  }
  Picture picture{std::string(name), source, {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}}};
  if (const std::vector<float> slice = ReadNumbers(tag.Attribute("data-slice")); slice.size() == 4) {
    picture.sliceMin = {slice[0], slice[1]};
    picture.sliceMax = {slice[2], slice[3]};
  }
  picture.soft = tag.Attribute("data-soft") == "true";
  return picture;
}

}  // namespace

ArtLibrary::ArtLibrary(const platform::Files& assets, platform::Rasteriser& rasteriser) : rasteriser_(rasteriser) {
  ReadFolder(assets, "art");
}

void ArtLibrary::ReadFolder(const platform::Files& assets, const std::string& folder) {
  for (const std::string& entry : assets.List(folder)) {
    const std::string path = folder + "/" + entry;
    // Folders are listed with a trailing slash, which is dropped because the recursion adds its
    // own.
    if (entry.ends_with('/')) ReadFolder(assets, path.substr(0, path.size() - 1));
    if (entry.ends_with(".svg")) Index(assets.Read(path).value_or(""));
  }
}

void ArtLibrary::Index(std::string text, std::string_view name) {
  // A deque does not move its strings as it grows, so the views into earlier texts stay valid.
  std::string_view rest = texts_.emplace_back(std::move(text));
  while (const std::optional<Tag> tag = TakeTag(rest)) {
    if (tag->Closes()) continue;
    if (tag->Name().ends_with("Gradient")) {
      gradients_.emplace(tag->Attribute("id"), TakeElement(*tag, rest));
    } else if (tag->Name() == "symbol") {
      const std::string_view id = name.empty() ? tag->Attribute("id") : std::exchange(name, {});
      // The copy moves past the symbol while `rest` stays just inside it, so gradients within the
      // symbol are indexed too.
      std::string_view body = rest;
      if (!pictures_.emplace(id, PictureOf(id, *tag, TakeElement(*tag, body))).second) {
        platform::LogWarning("Two pictures are named \"{}\"", id);
      }
    }
  }
}

const Picture* ArtLibrary::Find(std::string_view name) {
  // Stops at the first source whose text yields the name. Once indexed, a picture is found without
  // asking the sources again.
  for (size_t i = 0; i < sources_.size() && !pictures_.contains(name); ++i) {
    if (std::string symbol = sources_[i](name); !symbol.empty()) Index(std::move(symbol), name);
  }
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? nullptr : &found->second;
}

const Picture* ArtLibrary::Require(std::string_view name) {
  const Picture* picture = Find(name);
  if (!picture) platform::LogError("No picture is named \"{}\"", name);
  return picture;
}

const Picture& ArtLibrary::Emoji(std::string_view emoji) {
  if (!pictures_.contains(emoji)) {
    Index(fmt::format(R"(<symbol viewBox="0 0 128 128"><text x="64" y="64" font-size="124">{}</text></symbol>)", emoji),
          emoji);
  }
  return pictures_.find(emoji)->second;
}

std::vector<std::string> ArtLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, picture] : pictures_) names.push_back(name);
  return names;
}

platform::Bitmap ArtLibrary::Draw(const Picture& picture, platform::PixelSize size) {
  return ArtComposer(*this, size).Compose(picture);
}

const platform::Bitmap& ArtLibrary::EmojiBitmap(std::string_view emoji) {
  if (const auto found = emoji_.find(emoji); found != emoji_.end()) return found->second;
  // Empties the whole cache, so a reference from an earlier call does not outlast this: copy a
  // bitmap that must be kept.
  if (emoji_.size() >= kEmojiKept) emoji_.clear();
  platform::Bitmap bitmap = rasteriser_.DrawEmoji(emoji);
  // The empty bitmap is cached as well, so the error is not repeated while the entry lasts.
  if (bitmap.Empty()) platform::LogError("The emoji font cannot draw \"{}\"", emoji);
  return emoji_.emplace(emoji, std::move(bitmap)).first->second;
}

}  // namespace engine
