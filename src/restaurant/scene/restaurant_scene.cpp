#include "restaurant/scene/restaurant_scene.h"

#include "ads/promotion/zorb_ads.h"
#include "ads/relax/relax_corner_controller.h"
#include "ads/remove_ads/remove_ads.h"
#include "restaurant/daily/daily_mission_btn.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/decoration/decoration_skin_panel_view.h"
#include "restaurant/scene/main_menu_state.h"
#include "restaurant/scene/menu_decoration_state.h"
#include "restaurant/scene/world_view.h"
#include "shell/kit/widgets.h"
#include "shell/screen/screen_fit.h"
#include "shell/top_bar/top_bar_view.h"
#include "shell/ui_controller.h"
#include "shop/offers/offer_icons_view.h"

namespace restaurant {

using engine::kBottom;
using engine::Object;
using engine::Vec2;
using kit::Tone;

namespace {

constexpr float kMargin = 34, kSlide = 220;
constexpr Vec2 kMenuButtonSize{190, 160};

// Icons hang below the top bar, down one side of the screen.
Object& AddSideColumn(Object& menu, std::string name, Vec2 corner) {
  const auto column = kit::Column(menu, 34, {124, 1200}).Named(std::move(name)).Pinned(corner);
  column->alignment = engine::kTop;
  return column.At(corner == engine::kTopLeft ? kMargin : -kMargin, shell::kTopBarHeight + 40);
}

void AddBottomButtons(MainMenuState& menu) {
  Object& bottom = menu.Owner().Child("Bottom").Spanning(kBottom, kMenuButtonSize.y, kMargin);
  menu.bottomRegions = {bottom};

  const auto row = kit::Row(bottom, 28, {500, kMenuButtonSize.y}).Pinned(engine::kLeft);
  row->alignment = engine::kLeft;
  Object& tasks = kit::IconButton(row, "OnClickTaskBtn", {menu, &MainMenuState::OnClickTaskBtn}, Tone::kBlue,
                                  kit::Glyph("📋"), kMenuButtonSize);
  menu.taskNotification = kit::RedDot(tasks);
  menu.totalTask = kit::LabelOf(*menu.taskNotification);
  menu.taskNotification->Hidden();
  menu.decorationBtn = kit::IconButton(row, "OnClickDecorationBtn", {menu, &MainMenuState::OnClickDecorationBtn},
                                       Tone::kOrange, kit::Glyph("🎨"), kMenuButtonSize);
  Object& tasksDone = kit::Pill(*menu.decorationBtn, {110, 44}).Anchored(engine::kTop);
  kit::LabelOf(tasksDone)->SetText("⭐");  // stays once there are no more levels
  tasksDone.Add<DecorationBtn>().tmp = kit::LabelOf(tasksDone);

  Object& play = kit::Button(bottom, "OnClickStartBtn", {menu, &MainMenuState::OnClickStartBtn}, Tone::kGreen,
                             "txt_play", {440, 176});
  menu.itemInQueuePosition = play.Anchored(engine::kBottomRight).At(play.size / -2);
}

void BuildMainMenu(Object& state, shell::UIController& hub, shell::TopBarController& bar) {
  auto& menu = state.Add<MainMenuState>();
  Object& left = AddSideColumn(state, "LeftColumn", engine::kTopLeft);
  Object& right = AddSideColumn(state, "RightColumn", engine::kTopRight);
  kit::IconButton(right, "OnClickSettingBtn", {menu, &MainMenuState::OnClickSettingBtn}, Tone::kCream, kit::Glyph("⚙️"));
  shop::AddShopButton(right);
  shop::AddOfferIcons(left, bar);
  ads::AddRelaxCornerIcon(left);
  ads::AddRemoveAdsIcon(left);
  menu.BtnDailyMission = AddDailyMissionBtn(right, false);
  ads::AddPromotionIcon(right);
  AddBottomButtons(menu);
  hub.goBtnPlay = menu.itemInQueuePosition;
  hub.AniLeft = shell::SideMenu(left, "Left", {-kSlide, 0});
  hub.AniRight = shell::SideMenu(right, "Right", {kSlide, 0});
}

void BuildDecorationMode(Object& state) {
  auto& mode = state.Add<MenuDecorationState>();
  Object& bottom = state.Child("Bottom").Spanning(kBottom, 0, kMargin);
  mode.bottomRegions = {bottom};
  kit::IconButton(bottom, "OnClickMenuBtn", {mode, &MenuDecorationState::OnClickMenuBtn}, Tone::kOrange,
                  kit::Glyph("🏠"), kMenuButtonSize)
      .Anchored(engine::kLeft)
      .At(kMenuButtonSize.x / 2, 0);
  Object& hint = kit::Card(bottom, {780, 150}).Pinned(engine::kRight);
  kit::Text(hint, "txt_decoration_hint", kit::kBody, {720, 120}).At(0, -4);
}

}  // namespace

void BuildRestaurantScene(Object& scene) {
  BuildWorld(scene);
  auto& hub = scene.Add<shell::UIController>();
  Object& safeArea = scene.Child("SafeArea").Stretched();
  safeArea.Add<shell::SafeArea>();
  shell::TopBarController& bar = shell::BuildTopBar(safeArea);

  Object& canvas = safeArea.Child(std::string(kMainCanvas)).Stretched();
  canvas.Add<engine::Canvas>(kit::kHudOrder);
  canvas.Add<engine::StateMachine>();
  const auto state = [&](std::string_view name) -> Object& {
    return canvas.Child(std::string(name)).Stretched().Hidden();
  };
  BuildMainMenu(state(kMainMenuState), hub, bar);
  BuildDecorationMode(state(kMenuDecorationState));
  BuildSkinPanel(state(kDecorationSkinState));
}

}  // namespace restaurant
