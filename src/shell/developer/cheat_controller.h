// Puts any item on the board. Its field always holds the id of the item that was last tapped or merged.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/controls.h"

namespace shell {

class CheatController : public engine::Component {
 public:
  engine::Ref<engine::TextField> inputField;

  void SetCheatText(std::string ID) { inputField->SetText(std::move(ID)); }
  // Does nothing on a full board, or for an id that the tables do not know.
  void OnBtnAddClick();
};

// Tells the scene's spawner, if it has one.
void NoteItemHandled(const std::string& ID);

// Gives the merge scene its developer button, which shows and hides the spawner and the frame rate, and a log window
// that the Menu key or F1 opens. Answers the button.
engine::Object& AddDeveloperTools(engine::Object& parent);

}  // namespace shell
