/*
 * Fills an item tile. The longer SetUpData forms hand picture, text and name to Show and then
 * differ in how they treat the icon's size, the background and the sub-object, while DisplayTile
 * binds the parts of a kit tile to the component's fields.
 */
#include "shell/widgets/display_item.h"

namespace shell {

void DisplayItem::Show(std::string_view iconName, std::string_view text) {
  SetUpData(iconName);
  if (txtText) txtText->SetText(text);
  // The key swaps the prefix "icon_" for "name_", so "icon_202_4_5" gives "name_202_4_5". The cap
  // keeps substr from throwing when the name is shorter than the prefix.
  if (iconNameText)
    iconNameText->SetKey("name_" + std::string(iconName.substr(std::min(iconName.size(), IconName("").size()))));
}

void DisplayItem::SetUpData(std::string_view iconName, std::string_view text, bool setNativeImage) {
  Show(iconName, text);
  if (setNativeImage) image->SetNativeSize();
  if (iconName == kUndiscoveredIcon && backGround) backGround->SetPicture(boxItemOff);
}

void DisplayItem::SetUpData(std::string_view iconName, std::string_view text, bool ActiveSub, bool ActiveText, bool) {
  Show(iconName, text);
  if (txtText) txtText->Owner().SetActive(ActiveText);
  SetActiveSub(ActiveSub);
}

void DisplayItem::SetActiveSub(bool ActiveSub) {
  if (SubObject) SubObject->SetActive(ActiveSub);
}

kit::Part<DisplayItem> DisplayTile(engine::Object& parent, float side) {
  const kit::Tile tile = kit::ItemTile(parent, side);
  DisplayItem& item = tile.background.Owner().Add<DisplayItem>();
  item.image = tile.icon;
  item.backGround = tile.background;
  item.txtText = tile.caption;
  item.SubObject = tile.tick;
  return item;
}

}  // namespace shell
