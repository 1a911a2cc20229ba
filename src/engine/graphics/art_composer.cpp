/*
 * Turns a symbol into a bitmap by rewriting it as plain SVG for the rasteriser and stamping emoji
 * in between. DrawSymbol walks the tags, fills in variables and gradients, and recurses through
 * DrawUse for nested pictures. Shapes gather as text in shapes_ until an emoji or the end of the
 * picture makes FlushShapes render them onto the canvas, which keeps the painting order. groups_
 * mirrors the g elements open in that text, so that they can be closed for one render and reopened
 * for the next.
 */
#include "engine/graphics/art_composer.h"

#include <stdexcept>

#include "engine/graphics/pixels.h"
#include "platform/log.h"

namespace engine {
namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

constexpr size_t kNowhere = std::string::npos;
// A picture that uses itself would otherwise never end.
constexpr size_t kDeepestNesting = 64;

// The "--name: value" entries of a style attribute.
Variables ReadVariables(std::string_view style) {
  Variables variables;
  while (!style.empty()) {
    const std::string_view entry = style.substr(0, style.find(';'));
    // "--a: red; --b: blue" gives two entries, whose names keep their dashes to match what var()
    // mentions. Of two entries with one name, the first counts.
    if (const size_t colon = entry.find(':'); colon != kNowhere) {
      variables.emplace(Trimmed(entry.substr(0, colon)), Trimmed(entry.substr(colon + 1)));
    }
    style.remove_prefix(std::min(entry.size() + 1, style.size()));
  }
  return variables;
}

// Replaces each `opening`...")" of a text by what `replace` makes of its inside.
template <class Replace>
std::string ReplaceCalls(std::string text, std::string_view opening, Replace replace) {
  for (size_t at = text.find(opening); at != kNowhere; at = text.find(opening, at)) {
    const size_t inside = at + opening.size(), close = text.find(')', inside);
    if (close == kNowhere) break;
    const std::string value = replace(text.substr(inside, close - inside));
    text.replace(at, close + 1 - at, value);
    // Goes on after the inserted text, so that it is not searched again: "url(#a)" becomes
    // "url(#g1)", which would otherwise match the opening forever.
    at += value.size();
  }
  return text;
}

std::string WithVariables(std::string_view text, const Variables& variables) {
  return ReplaceCalls(std::string(text), "var(", [&](const std::string& name) {
    const auto found = variables.find(name);
    if (found == variables.end()) platform::LogError("A picture leaves {} without a value", name);
    return found == variables.end() ? "none" : found->second;
  });
}

std::string_view GradientWithin(std::string_view source, std::string_view id) {
  while (const std::optional<Tag> tag = TakeTag(source)) {
    if (tag->Name().ends_with("Gradient") && tag->Attribute("id") == id) return TakeElement(*tag, source);
  }
  return {};
}

// The rasteriser reads fractions of a shape's box only when they are written as percentages.
std::string GradientCopy(std::string_view element, int number) {
  // Taking the tag leaves `element` at what follows it, the stops and the closing tag, which are
  // appended unchanged at the end.
  const Tag tag = TakeTag(element).value();
  const bool ofTheBox = tag.Attribute("gradientUnits") != "userSpaceOnUse";
  std::string copy = fmt::format(R"(<{} id="g{}")", tag.Name(), number);
  for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r"}) {
    const std::string_view value = tag.Attribute(name);
    if (value.empty()) continue;
    // A plain 0.5 becomes "50.00%"; values with a percent sign, and those in user space, are
    // copied as they are.
    copy += ofTheBox && !value.ends_with('%') ? fmt::format(R"( {}="{:.2f}%")", name, tag.Number(name) * 100)
                                              : fmt::format(R"( {}="{}")", name, value);
  }
  for (const std::string_view name : {"gradientUnits", "gradientTransform"}) {
    if (!tag.Attribute(name).empty()) copy += fmt::format(R"( {}="{}")", name, tag.Attribute(name));
  }
  return fmt::format("{}>{}", copy, element);
}

