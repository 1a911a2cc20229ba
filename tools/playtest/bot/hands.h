// Carries out the bot's moves with one finger, and finds its way through whatever opens over the game.
// A gesture whose target cannot be reached is left out; nothing here throws for that.
#pragma once

#include "playtest/bot/planner.h"
#include "playtest/driver.h"

namespace playtest::bot {

class Hands {
 public:
  explicit Hands(Driver& driver) : driver_(driver) {}

  // Whether the board is there, with nothing over it.
  static bool BoardIsClear();

  // An item in flight takes the touches meant for the cell that it is passing over.
  void LetItemsLand();
  // All but the moves that only let time pass.
  void Play(const Move& move);
  // Takes what a panel gives for free, or else closes it. Answers false when none is open.
  bool AnswerPanel();
  // Taps the first reachable object of that name.
  bool Press(std::string_view name);

 private:
  bool Press(const engine::Object* button);
  void Drag(const data::ItemPtr& item, engine::Vec2 to);
  void PressForItem(const data::ItemPtr& item, std::initializer_list<std::string_view> buttons);
  void Serve(std::string_view order);
  void Fetch(const data::ItemPtr& item);
  bool ClaimMissionChest();

  Driver& driver_;
};

}  // namespace playtest::bot
