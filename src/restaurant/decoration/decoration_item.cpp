/*
 * Runs a piece of furniture in the scene: messages decide when its visual is swapped, when its
 * bubbles show and when the camera and the chef go to it. A change of skin goes from
 * HandleFurnitureFocus to ChangeSkin, which takes the old visual away, loads the new one and hands
 * it to ShowVisual. These coroutines can overlap, so they share skin_, activeSkin and skinDueAt_
 * to let the latest request win. Touches on the visual come back through OnSelect and
 * OnDeselected, and OnUpdate times the press until it opens the skin panel.
 */
#include "restaurant/decoration/decoration_item.h"

#include <fmt/format.h>

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/input/input.h"
#include "engine/motion/particles.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/state_machine.h"
#include "engine/time.h"
#include "restaurant/camera/camera_furniture_focus.h"
#include "restaurant/characters/character_ai.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/furniture/town.h"
#include "restaurant/scene/canvas_states.h"
#include "restaurant/scene/gestures.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/top_bar/top_bar_controller.h"

namespace restaurant {

using core::KeshMessageType;
using data::Hub;
using engine::Animator;
using engine::GameSeconds;
using engine::Object;
using engine::Ref;
using engine::Sequence;

namespace {

// OnStart and OnDestroy both walk this list, so a type added here is subscribed and unsubscribed
// together. It also needs a case in Handle, whose default ignores it.
constexpr KeshMessageType kSubscriptions[] = {KeshMessageType::OnChangeFurnitureSkin,
                                              KeshMessageType::OnDecorationStateEnable,
                                              KeshMessageType::OnDecorationStateDisable,
                                              KeshMessageType::OnTutorial10000000,
                                              KeshMessageType::ShowTaskPopUp,
                                              KeshMessageType::HideTaskPopUp,
                                              KeshMessageType::ActiveSelectSkin,
                                              KeshMessageType::OnFocusFurniture};

constexpr int kFirstPiece = 112;
constexpr float kTutorialCelebrationSeconds = 2, kCelebrationSeconds = 1;
constexpr float kSettleSeconds = 0.25f;  // between the camera's arrival and the change of skin
// Longer than the 0.7 seconds in which a new floor or wall fades in, so the old one still lies
// beneath it until then.
constexpr float kTileMapOverlapSeconds = 1;
constexpr float kTapGuardSeconds = 0.1f;
constexpr engine::Vec2 kAboveFinger{0, -0.25f * engine::kUnit};

double Now() { return engine::Time().Game(); }
CharacterAI& Chef() { return *engine::Find<CharacterAI>(); }
CameraFurnitureFocus& CameraOver(const Object& object) { return *object.GetInParents<CameraFurnitureFocus>(); }

const data::PlayerLevelData* CurrentLevel() { return Hub().GetPlayerLevelData(Hub().Level()); }

void PlayParticles(const Object& visual) {
  for (const auto& particles : visual.GetAllInChildren<engine::Particles>()) particles->Play();
}

}  // namespace

// FindVisual builds the same text to recognise a key, so both sides have to use this function. It
// also reads the id after the first underscore, which SkinPicture must therefore keep there.
std::string VisualKey(int furnitureId, int skin) {
  return fmt::format("Assets/Prefabs/ResDeco/{}.prefab", SkinPicture(furnitureId, skin));
}

void DecorationItem::OnStart() {
  Init(kNoPiece);
  if (decorationBubble) decorationBubble->SetActive(false);
  for (const KeshMessageType type : kSubscriptions) core::Subscribe(type, *this);
  Run(ChangeSkin(SavedSkin(), false));
}

void DecorationItem::OnDestroy() {
  for (const KeshMessageType type : kSubscriptions) core::Unsubscribe(type, *this);
}

void DecorationItem::Handle(const core::Message& message) {
  switch (message.type) {
    case KeshMessageType::OnChangeFurnitureSkin: Run(HandleFurnitureFocus(message)); break;
    case KeshMessageType::OnDecorationStateEnable: ShowRenovateBubble(); break;
    case KeshMessageType::OnDecorationStateDisable:
      if (decorationBubble) decorationBubble->SetActive(false);
      if (isFocus) SetFocus(false);
      break;
    case KeshMessageType::OnTutorial10000000:
      if (id == kFirstPiece) Run(CelebrateTask(kTutorialCelebrationSeconds));
      break;
    case KeshMessageType::ShowTaskPopUp:
      // Raised first, because Init returns early while the flag is down.
      shouldShowTaskBubble = true;
      Init(kNoPiece);
      break;
    case KeshMessageType::HideTaskPopUp: HideTaskBubble(); break;
    case KeshMessageType::ActiveSelectSkin:
      if (message.Int(0) == id) OnClickRenovateBtn();
      break;
    case KeshMessageType::OnFocusFurniture:
      // All pieces hear this message, and only one whose bubble is switched on may move the camera
      // and the chef.
      if (!taskBubble->ActiveSelf()) break;
      CameraOver(Owner()).FocusImmediately(*taskBubble);
      Chef().Focus(*taskBubble);
      break;
    default: break;
  }
}

void DecorationItem::Init(int furnitureId) {
  const data::PlayerLevelData* level = CurrentLevel();
  // Hiding also lowers shouldShowTaskBubble, so the bubble stays away until ShowTaskPopUp raises
  // it again.
  if (!level) return HideTaskBubble();
  if (!shouldShowTaskBubble) return;

  // Read before SetActive changes it, since it later tells a bubble that stays from one that has
  // just come up.
  const bool wasShown = taskBubble->Active();
  const bool isNext = level->FunitureID.find(std::to_string(id)) != std::string::npos;
  taskBubble->SetActive(isNext);
  if (!isNext) return;
  // A finished level keeps its bubble on "TaskComplete". Otherwise the piece just worked on
  // celebrates for a second and falls back to "Idle". kNoPiece matches no real id, so a plain
  // refresh takes the last branch.
  if (AllTasksAreDone(*level)) {
    PlayOnTaskBubble("TaskComplete");
  } else if (furnitureId == id) {
    Run(CelebrateTask(kCelebrationSeconds));
  } else {
    PlayOnTaskBubble(wasShown ? "Idle" : "RandomDelay");
  }
}

void DecorationItem::HideTaskBubble() {
  shouldShowTaskBubble = false;
  taskBubble->SetActive(false);
}

Sequence DecorationItem::CelebrateTask(float seconds) {
  PlayOnTaskBubble("TaskComplete");
  co_await GameSeconds(seconds);
  PlayOnTaskBubble("Idle");
}

// The message is taken by value because the coroutine reads it again after the sender has moved
// on.
Sequence DecorationItem::HandleFurnitureFocus(core::Message message) {
  const int furnitureId = message.Int(0), skin = message.Int(1);
  const bool applied = message.Bool(2);
  if (furnitureId == id) {
    const float moveTime = CameraOver(Owner()).Focus(*taskBubble);
    // An applied skin makes the chef react, and a plain look only sends the chef over. A preview
    // moves the camera alone.
    if (applied) {
      Chef().OnDecorationCompleted(*taskBubble, moveTime, message.Bool(3));
    } else if (skin == kNoNewSkin) {
      Chef().Focus(*taskBubble);
    }
    // The camera may have less far to go for a later message, which must not be undone by an earlier one.
    skinDueAt_ = std::max(skinDueAt_, Now() + moveTime + kSettleSeconds);
    // Suppose a message at 10.0 has a move of 1.0 seconds, making the skin due at 11.25. A second
    // at 10.2 with a move of 0.3 would be due at 10.75, but the later time is kept and both wait
    // until 11.25.
    co_await GameSeconds(skinDueAt_ - Now());
    // The saved skin is read after the wait, so one applied in the meantime counts. A message that
    // carries skin 0 changes nothing here, though a look can still bring back a saved 0.
    const int wanted = skin == kNoNewSkin ? SavedSkin() : skin;
    if (skin != 0 && wanted != skin_) Run(ChangeSkin(wanted, applied));
  } else {
    // The other pieces keep their skin and only refresh their task bubble, as the level's next
    // piece may have changed.
    co_await GameSeconds(kSettleSeconds);
  }
  Init(furnitureId);
}

Sequence DecorationItem::ChangeSkin(int skin, bool shouldPlayAppear) {
  // Before the first load skin_ is 0 with no visual, so the second test lets a saved skin 0 load
  // too.
  if (skin_ == skin && activeSkin) co_return;
  // Recorded before the first wait, because this is how an earlier swap finds out below that a
  // later one has replaced it.
  skin_ = skin;
  const Ref<Object> old = activeSkin;
  if (old) co_await TakeAway(old, shouldPlayAppear);
  const std::optional<engine::Template> visual = co_await engine::Catalogue().Load(VisualKey(id, skin));
  // Another swap has begun meanwhile, and finishing both would leave two visuals.
  if (skin_ != skin || (activeSkin && activeSkin != old)) co_return;
  if (visual) ShowVisual(*visual, shouldPlayAppear);
  // TakeAway has already destroyed other visuals, so this is for a floor or a wall, which must
  // outlast the arrival of its successor.
  if (old) old->DestroyAfter(shouldPlayAppear ? kTileMapOverlapSeconds : 0);
}

Sequence DecorationItem::TakeAway(Ref<Object> visual, bool shouldPlayAppear) {
  const std::vector<Ref<Animator>> animators = visual->GetAllInChildren<Animator>();
  if (shouldPlayAppear) {
    for (const auto& animator : animators) animator->Play("Disappear");
    PlayParticles(*visual);
  }
  if (visual->Get<TileMap>()) co_return;
  if (shouldPlayAppear) {
    // The animators get a frame to enter "Disappear", so that the length read next belongs to that
    // clip. The first animator's length stands for all copies.
    co_await engine::NextFrame();
    if (!animators.empty() && animators.front()) co_await GameSeconds(animators.front()->Current().clip.length);
  }
  // Another swap may have destroyed the visual during the wait, so it is tested again.
  if (visual) visual->Destroy();
}

void DecorationItem::ShowVisual(const engine::Template& visual, bool shouldPlayAppear) {
  activeSkin = engine::Instantiate(visual, Owner());
  for (const auto& animator : activeSkin->GetAllInChildren<Animator>())
    animator->Play(shouldPlayAppear ? "Appear" : "Idle");
  // The new animators know nothing of the focus, so a piece that is still focused would otherwise
  // stop moving after a swap.
  SetFocus(isFocus);
  if (shouldPlayAppear) PlayParticles(*activeSkin);
  // The connections belong to this visual and have to be made again after a swap. A visual without
  // FingerSelectable cannot be held to open the panel.
  if (const auto selectable = activeSkin->Get<FingerSelectable>()) {
    selectable->onSelected.Connect(*this, &DecorationItem::OnSelect);
    selectable->onDeselected.Connect(*this, &DecorationItem::OnDeselected);
  }
}

void DecorationItem::ShowRenovateBubble() {
  const data::DecorationState* state = Decorations().GetDecorationState(id);
  if (!decorationBubble || !state) return;
  const std::vector<int>& prices = Decorations().GetDecorationData(id).skinPrices;
  int owned = 0;
  bool affordable = false;
  // With two skins owned, two not owned, prices of 0, 0, 500 and 900 and 600 gold, owned becomes
  // 2, the label reads "1/3" and the mark shows. A skin without a price never counts as
  // affordable.
  for (size_t i = 0; i < state->skins.size(); ++i) {
    if (state->skins[i] != data::DecorationState::kNotOwned) {
      ++owned;
    } else if (i < prices.size() && prices[i] <= Hub().Gold()) {
      affordable = true;
    }
  }
  // The worn skin is not counted.
  ownedSkins->SetText(fmt::format("{}/{}", owned - 1, std::ssize(state->skins) - 1));
  RunAsync(ShowSkinInBubble(state->Skin()));
  affordableMark->SetActive(affordable);
  // Two entries are the worn look and a single renovated one, which leaves nothing to choose. A
  // piece still worn on screen offers no choice either.
  decorationBubble->SetActive(skin_ != 0 && state->skins.size() != 2);
}

// Dozens of bubbles swell at once, and each picture has to be composed first, so they take turns.
engine::Sequence DecorationItem::ShowSkinInBubble(int skin) {
  constexpr int kTurns = 8;
  // Piece 112 goes at once, since 112 % 8 is 0, and piece 113 waits one frame. The longest wait is
  // seven.
  for (int turn = 0; turn < id % kTurns; ++turn) co_await engine::NextFrame();
  bubbleIcon->SetPicture(SkinPicture(id, skin));
}

void DecorationItem::SetFocus(bool focus) {
  isFocus = focus;
  // The flag is kept even without a visual, and ShowVisual passes it on when one arrives.
  if (!activeSkin) return;
  for (const auto& animator : activeSkin->GetAllInChildren<Animator>()) animator->SetBool(IS_FOCUS, focus);
}

// The two bubble buttons and the long press share one time stamp, so a press on one also blocks
// the other for a moment. A refused tap does not extend the guard.
bool DecorationItem::AcceptTap() {
  if (Now() - btnTimeStamp < kTapGuardSeconds) return false;
  btnTimeStamp = Now();
  return true;
}

void DecorationItem::OnClickRenovateBtn() {
  if (!AcceptTap()) return;
  CameraOver(Owner()).Focus(Owner());
  Chef().Focus(*taskBubble);
  engine::StateMachine& canvas = MainCanvasStates();
  // Has to be read before ChangeState, after which the current state is no longer the one the
  // player came from.
  const bool fromDecorationMode = canvas.Current() && canvas.Current()->name == kMenuDecorationState;
  canvas.ChangeState(kDecorationSkinState);
  engine::Find<DecorationSkinPanel>()->Init(id, fromDecorationMode);
  // Comes after the change of state, because a skin panel that gets disabled sends
  // OnDecorationStateDisable, which would clear the focus again.
  SetFocus(true);
}

void DecorationItem::OnClickTaskBtn() {
  if (!AcceptTap()) return;
  if (taskBubble->Active()) PlayOnTaskBubble("Idle");
  Chef().Focus(*taskBubble);
  engine::Find<shell::TopBarController>()->OnClickLevelBtn();
}

void DecorationItem::OnSelect(engine::Vec2 finger) {
  currentFinger = finger;
  // Between presses timeStamp holds the last release, so after a release at 10.0 a touch at 10.4
  // is ignored and one at 10.6 starts a press. From then on it holds the start of that press.
  if (isSelected || Now() - timeStamp <= holdTrigger) return;
  isSelected = true;
  timeStamp = Now();
}

void DecorationItem::OnDeselected(engine::Vec2) {
  EndPress();
  timeStamp = Now();
}

void DecorationItem::OnUpdate() {
  if (!isSelected) return;
  // A slow pinch on the floor is no wish to change it.
  if (engine::Input().Fingers().size() > 1) return EndPress();
  // For a press that starts at 10.0 the ring appears just after 10.5 and the panel opens just
  // after 11.5.
  const double held = Now() - timeStamp;
  if (held > holdDuration) {
    // The press ends before the panel opens, or the next update would find it still held and ask
    // again.
    EndPress();
    OnClickRenovateBtn();
  } else if (held > holdTrigger && !activeFingerHold) {
    activeFingerHold = engine::Instantiate(fingerHold, Owner());
    activeFingerHold->SetScreenPosition(currentFinger + kAboveFinger);
  }
}

void DecorationItem::EndPress() {
  isSelected = false;
  if (activeFingerHold) activeFingerHold->Destroy();
}

int DecorationItem::SavedSkin() const {
  const data::DecorationState* state = Decorations().GetDecorationState(id);
  // Without a saved state the piece shows skin 0, its worn look.
  return state ? state->Skin() : 0;
}

void DecorationBtn::OnEnable() {
  core::Subscribe(KeshMessageType::OnDataChange, *this);
  // Changes made while the button was disabled sent it no message, so the text is brought up to
  // date here.
  ShowProgress();
}

void DecorationBtn::OnDisable() { core::Unsubscribe(KeshMessageType::OnDataChange, *this); }

void DecorationBtn::ShowProgress() {
  if (const auto* level = CurrentLevel())
    tmp->SetText(fmt::format("{}/{}", CountDoneTasks(*level), level->TaskRequire.size()));
}

}  // namespace restaurant
