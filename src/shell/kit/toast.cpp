/*
 * Builds the message band with its two clips, one rising into place and one drifting away upwards.
 */
#include "shell/kit/toast.h"

#include "engine/motion/animator.h"

namespace kit {

Object& Toast(Object& parent) {
  using engine::Channel, engine::Clip, engine::Ease;
  Object& toast = Picture(parent, "ui_toast", {900, 140}).Named("Toast").Hidden();
  // A canvas of its own puts it above pop-ups and flights, but below loading.
  toast.Add<engine::Canvas>(kToastOrder);
  // The margins leave the text a box of 828 x 112 to wrap in.
  Text(toast, "", TextStyle{.size = 40, .wraps = true}, {}).Stretched(36, 14, 36, 14);
  toast.Add<engine::Animator>()
      .Add("NotiOn", Clip(0.25f)
                         .Key("", Channel::kAlpha, {{0, 0.05f}, {0.15f, 1}})
                         .Key("", Channel::kY, {{0, 50}, {0.25f, 0, Ease::kOutBack}}))
      .Add("NotiOff",
           Clip(0.3f).Key("", Channel::kAlpha, {{0, 1}, {0.3f, 0}}).Key("", Channel::kY, {{0, 0}, {0.3f, -40}}))
      .realTime = true;
  return toast;
}

}  // namespace kit
