#include "restaurant/orders/order_bar_view.h"

#include "engine/time.h"
#include "restaurant/characters/cast.h"
#include "restaurant/orders/dailytask_ui_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "shell/kit/motion.h"

namespace restaurant {
namespace {

using namespace engine;
using kit::Tone;
using shell::DisplayItem;
using Card = NewTaskUIItemController;

constexpr Vec2 kCardSize{300, 380};
constexpr float kTrayHeight = 148, kTileSide = 108, kTileGap = 10, kTrayMargin = 18;
constexpr float kCustomerX = 88, kFeetAboveCounter = 42;
constexpr Vec2 kServeSize{150, 72};
// From the card's bottom right corner.
constexpr Vec2 kServeSpot{-72, -kTrayHeight - 34};

// A row whose children glide to their new places.
class GlidingRow : public Stack {
 public:
  using Stack::Stack;

  void Arrange() override {
    // The pose holds where a child is seen while the layout moves where it is.
    for (const auto& child : Owner().Children()) child->pose.offset.x = IsPlaced(*child) ? SeenAt(*child) : kUnplaced;
    Stack::Arrange();
    const float kept = std::exp(-kStiffness * Time().RealDelta());
    for (const auto& child : Owner().Children()) {
      float& offset = child->pose.offset.x;
      offset = offset == kUnplaced ? 0 : (offset - child->position.x) * kept;
      if (std::abs(offset) < 1) offset = 0;
    }
  }

 private:
  static constexpr float kStiffness = 16;
  static constexpr float kUnplaced = std::numeric_limits<float>::max();

