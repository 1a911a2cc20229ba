// The pop-up that shows an item's whole family: its chain, with the levels not yet reached hidden, where it comes from,
// and what it may drop. It needs no board, so any scene can open it.
#pragma once

#include "board/panels/list_item_info_item_controller.h"
#include "data/records/item_rows.h"

namespace board {

class ListItemInfoPanelController : public engine::Component {
 public:
  static constexpr int kChainColumns = 4;

  // The parents of the chain's cells, the sources' and the drops'. Each sits in a section of its own.
  engine::Ref<engine::Object> TaskContent, SourceContent, TaskContentType6;
  engine::Ref<engine::Object> Source;  // the sources' section
  engine::Ref<engine::Label> txtTitle, txtMoreInfo;
  engine::Ref<engine::ScrollView> scroll;
  engine::Template pfInfoItem, pfInfoItem1, pfSourceItem;
  bool ShowIDS = false;  // label the cells with ids instead of levels
  int currentFocusIndex = 0;

  // Opens nothing for an id that the tables do not know.
  static void Spawn(std::string_view itemID);

  void OnShow(std::string_view ID);
  void OnHide();
  void SetUpData(std::string_view IDItem);

 private:
  void ShowSources(std::string_view sources);
  void ShowChain(const data::ItemDataBase& row, std::string_view chain);
  void ShowDrops(const data::ItemDataBase& row);
};

}  // namespace board
