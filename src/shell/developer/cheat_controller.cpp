/*
 * Spawns the item whose id stands in the field, once a free cell and a table entry are found, and
 * then announces it. Other code reports handled items through NoteItemHandled.
 */
#include "shell/developer/cheat_controller.h"

#include "board/game_play_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"

namespace shell {

void CheatController::OnBtnAddClick() {
  const std::string id = inputField->Text();
  const engine::Ref<board::IHolder> cell = board::Board().GetRandomEmptyItemHolder();
  if (!cell || !data::Hub().GetItemDataBase(id)) return;
  board::Board().SpawnItemController(id, *cell, inputField->Owner().ScreenPosition(), data::ITEM_STATUS::NONE);
  core::Send(core::KeshMessageType::OnItemSpawned, id, data::ITEM_STATUS::NONE);
}

void NoteItemHandled(const std::string& ID) {
  // Set while the developer tools are being built; without them the id is dropped.
  if (const auto& spawner = data::ResourceHelper::Instance()->cc) spawner->SetCheatText(ID);
}

}  // namespace shell