// Repeated calls combine: hue turns add up while the other two multiply, so "saturate(2)
// saturate(0.5)" changes nothing.
Recolouring ReadFilter(std::string_view filter) {
  Recolouring change;
  for (const Call& call : ReadCalls(filter)) {
    if (call.name == "hue-rotate") change.hueDegrees += call.Argument(0);
    if (call.name == "saturate") change.saturation *= call.Argument(0, 1);
    if (call.name == "brightness") change.brightness *= call.Argument(0, 1);
  }
  return change;
}

// Scales each axis on its own, so the result may be stretched. From (10, 0)-(110, 50) to (0,
// 0)-(200, 200) the zoom is (2, 4) and the origin (-20, 0), which takes x = 10 to 0. `from` must
// not be flat.
Transform Fitting(const Rect& from, const Rect& to) {
  const Vec2 zoom{to.Size().x / from.Size().x, to.Size().y / from.Size().y};
  return Transform::Of(to.min - from.min * zoom, 0, zoom);
}

}  // namespace

// The bottom group has no element of its own: it gives groups_.back() an identity transform to
// start from and is never closed.
ArtComposer::ArtComposer(ArtLibrary& library, platform::PixelSize size)
    : library_(library), canvas_(size.width, size.height), groups_{{"", {}, 1}} {}

// Works once per composer, since the canvas is moved out. The group opened here is ended by the
// final flush, not by Close.
platform::Bitmap ArtComposer::Compose(const Picture& picture) {
  OpenPlaced(Fitting(picture.viewBox, {{}, {canvas_.width, canvas_.height}}), 1);
  DrawSymbol(picture, {});
  FlushShapes();
  BleedEdges(canvas_);
  return std::move(canvas_);
}

void ArtComposer::DrawSymbol(const Picture& picture, Variables variables) {
  // Each nested use opens a group, so a picture that contains itself reaches the limit; ordinary g
  // elements count towards it too.
  if (groups_.size() > kDeepestNesting) throw std::runtime_error("the picture \"" + picture.name + "\" uses itself");
  std::string_view rest = picture.source;
  // merge keeps entries that already exist, so values handed in by the caller win and the symbol's
  // own style only supplies defaults.
  variables.merge(ReadVariables(TakeTag(rest).value().Attribute("style")));

  const size_t depth = groups_.size();
  while (const std::optional<Tag> raw = TakeTag(rest)) {
    const std::string_view name = raw->Name();
    if (raw->Closes()) {
      // Closes only groups opened by this symbol, so a stray closing tag cannot pop one of the
      // caller's.
      if (name == "g" && groups_.size() > depth) Close();
      continue;
    }
    if (name == "defs" || name.ends_with("Gradient")) {
      TakeElement(*raw, rest);
      continue;
    }
    const std::string text = WithVariables(raw->text, variables);
    const Tag tag{text};
    if (name == "use") {
      DrawUse(tag, variables);
    } else if (name == "text") {
      DrawEmoji(tag, WithVariables(Trimmed(rest.substr(0, rest.find('<'))), variables));
    } else if (name != "g") {
      shapes_ += WithGradients(text, picture, variables);
      hasShapes_ = true;
    } else if (!tag.ClosesItself()) {
      // A g that closes itself never gets here, as no closing tag would follow to pop its group.
      Open(WithGradients(text, picture, variables), ReadTransform(tag.Attribute("transform")),
           tag.Number("opacity", 1));
    }
  }
}

