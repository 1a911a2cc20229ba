/*
 * Builds an app's services as one Parts object and runs them in a fixed order each frame. The free
 * functions at the end reach the services through the global `running`. Update refreshes the clock
 * and the screen size, polls the web, drains the jobs and feeds input in, then steps the world,
 * sequences and tweens and lays out the tree. Painting works on the tree that Update leaves
 * behind.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/localisation.h"
#include "engine/random.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/services.h"
#include "engine/time.h"

namespace engine {
namespace {

Engine::Parts* running = nullptr;

// Makes the parts reachable while they are being built, and unreachable again if building them fails.
struct Registration {
  explicit Registration(Engine::Parts* parts) {
    // Throwing here leaves the first engine registered: no destructor runs for an object whose
    // constructor failed.
    if (running) throw std::logic_error("an engine is running already");
    running = parts;
  }
  ~Registration() { running = nullptr; }
};

Engine::Parts& Running() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

}  // namespace

struct Engine::Parts {
  Parts(platform::Platform& outside, SettingsFile deployment) : platform(outside), settings(std::move(deployment)) {}

  void FitScreen() {
    const platform::PixelSize pixels = platform.display.Size();
    // At least one pixel each way, so that a window of size 0 cannot make the scale 0 and the
    // division below meaningless.
    const Vec2 screen{std::max(pixels.width, 1), std::max(pixels.height, 1)};
    // The tighter side sets the scale and the other gains room: a 540 by 1200 window gives
    // min(0.5, 0.625) = 0.5 pixels per unit and a root of 1080 by 2400.
    pixelsPerUnit = std::min(screen.x / kLayoutWidth, screen.y / kLayoutHeight);
    world.Root().size = screen / pixelsPerUnit;
  }

  void Handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    if (event.kind == Kind::kFocus) {
      if (!event.on) input.CancelFingers();
      world.TellFocus(event.on);
    } else if (event.kind == Kind::kPause) {
      if (event.on) input.CancelFingers();
      world.TellPause(event.on);
      // Saved after TellPause, so that preferences changed in response are written too.
      if (event.on) platform.preferences.Save();
    } else if (event.kind == Kind::kQuit) {
      quitRequested = true;
    } else {
      input.Handle(event, Vec2{event.x, event.y} / pixelsPerUnit);
    }
  }

  // Must stay the first member: members are built in this order and destroyed in reverse, so the
  // services below are reachable throughout their lives. The order also matters further down,
  // where the atlas takes the art library and the painter takes the atlas.
  Registration registration{this};
  platform::Platform& platform;
  SettingsFile settings;
  const double startedAt = platform.clock.Monotonic();
  Timekeeper time;
  RandomSource random{platform.randomSeed};
  Localisation texts{platform};
  ArtLibrary art{platform.assets, platform.rasteriser};
  Atlas atlas{platform.display, platform.rasteriser, art};
  Painter painter{atlas};
  JobQueue jobs;
  Scheduler scheduler;
  AssetCatalogue catalogue;
  World world;
  SceneManager scenes;
  InputSystem input;
  float pixelsPerUnit = 1;
  bool quitRequested = false;
};

Engine::Engine(platform::Platform& platform, SettingsFile settings)
    : parts_(std::make_unique<Parts>(platform, std::move(settings))) {
  parts_->FitScreen();
}

// The world is cleared first, while every service its objects may still call is alive.
Engine::~Engine() { parts_->world.Clear(); }

void Engine::Update() {
  Parts& p = *parts_;
  p.time.BeginFrame(p.platform.clock.Monotonic() - p.startedAt);
  // Comes before the events, whose positions are divided by this scale.
  p.FitScreen();
  p.world.StartNewcomers();
  Guarded([&] { p.platform.web.Poll(); });
  p.jobs.Drain();
  p.world.StartNewcomers();

  p.input.BeginFrame();
  while (const auto event = p.platform.display.NextEvent()) Guarded([&] { p.Handle(*event); });

  // Whatever a phase creates starts before the next one, so nothing is ever drawn unstarted.
  p.world.StartNewcomers();
  p.world.Update();
  p.scheduler.ResumeSequences();
  p.scheduler.AdvanceTweens();
  p.world.StartNewcomers();
  p.world.LateUpdate();
  p.scheduler.ResumeEndOfFrame();
  p.world.StartNewcomers();
  p.world.Bury();
  p.world.Root().Arrange();
}

const platform::DrawList& Engine::BuildDrawList() {
  return parts_->painter.PaintAll(parts_->world.Root(), parts_->pixelsPerUnit, Pace::kSmooth);
}

platform::Bitmap Engine::Capture() {
  Parts& p = *parts_;
  return p.platform.display.Capture(p.painter.PaintAll(p.world.Root(), p.pixelsPerUnit, Pace::kComplete));
}

void Engine::Draw() {
  platform::Display& display = parts_->platform.display;
  if (display.Visible()) display.Present(BuildDrawList());
}

bool Engine::QuitRequested() const { return parts_->quitRequested; }

// Tells the world first, so that preferences changed in response are still saved. A quit event
// only sets the flag behind QuitRequested; it does not lead here by itself.
void Engine::Quit() {
  parts_->world.TellQuit();
  parts_->platform.preferences.Save();
}

platform::Platform& Platform() { return Running().platform; }
SettingsFile& Settings() { return Running().settings; }
Timekeeper& Time() { return Running().time; }
RandomSource& Random() { return Running().random; }
Localisation& Texts() { return Running().texts; }
ArtLibrary& Art() { return Running().art; }
JobQueue& Jobs() { return Running().jobs; }
Scheduler& Schedule() { return Running().scheduler; }
AssetCatalogue& Catalogue() { return Running().catalogue; }
World& TheWorld() { return Running().world; }
SceneManager& Scenes() { return Running().scenes; }
InputSystem& Input() { return Running().input; }

}  // namespace engine
