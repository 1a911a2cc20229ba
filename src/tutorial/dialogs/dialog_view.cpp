/*
 * Builds the tutorial's dialog boxes and wires their parts into the controllers that run them.
 * BuildPanel does what both kinds of box share, and BuildDialog or BuildConversation adds the
 * speakers and the text. Object and clip names matter here, because the animations find their
 * targets by name and the controller plays clips by name. PlaceBox serves the prompt as well,
 * which keeps it in line with its dialog.
 */
#include "tutorial/dialogs/dialog_view.h"

#include "restaurant/characters/cast.h"
#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"
#include "tutorial/dialogs/dialog_controller.h"

namespace tutorial {
namespace {

using namespace engine;

constexpr Vec2 kBoxSize{1010, 250};
constexpr TextStyle kSpeech = kit::kBody.Sized(44);
constexpr Colour kInTheShade = Colour::Hex(0xb4b4c0);

Object& PlaceBox(Object& box, int dialogType) {
  box.Sized(kBoxSize);
  switch (dialogType) {
    case kTopDialog: return box.Anchored(kCentre).At(0, -560);
    case kMiddleDialog: return box.Anchored(kCentre).At(0, 60);
    case kConversation: return box.Anchored(kBottom).At(0, -400);  // clear of the menu and of a banner ad
    // Takes kBottomDialog, and any type without a case of its own.
    default: return box.Anchored(kBottom).At(0, -250);
  }
}

// Answers the part of the panel that springs open.
Object& BuildPanel(DialogView& view, int dialogType) {
  view.dialogType = dialogType;
  // The chef must come first, because Portray falls back on the front of this list.
  view.sprNPC = {restaurant::PortraitOf(restaurant::kChef)};
  for (const std::string_view guest : restaurant::kGuests) view.sprNPC.push_back(restaurant::PortraitOf(guest));
  // Only the panel is hidden. The object that carries the view stays active.
  Object& panel = PlaceBox(view.Owner().Child("DialogPanel"), dialogType).Hidden();
  Object& box = panel.Child("Box").Stretched();
  view.dialogPanel = panel;
  // The entrance animates the box inside the panel, while DialogController's pulse scales the
  // panel itself, so the two do not disturb each other.
  view.animator = kit::AddAppearing(panel, box.name);
  return box;
}

// Answers the label, not the tag; the tag is the parent of the label's object.
Ref<Label> AddNameTag(Object& parent, Vec2 place) {
  Object& tag = kit::Picture(parent, kit::ButtonPicture(kit::Tone::kRed), {220, 72}).Named("NameTag").At(place);
  return kit::Text(tag, "", kit::TextOn(kit::Tone::kRed).Sized(36), {190, 50}).At(0, -5);
}

void BuildDialog(Object& root, int dialogType) {
  auto& view = root.Add<DialogController>();
  Object& box = BuildPanel(view, dialogType);
  kit::Picture(box, "tutorial_box", kBoxSize);
  // The portrait is 330 high and centred at -66, so it reaches up to -231, which is 106 above the
  // box's top edge at -125.
  view.NPCImage = kit::Picture(box, "", {240, 330}).Named("Speaker").At(-366, -66);
  view.NPCName = AddNameTag(box, {-366, 108});
  // The text spans -223 to 467, which leaves 23 between it and the portrait's right edge at -246.
  view.dialog = kit::Text(box, "", kSpeech.Aligned(kLeft), {690, 186}).Named("DialogText").At(122, -6);
}

// Both speakers get the same clips under the same names, as Direct plays them for either. The
// clips run in real time, like the dialogs' other motions.
void AddSpeakerStates(Animator& animator) {
  constexpr float kSeconds = 0.25f, kStepBack = 0.88f;
  animator.realTime = true;
  animator.Add("NPC1Appear",
               Clip(kSeconds).Key("Figure", Channel::kScale, {{0, kStepBack}, {kSeconds, 1, Ease::kOutBack}}));
  // Fading "Lit" uncovers the darker "Unlit" picture behind it, while the figure shrinks from 1 to
  // 0.88.
  animator.Add("NPC1Listen", Clip(kSeconds)
                                 .Key("Figure", Channel::kScale, {{0, 1}, {kSeconds, kStepBack}})
                                 .Key("Lit", Channel::kAlpha, {{0, 1}, {kSeconds, 0}})
                                 .Key("NameTag", Channel::kAlpha, {{0, 0}}));
  // "Lit" is at 0 from the first key, so a newcomer who only listens is not seen bright on the way
  // in.
  animator.Add("NPC1AppearListen", Clip(kSeconds)
                                       .Key("Figure", Channel::kScale, {{0, 0.6f}, {kSeconds, kStepBack, Ease::kOut}})
                                       .Key("Lit", Channel::kAlpha, {{0, 0}})
                                       .Key("NameTag", Channel::kAlpha, {{0, 0}}));
}

// The figure stands behind the box, and its name tag lies on the box's edge.
ConversationDialogController::Speaker BuildSpeaker(Object& box, std::string name, float x) {
  constexpr Vec2 kFigureSize{360, 495};
  ConversationDialogController::Speaker speaker;
  // Hidden at first, which Direct reads as not being there yet.
  Object& spot = box.Child(std::move(name)).Anchored(kTop).At(x, 0).Hidden();
  // Pivoted at its foot, so that the figure shrinks towards the box and does not lift off it.
  Object& figure = spot.Child("Figure").Sized(kFigureSize).Pivoted(kBottom).At(0, 30);
  speaker.goNPC = spot;
  speaker.NPCImage_off = kit::Picture(figure, "", kFigureSize).Named("Unlit");
  speaker.NPCImage_off->colour = kInTheShade;
  speaker.NPCImage = kit::Picture(figure, "", kFigureSize).Named("Lit");
  speaker.NPCName = AddNameTag(spot, {0, -4});
  // The tag needs a canvas of its own to lie over the box, which is added after the speakers.
  speaker.NPCName->Owner().Parent()->Add<Canvas>(kit::kDialogOrder);
  speaker.aniNPC = spot.Add<Animator>();
  AddSpeakerStates(*speaker.aniNPC);
  return speaker;
}

void BuildConversation(Object& root) {
  auto& view = root.Add<ConversationDialogController>();
  Object& box = BuildPanel(view, kConversation);
  // Figures 360 wide at -280 and 280 cover -460 to -100 and 100 to 460, inside the box's half
  // width of 505.
  view.NPC1 = BuildSpeaker(box, "NPC1", -280);
  view.NPC2 = BuildSpeaker(box, "NPC2", 280);
  // Added after the speakers, so that it covers their feet.
  kit::Picture(box, "tutorial_box", kBoxSize);
  view.dialog = kit::Text(box, "", kSpeech, {910, 160}).Named("DialogText").At(0, 6);
}

}  // namespace

void AddDialogs(Object& scene) {
  Object& dialogs = scene.Child("Dialogs").Stretched();
  // This layer fills the screen even while no dialog shows, so taps have to pass through it.
  dialogs.pointerThrough = true;
  dialogs.Add<Canvas>(kit::kDialogOrder);
  for (const int type : {kTopDialog, kMiddleDialog, kBottomDialog})
    BuildDialog(dialogs.Child("Dialog").Stretched(), type);
  BuildConversation(dialogs.Child("Conversation").Stretched());
}

Object& AddContinuePrompt(Object& parent, int dialogType) {
  // An empty spot with the size and place of the dialog box. For kMiddleDialog, centred at 60 and
  // 250 high, its bottom edge is at 185, and the text hangs from there.
  Object& spot = PlaceBox(parent.Child("Prompt"), dialogType);
  kit::Throb(kit::Text(spot, "tut_continue", kit::kOutlined.Sized(36), {700, 56}).Anchored(kBottom).At(0, 56), 0.04f);
  return spot;
}

}  // namespace tutorial
