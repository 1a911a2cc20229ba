/*
 * Turns SVG documents, emoji, letters and image files into bitmaps, and bitmaps into PNG files.
 * What SDL's libraries draw or load arrives as a surface, which ToBitmap brings to one pixel
 * format; a null surface comes out as an empty bitmap. Letters are then cropped to their ink and
 * carry their offset. Three fonts stay open: one whose size and outline change with each letter
 * drawn, one kept at the measuring size, and one for emoji.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Font = std::unique_ptr<TTF_Font, decltype([](TTF_Font* f) { TTF_CloseFont(f); })>;

constexpr SDL_Color kWhite{255, 255, 255, 255};
// Advances are measured this large, where rounding to whole pixels no longer shows.
constexpr int kMeasuringSize = 500;
constexpr uint32_t kLargestDecodedSide = 4096;

Bitmap ToBitmap(const Surface& surface) {
  const Surface converted(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  // A surface's rows may be padded, which its pitch accounts for, while the bitmap's rows are
  // packed.
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Rgba)));
  return bitmap;
}

// Cuts a letter down to its ink and one clear pixel all round.
Letter Cropped(const Bitmap& line, int left, int top) {
  // The bounds start inside out, so the first inked pixel sets all four, and maxX stays -1 if
  // there is none.
  int minX = line.width, minY = line.height, maxX = -1, maxY = -1;
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.At(x, y).a == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxX < 0) return {};
  // Ink in columns 4 to 9 gives a width of 8: six columns of ink and a clear one on each side. The
  // clear pixels are white too, so smoothing at the edge changes only the alpha and draws no dark
  // rim.
  Letter letter{Bitmap(maxX - minX + 3, maxY - minY + 3, {255, 255, 255, 0}), left + minX - 1, top + minY - 1};
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) letter.bitmap.At(x - minX + 1, y - minY + 1).a = line.At(x, y).a;
  }
  return letter;
}

uint32_t BigEndian(std::string_view file, size_t at, size_t bytes) {
  uint32_t value = 0;
  // Bytes past the end count as 0, so a truncated file can be probed without reading outside it.
  for (size_t i = at; i < at + bytes; ++i) value = value << 8 | (i < file.size() ? static_cast<uint8_t>(file[i]) : 0);
  return value;
}

// The longer side that a PNG or JPEG file claims; 0 for any other file.
uint32_t DeclaredSide(std::string_view file) {
  if (file.starts_with("\x89PNG") && file.size() > 24 && file.substr(12, 4) == "IHDR") {
    // The IHDR chunk comes first in a PNG, with the width at byte 16 and the height at byte 20.
    return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
  }
  if (!file.starts_with("\xff\xd8")) return 0;
  // Each JPEG segment here is 0xff, a marker and a two-byte length that counts itself, so a
  // segment at 2 with length 16 is followed by one at 20. The step is at least 2, so the loop ends
  // on any input.
  for (size_t at = 2; at < file.size() && BigEndian(file, at, 1) == 0xff; at += 2 + BigEndian(file, at + 2, 2)) {
    const uint32_t marker = BigEndian(file, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
    const bool tableOrNote = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker < 0xff);
    if (!tableOrNote) break;
  }
  return 0;
}

// The stream reads the caller's bytes in place, so they must outlive it.
SDL_RWops* Stream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

class SdlRasteriser final : public Rasteriser {
 public:
  SdlRasteriser(const std::filesystem::path& textFont, const std::filesystem::path& emojiFont)
      : drawing_(OpenFont(textFont)), measuring_(OpenFont(textFont)), emoji_(OpenFont(emojiFont)) {}

  Bitmap DrawSvg(std::string_view document) override {
    return ToBitmap(Surface(IMG_LoadTyped_RW(Stream(document), SDL_TRUE, "SVG")));
  }

  Bitmap DrawEmoji(std::string_view emoji) override {
    Bitmap bitmap = ToBitmap(Surface(TTF_RenderUTF8_Blended(emoji_.get(), std::string(emoji).c_str(), kWhite)));
    // Colour glyphs come multiplied by their alpha.
    for (Rgba& pixel : bitmap.pixels) {
      // Alpha 0 would divide by zero, and at 255 nothing changes. In between, a channel of 64 at
      // alpha 128 becomes 127.
      if (pixel.a == 0 || pixel.a == 255) continue;
      for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<uint8_t>(std::min(255, *channel * 255 / pixel.a));
      }
    }
    const bool blank = std::ranges::all_of(bitmap.pixels, [](Rgba pixel) { return pixel.a == 0; });
    return blank ? Bitmap() : bitmap;
  }

  Letter DrawLetter(char32_t letter, int pixelSize, int outlinePixels) override {
    TTF_Font* font = drawing_.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int minX = 0, maxY = 0;
    // Measured with the outline off; it is set afterwards, and its width is taken off both
    // offsets. With an ascent of 40, a letter reaching 44 and an outline of 2, the uncropped
    // drawing starts 46 pixels above the baseline.
    TTF_GlyphMetrics32(font, letter, &minX, nullptr, nullptr, &maxY, nullptr);
    const int top = -std::max(TTF_FontAscent(font), maxY);
    TTF_SetFontOutline(font, outlinePixels);
    return Cropped(ToBitmap(Surface(TTF_RenderGlyph32_Blended(font, letter, kWhite))),
                   std::min(minX, 0) - outlinePixels, top - outlinePixels);
  }

  bool HasLetter(char32_t letter) override { return TTF_GlyphIsProvided32(measuring_.get(), letter) != 0; }
  bool HasEmoji(char32_t first) override { return TTF_GlyphIsProvided32(emoji_.get(), first) != 0; }

  float Advance(char32_t letter) override {
    // Each letter is measured once. An advance of 300 at size 500 gives 0.6, a fraction of
    // whatever size the text is drawn at.
    const auto [known, isNew] = advances_.try_emplace(letter, 0);
    if (isNew) TTF_GlyphMetrics32(measuring_.get(), letter, nullptr, nullptr, nullptr, nullptr, &known->second);
    return static_cast<float>(known->second) / kMeasuringSize;
  }

  Bitmap Decode(std::string_view file) override {
    const uint32_t side = DeclaredSide(file);
    // Refused on the declared size, before any pixels are decoded, so a small file cannot demand a
    // huge bitmap.
    if (side == 0 || side > kLargestDecodedSide) return {};
    return ToBitmap(Surface(IMG_Load_RW(Stream(file), SDL_TRUE)));
  }

  std::string EncodePng(const Bitmap& bitmap) override {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    // Room for the worst case, in which nothing compresses.
    std::string png(bitmap.pixels.size() * 6 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The stream is left open so that its position can tell how long the PNG is; a failure gives
    // an empty string.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    png.resize(written ? static_cast<size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return png;
  }

 private:
  struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
  };

  static Font OpenFont(const std::filesystem::path& file) {
    Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}; ./play installs it", file.string()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  // Declared before the fonts so that SDL_ttf starts before they open and quits after they close.
  FontLibrary library_;
  Font drawing_, measuring_, emoji_;
  std::unordered_map<char32_t, int> advances_;
};

}  // namespace

std::unique_ptr<Rasteriser> MakeRasteriser(const std::filesystem::path& textFont,
                                           const std::filesystem::path& emojiFont) {
  return std::make_unique<SdlRasteriser>(textFont, emojiFont);
}

}  // namespace platform::desktop
