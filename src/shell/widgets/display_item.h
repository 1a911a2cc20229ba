// The item icon that nearly every list, card and panel shows, with an optional count, name and mark.
#pragma once

#include "shell/kit/widgets.h"

namespace shell {

// The picture of an item id or a reward key.
inline std::string IconName(std::string_view id) { return "icon_" + std::string(id); }
inline constexpr std::string_view kUndiscoveredIcon = "icon_QuestionMask";

class DisplayItem : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  // Any of these may be unset.
  engine::Ref<engine::Image> backGround;
  engine::Ref<engine::Label> txtText, iconNameText;
  engine::Ref<engine::Object> SubObject;
  // Replaces the background behind an undiscovered item, for good.
  std::string boxItemOff = "ui_tile_off";

  void SetUpData(std::string_view iconName) { image->SetPicture(iconName); }
  void SetUpData(std::string_view iconName, std::string_view text, bool setNativeImage);
  // This form never resizes the icon and leaves the background alone.
  void SetUpData(std::string_view iconName, std::string_view text, bool ActiveSub, bool ActiveText,
                 bool setNativeImage);
  void SetActiveSub(bool ActiveSub);

 private:
  void Show(std::string_view iconName, std::string_view text);
};

// The kit's item tile as a DisplayItem: its caption is the text and its tick the sub-object.
kit::Part<DisplayItem> DisplayTile(engine::Object& parent, float side);

}  // namespace shell