  static bool IsPlaced(const Object& child) { return child.position.x != 0; }
  static float SeenAt(const Object& child) { return child.position.x + child.pose.offset.x; }
};

Object& AddStand(Object& card, float drop) {
  return card.Child("Customer")
      .Anchored(kBottomLeft)
      .At(kCustomerX, -kFeetAboveCounter - drop)
      .Child("Figure")
      .At(0, drop);
}

Object& AddTray(Object& card, Tone tone) {
  return kit::Slab(card, tone, {}).Named("Tray").Spanning(kBottom, kTrayHeight);
}

void BuildCard(Object& root, Card& card, Tone tray, float customerDrop) {
  kit::AddAppearing(root.Sized(kCardSize), "Customer");
  card.SkeletonGraphicCustomer = AddStand(root, customerDrop).Add<Skeleton>();
  kit::Row(AddTray(root, tray), kTileGap).Named("Conditions").Stretched(0, 0, 0, 10);

  Object& rewards = root.Child("Rewards").Anchored(kBottomRight).At(-64, -kTrayHeight - 102);
  kit::Row(rewards, 4).Named("Extras").At(0, -60);

  card.BtnFinish =
      kit::Button(root, "OnBtnFinishClick", {card, &Card::OnBtnFinishClick}, Tone::kGreen, "txt_serve", kServeSize)
          .Anchored(kBottomRight)
          .At(kServeSpot);
  card.BtnFastFinish = kit::IconButton(root, "OnBtnFastFinishClick", {card, &Card::OnBtnFastFinishClick}, Tone::kRed,
                                       kit::Glyph("⏩"), {64, 64})
                           .Anchored(kBottomLeft)
                           .At(32, kServeSpot.y);
}

void BuildOrderCard(Object& root) { BuildCard(root, root.Add<Card>(), Tone::kCream, kCustomerDrop); }

void BuildDailyOrderCard(Object& root) {
  auto& card = root.Add<DailytaskUIController>();
  card.IsDailyTask = true;
  BuildCard(root, card, Tone::kBlue, kDailyCustomerDrop);

  Object& clock = root.Child("OnBtnInfoClick").Sized(184, 64).Anchored(kBottomRight).At(-90, kServeSpot.y + 4);
  card.Clock = kit::MakeButton(clock, {card, &DailytaskUIController::OnBtnInfoClick});
  card.txtTimeCountDown = kit::LabelOf(kit::Pill(clock, {150, 42}).Named("TimeLeft").At(17, 0));
  Object& dial = kit::Picture(clock, "ui_clock", {54, 54}).At(-74, -2);
  card.imgProgressTimeCOuntDown = kit::Picture(dial, "ui_disc", {36, 36}).At(0, 2);
  card.imgProgressTimeCOuntDown->fill = Image::Fill::kRadial;
  card.imgProgressTimeCOuntDown->colour = kit::kRed.WithAlpha(0.6f);
}

// Lirra herself comes to the counter.
Object& AddFinishAll(Object& row, NewTaskUIController& bar) {
  Object& root = row.Child("FinishAll").Sized(kCardSize + Vec2{30, 0}).Hidden();
  kit::AddAppearing(root);
  AddFigure(AddStand(root, 0).At(root.size.x / 2 - kCustomerX, 0), kChef).SetAnimation("hello", true);
  Object& pulse = kit::Throb(root.Child("Pulse").Anchored(kBottom).At(0, -kTrayHeight / 2), 0.03f);
  kit::Button(pulse, "OnBtnFinishAllTaskCick", {bar, &NewTaskUIController::OnBtnFinishAllTaskCick}, Tone::kGreen,
              "txt_level_up", {root.size.x - 10, kTrayHeight - 6});
  return root;
}

void CastCustomers(data::ResourceHelper& resources) {
  for (const std::string_view guest : kGuests) {
    SkeletonData figure = *CastSkeleton();
    figure.defaultSkin = guest;
    resources.SDACustomer.push_back(std::make_shared<const SkeletonData>(std::move(figure)));
  }
  // Started part of the way round, so that the daily customers are not the twins of the level's first ones.
  resources.SDACustomerDaily = resources.SDACustomer;
  std::ranges::rotate(resources.SDACustomerDaily, resources.SDACustomerDaily.end() - 2);
}

}  // namespace

const Template kOrderCard{"OrderCard", BuildOrderCard};
const Template kDailyOrderCard{"DailyOrderCard", BuildDailyOrderCard};

NewTaskUIController& BuildOrderBar(Object& bar) {
  CastCustomers(*bar.GetInParents<data::ResourceHelper>());
  auto& controller = bar.Add<NewTaskUIController>();
  controller.scroll = bar.Child("Scroll").Stretched().Add<ScrollView>(Axis::kHorizontal);
  Object& content = controller.scroll->Owner().Child("Orders").Stretched().Pivoted(kLeft);
  content.anchorMax.x = 0;
  auto& row = content.Add<GlidingRow>(Axis::kHorizontal, 20.f);
  row.padding = 26;
  row.alignment = kBottomLeft;
  row.fitsContent = true;
  controller.TaskContainer = controller.scroll->content = content;
  controller.BtnFinishAll = AddFinishAll(content, controller);
  return controller;
}

DisplayItem& AddConditionWidget(Card& card) {
  const auto tile = shell::DisplayTile(*card.Owner().Find("Conditions"), kTileSide);
  card.goShopNotification.push_back(
      kit::Picture(tile, kit::Glyph("🛒"), {40, 40}).Named("ShopDot").Anchored({0.12, 0.12}));
  card.TaskRequireItems.push_back(tile);
  const float tiles = static_cast<float>(card.TaskRequireItems.size()) * (kTileSide + kTileGap) - kTileGap;
  card.Owner().size.x = std::max(kCardSize.x, tiles + 2 * kTrayMargin);
  return *tile;
}

// The first reward has a tag with its amount; the others are badges above it.
DisplayItem& AddRewardWidget(Card& card) {
  const bool first = card.TaskRewardItems.empty();
  Object& holder = first ? kit::Picture(*card.Owner().Find("Rewards"), "ui_capsule", {128, 56})
                         : kit::Picture(*card.Owner().Find("Extras"), "ui_disc", {58, 58});
  auto& item = holder.Add<DisplayItem>();
  item.image = kit::Picture(holder, "", {46, 46}).At(first ? Vec2{-36, -3} : Vec2{});
  if (first) item.txtText = kit::Text(holder, "", kit::kHeading.Sized(32), {66, 42}).Named("Amount").At(22, -3);
  return *card.TaskRewardItems.emplace_back(item);
}

}  // namespace restaurant
