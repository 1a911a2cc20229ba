/*
 * Opens the shop at "GemsShop" through the scene's top bar.
 */
#include "board/gem_shortage.h"

#include "shell/top_bar/top_bar_controller.h"

namespace board {

void NotEnoughGem() { engine::Find<shell::TopBarController>()->OnClickOpenShop("GemsShop"); }

}  // namespace board