void ArtComposer::DrawUse(const Tag& tag, Variables variables) {
  const std::string_view link = tag.Attribute("href");
  const Picture* used = library_.Require(link.substr(link.starts_with('#') ? 1 : 0));
  if (!used) return;

  const Vec2 native = used->Size();
  const Vec2 room{tag.Number("width", native.x), tag.Number("height", native.y)};
  // Fits the picture into the room undistorted: one of 100 by 50 in a room of 200 by 200 is scaled
  // by min(2, 4) = 2, so `half` is (100, 50).
  const Vec2 half = native * (std::min(room.x / native.x, room.y / native.y) / 2);
  const Vec2 centre = Vec2{tag.Number("x"), tag.Number("y")} + room / 2;
  OpenPlaced(ReadTransform(tag.Attribute("transform")) * Fitting(used->viewBox, {centre - half, centre + half}),
             tag.Number("opacity", 1));
  Variables given = ReadVariables(tag.Attribute("style"));
  // Merged second, so the style on the use itself overrides what was inherited.
  given.merge(variables);
  DrawSymbol(*used, std::move(given));
  Close();
}

void ArtComposer::DrawEmoji(const Tag& tag, std::string_view emoji) {
  if (emoji.empty()) return;
  // The shapes read so far lie below the emoji, so they must reach the canvas first.
  FlushShapes();
  platform::Bitmap glyph = library_.EmojiBitmap(emoji);
  if (glyph.Empty()) return;
  if (const std::string_view filter = tag.Attribute("filter"); !filter.empty()) Recolour(glyph, ReadFilter(filter));

  const Vec2 native{glyph.width, glyph.height};
  const Vec2 half = native * (tag.Number("font-size", native.y) / native.y / 2);
  const Vec2 centre{tag.Number("x"), tag.Number("y")};
  const Transform place =
      ReadTransform(tag.Attribute("transform")) * Fitting({{}, native}, {centre - half, centre + half});
  Stamp(canvas_, glyph, groups_.back().toPixels * place, groups_.back().opacity * tag.Number("opacity", 1));
}

// Records the group twice: as text for the rasteriser, and as a transform to canvas pixels for
// emoji, which are stamped without it.
void ArtComposer::Open(std::string opening, const Transform& transform, float opacity) {
  shapes_ += opening;
  groups_.push_back({std::move(opening), groups_.back().toPixels * transform, groups_.back().opacity * opacity});
}

void ArtComposer::OpenPlaced(const Transform& t, float opacity) {
  Open(fmt::format(R"svg(<g transform="matrix({:f} {:f} {:f} {:f} {:f} {:f})" opacity="{:f}">)svg", t.xAxis.x,
                   t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y, groups_.back().opacity * opacity),
       t, opacity);
}

void ArtComposer::Close() {
  shapes_ += "</g>";
  groups_.pop_back();
}

// Each mention gets its own copy of the gradient, since variables may colour it differently each time.
std::string ArtComposer::WithGradients(std::string tag, const Picture& picture, const Variables& variables) {
  return ReplaceCalls(std::move(tag), "url(#", [&](const std::string& id) -> std::string {
    // A gradient inside the picture itself takes precedence over a shared one with the same id.
    std::string_view gradient = GradientWithin(picture.source, id);
    if (const auto shared = library_.gradients_.find(id); gradient.empty() && shared != library_.gradients_.end()) {
      gradient = shared->second;
    }
    if (gradient.empty()) {
      platform::LogError("The picture \"{}\" wants the unknown gradient \"{}\"", picture.name, id);
      return "none";
    }
    definitions_ += GradientCopy(WithVariables(gradient, variables), ++gradientCount_);
    return fmt::format("url(#g{})", gradientCount_);
  });
}

void ArtComposer::FlushShapes() {
  // Without a shape, shapes_ holds no more than group tags, which can wait for the next one.
  if (!std::exchange(hasShapes_, false)) return;
  for (size_t i = 1; i < groups_.size(); ++i) shapes_ += "</g>";
  Overlay(canvas_, library_.rasteriser_.DrawSvg(fmt::format(R"(<svg width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                                                            canvas_.width, canvas_.height, definitions_, shapes_)));
  // Starts the next text with the groups still open, so that later shapes keep their place.
  // definitions_ is not cleared, since these openings may mention gradients made earlier.
  shapes_.clear();
  for (const Group& group : groups_) shapes_ += group.opening;
}

}  // namespace engine
