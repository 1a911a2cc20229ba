/*
 * Hands a button's stored item id to the merge-chain panel, either directly or through the UI hub.
 */
#include "shell/widgets/item_info_buttons.h"

#include "board/panels/list_item_info_panel_controller.h"
#include "shell/ui_controller.h"

namespace shell {

void OnBtnInfoClick::OnClickInfoBtn() { board::ListItemInfoPanelController::Spawn(itemID); }

void SourceItemClick::OnClick() {
  if (ID.find('_') != std::string::npos) UIController::Instance()->ShowLisItemByItemTypeID(ID);
}

}  // namespace shell
