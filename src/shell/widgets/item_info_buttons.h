// Two ways for a button to open the merge-chain panel.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace shell {

// Opens it over whatever is open.
class OnBtnInfoClick : public engine::Component {
 public:
  std::string itemID;

  void OnClickInfoBtn();
};

// Opens it in place of the one that is open. A source that is only an icon opens nothing.
class SourceItemClick : public engine::Component {
 public:
  std::string ID;

  void SetUpData(std::string id) { ID = std::move(id); }
  void OnClick();
};

}  // namespace shell
