/*
 * Opens a window, on the desktop or offscreen, draws lists of triangles in it and turns SDL's
 * events into the game's own. Pointer positions are converted to pixels of the renderer's output,
 * the unit that Size reports. Present and Capture share one drawing routine and differ in whether
 * the frame is shown or read back. Textures are kept under ids that the draw list names, so a
 * texture must exist for as long as frames refer to it.
 */
#include <SDL.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/desktop/desktop.h"
#include "platform/log.h"

namespace platform::desktop {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMouseFinger = -1;
constexpr PixelSize kSmallestWindow{270, 480};
constexpr PixelSize kUsualWindow{540, 960};

PixelSize PortraitFittingTheDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualWindow;
  // On a usable area of 1920 by 1080 the height is the smaller of 972 and 3413, rounded down to
  // 960, and the width is 540. A multiple of 16 makes the 9:16 width exact.
  const int height = std::max(kSmallestWindow.height, std::min(desktop.h * 9 / 10, desktop.w * 16 / 9)) / 16 * 16;
  return {height * 9 / 16, height};
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::kEnter;
    case SDLK_APPLICATION:
    case SDLK_MENU:
    case SDLK_F1: return Key::kMenu;
    default: return Key::kNone;
  }
}

class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      // At default priority a driver named in the environment still wins.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_DEFAULT);
      // SDL would otherwise turn interrupt and termination signals into quit events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw std::runtime_error("there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    } else {
      // Left to itself, SDL would fall back to a window that nobody can see.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                              SDL_HINT_DEFAULT);
    }
    // Without this a touch could arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class SdlWindow final : public Display {
 public:
  explicit SdlWindow(const WindowOptions& options) : video_(options.offscreen), offscreen_(options.offscreen) {
    const PixelSize size = options.size ? *options.size : PortraitFittingTheDesktop();
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    // Also covers a failed window, since the renderer is tried only once the window exists.
    if (!renderer_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (!options.offscreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
    // SDL can start with text input on; here text events wait for SetTyping(true).
    SDL_StopTextInput();
  }

  PixelSize Size() const override {
    PixelSize size;
    // These are pixels, not the points of SDL_GetWindowSize, which differ on a dense screen.
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  PixelRect SafeArea() const override { return {0, 0, Size().width, Size().height}; }

  bool Visible() const override {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
  }

  void RequestResolution(PixelSize size, int refreshRate) override {
    if (offscreen_) return SDL_SetWindowSize(window_.get(), size.width, size.height);
    // The mode applies only while the window manager has the window in full screen.
    const SDL_DisplayMode mode{SDL_PIXELFORMAT_UNKNOWN, size.width, size.height, refreshRate, nullptr};
    SDL_SetWindowDisplayMode(window_.get(), &mode);
  }

  std::optional<InputEvent> NextEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // Events without a translation are skipped here, so an empty result means that the queue is
      // empty.
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  void SetTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

  TextureId CreateTexture(PixelSize size) override {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids count up and are not handed out again after a texture is destroyed, so an old id doesn't
    // come to mean a newer texture.
    textures_[++lastTexture_] = texture;
    return lastTexture_;
  }

  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_.at(texture), &area, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Rgba)));
  }

  void DestroyTexture(TextureId texture) override {
    // An unknown id is ignored here, whereas UpdateTexture and Draw throw on one.
    if (const auto entry = textures_.extract(texture)) SDL_DestroyTexture(entry.mapped());
  }

  void Present(const DrawList& frame) override {
    Draw(frame);
    SDL_RenderPresent(renderer_.get());
  }

  Bitmap Capture(const DrawList& frame) override {
    Draw(frame);
    Bitmap shot(Size().width, Size().height);
    // Read without presenting first, since presenting leaves the content of the drawn buffer
    // undefined.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                         shot.width * static_cast<int>(sizeof(Rgba)));
    // Blending can leave other alphas behind, which would make parts of the shot see-through.
    for (Rgba& pixel : shot.pixels) pixel.a = 255;
    return shot;
  }

 private:
  void Draw(const DrawList& frame) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : frame.batches) {
      const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
      if (SDL_RectEmpty(&clip)) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_Texture* texture = batch.texture == kNoTexture ? nullptr : textures_.at(batch.texture);
      const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      // A textured batch takes its blend mode from the texture, a plain one from the renderer.
      texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
      // The pointers start at the batch's first vertex, so its indices count from there: with
      // firstVertex 40, index 0 is vertex 40. SDL steps from vertex to vertex by the stride, which
      // needs y right after x, v right after u, and a colour laid out as SDL_Color.
      const Vertex& first = frame.vertices[batch.firstVertex];
      constexpr int kStride = sizeof(Vertex);
      SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.colour),
                            kStride, &first.u, kStride, batch.vertexCount, &frame.indices[batch.firstIndex],
                            batch.indexCount, sizeof(int));
    }
  }

  std::optional<InputEvent> Translate(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_QUIT: return InputEvent{.kind = Kind::kQuit};
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped, so a right click doesn't look like a finger.
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return Mouse(event.button.state == SDL_PRESSED ? Kind::kFingerDown : Kind::kFingerUp, event.button.x,
                     event.button.y);
      case SDL_MOUSEMOTION: return Mouse(Kind::kFingerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: return Mouse(Kind::kWheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
      case SDL_FINGERDOWN: return Touch(Kind::kFingerDown, event.tfinger);
      case SDL_FINGERMOTION: return Touch(Kind::kFingerMove, event.tfinger);
      case SDL_FINGERUP: return Touch(Kind::kFingerUp, event.tfinger);
      case SDL_TEXTINPUT: return InputEvent{.kind = Kind::kText, .text = event.text.text};
      // A key that KeyOf doesn't know is still passed on, as kNone.
      case SDL_KEYDOWN: return InputEvent{.kind = Kind::kKey, .key = KeyOf(event.key.keysym.sym)};
      case SDL_WINDOWEVENT: return WindowChange(event.window.event);
    }
    return std::nullopt;
  }

  static std::optional<InputEvent> WindowChange(int change) {
    switch (change) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{.kind = Kind::kFocus, .on = true};
      case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{.kind = Kind::kFocus, .on = false};
      case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{.kind = Kind::kPause, .on = true};
      case SDL_WINDOWEVENT_RESTORED: return InputEvent{.kind = Kind::kPause, .on = false};
      default: return std::nullopt;
    }
  }

  // The mouse speaks in the desktop's points, which on a dense screen are several pixels.
  InputEvent Mouse(Kind kind, int x, int y, float wheel = 0) const {
    int points = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    // With 540 points across 1080 pixels the density is 2, so a click at x = 100 lands on pixel
    // 200. The width gives the factor for both axes, and the lower limit of 1 prevents a division
    // by zero.
    const float density = static_cast<float>(Size().width) / static_cast<float>(std::max(points, 1));
    return {kind, kMouseFinger, static_cast<float>(x) * density, static_cast<float>(y) * density, wheel};
  }

  InputEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) const {
    // SDL gives touches as fractions of the window: 0.25 across 1080 pixels is 270. Masking the id
    // to 24 bits keeps it from being negative, so no touch can pass for kMouseFinger.
    return {kind, static_cast<int>(touch.fingerId & 0xffffff), touch.x * static_cast<float>(Size().width),
            touch.y * static_cast<float>(Size().height)};
  }

  // The order of these members matters: they are destroyed from last to first, so the renderer
  // goes before the window and SDL's video after both.
  Video video_;
  bool offscreen_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  // Frees its textures with itself.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
  std::map<TextureId, SDL_Texture*> textures_;
  TextureId lastTexture_ = kNoTexture;
};

}  // namespace

std::unique_ptr<Display> OpenWindow(const WindowOptions& options) { return std::make_unique<SdlWindow>(options); }

}  // namespace platform::desktop
