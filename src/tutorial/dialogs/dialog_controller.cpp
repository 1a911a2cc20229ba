/*
 * Turns TutorialDialog messages into boxes that appear, change their text and hide. DialogView
 * decides from the type in the message whether its box is meant, and keeps showing_ so that
 * entrances and exits run once. It then calls the subclass's Show, which handles the speakers.
 */
#include "tutorial/dialogs/dialog_controller.h"

#include "core/lists.h"
#include "core/message_manager.h"
#include "engine/motion/tween.h"

namespace tutorial {
namespace {

using core::KeshMessageType;

constexpr float kPulseScale = 1.01f, kPulseSeconds = 0.15f;

}  // namespace

void DialogView::OnAwake() { core::Subscribe(KeshMessageType::TutorialDialog, *this); }

void DialogView::OnDestroy() { core::Unsubscribe(KeshMessageType::TutorialDialog, *this); }

void DialogView::Handle(const core::Message& message) {
  const int type = message.Int(0);
  // This type matches no box, so the code below still hides the one that is showing.
  if (type == kCloseDialogs) core::Unsubscribe(KeshMessageType::TutorialDialog, *this);
  if (type != dialogType) {
    // Only a box that was showing plays its exit; one already hidden ignores the message.
    if (std::exchange(showing_, false)) Run(Hide());
    return;
  }
  if (message.data.size() < 2) return;

  const bool wasShowing = std::exchange(showing_, true);
  if (!wasShowing) {
    StopSequences();  // it may still be on its way out
    dialogPanel->SetActive(true);
    animator->Play("Appear");
  }
  dialog->SetText(message.Text(1));
  Show(message, wasShowing);
}

engine::Sequence DialogView::Hide() {
  animator->Play("Disappear");
  // The animator needs a frame to change to the new clip; before that, Current() could give the
  // length of the old one.
  co_await engine::NextFrame();
  co_await engine::RealSeconds(animator->Current().clip.length);
  dialogPanel->SetActive(false);
}

void DialogView::Portray(std::string_view picture, engine::Image& image, engine::Label& name) const {
  if (sprNPC.empty()) return;
  image.SetPicture(core::Contains(sprNPC, picture) ? picture : sprNPC.front());
  name.SetKey("txt_" + image.PictureName());
}

void DialogController::Show(const core::Message& message, bool wasShowing) {
  if (wasShowing) Run(Pulse());
  if (message.data.size() > 2 && NPCImage) Portray(message.Text(2), *NPCImage, *NPCName);
}

engine::Sequence DialogController::Pulse() {
  co_await Animate(*dialogPanel).ScaleTo(kPulseScale, kPulseSeconds).InRealTime();
  Animate(*dialogPanel).ScaleTo(1, kPulseSeconds).InRealTime();
}

void ConversationDialogController::Show(const core::Message& message, bool wasShowing) {
  // Whoever was there when the last conversation ended makes a new entrance.
  if (!wasShowing) {
    for (Speaker* speaker : {&NPC1, &NPC2}) Direct(*speaker, kAbsent, "");
  }
  // Entries 2 and 3 are the first speaker's state and picture, 4 and 5 the second's. Four entries
  // therefore leave the first speaker alone.
  if (message.data.size() >= 4) Direct(NPC1, message.Int(2), message.Text(3));
  if (message.data.size() >= 6) {
    Direct(NPC2, message.Int(4), message.Text(5));
  } else {
    Direct(NPC2, kAbsent, "");
  }
}

void ConversationDialogController::Direct(Speaker& speaker, int state, std::string_view picture) const {
  // Must be read before SetActive below, or a newcomer could not be told from someone already
  // there.
  const bool wasThere = speaker.goNPC->ActiveSelf();
  const int before = std::exchange(speaker.currentState, state);
  speaker.goNPC->SetActive(state != kAbsent);
  if (state == kAbsent) return;

  if (state == kSpeaking) {
    speaker.aniNPC->Play("NPC1Appear");
  } else if (!wasThere) {
    // A listener who has just arrived enters in the shade, one who was speaking steps back, and
    // one who was already listening stays still.
    speaker.aniNPC->Play("NPC1AppearListen");
  } else if (before != kListening) {
    speaker.aniNPC->Play("NPC1Listen");
  }
  Portray(picture, *speaker.NPCImage, *speaker.NPCName);
  speaker.NPCImage_off->SetPicture(speaker.NPCImage->PictureName());
}

}  // namespace tutorial
