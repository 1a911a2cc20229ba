/*
 * Creates the long-lived managers and then ties the data layer's hooks to them. CreateManagers has
 * to run first, because the connecting functions look up existing instances and dereference them.
 * Managers start only on the first frame, so when both calls are made before it, the hooks are in
 * place before any manager's start. Features that come and go with a scene, such as the board or
 * the top bar, are looked up each time a hook fires.
 */
#include "app/wiring.h"

#include "ads/ad_objects.h"
#include "ads/ads_controller.h"
#include "app/scenes.h"
#include "board/game_play_controller.h"
#include "core/audio/audio_controller.h"
#include "core/global_timer.h"
#include "core/message_manager.h"
#include "core/pool/smart_pool.h"
#include "data/data_controller.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/settings.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/accounts/apple_sign_in_controller.h"
#include "online/accounts/facebook_controller.h"
#include "online/accounts/login_panel_controller.h"
#include "online/api_controller.h"
#include "online/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "platform/desktop/desktop.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/furniture_view.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "sandbox/event_log.h"
#include "sandbox/sandbox_accounts.h"
#include "sandbox/sandbox_ads.h"
#include "sandbox/sandbox_attribution.h"
#include "sandbox/sandbox_cloud.h"
#include "sandbox/sandbox_consent.h"
#include "sandbox/sandbox_notifications.h"
#include "sandbox/sandbox_sign_in.h"
#include "sandbox/sandbox_store.h"
#include "shell/scenes/loading_screen_view.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/items/item_draw.h"
#include "shop/offers/daily_pack_panel.h"
#include "shop/packs/iap_silent_processer.h"
#include "shop/packs/store_front.h"
#include "shop/shop_tables.h"

namespace app {
namespace {

using engine::Settings;

// It wakes at once, and starts on the first frame, in the order of these calls.
template <class T, class... Args>
T& Manager(std::string name, Args&&... args) {
  // Parented to the persistent object rather than to a scene, so that a scene change leaves the
  // manager in place.
  return engine::Scenes().Persistent().Child(std::move(name)).Add<T>(std::forward<Args>(args)...);
}

// These come first because the later managers rely on messages, the timer and the saved data, and
// start order follows creation order.
void CreateCore() {
  Manager<core::MessageManager>("MessageManager");
  Manager<core::GlobalTimer>("GlobalTimer");
  Manager<core::AudioController>("AudioController");
  Manager<core::SmartPool>("SmartPool");
  Manager<data::DataController>("DataController");
}

void CreateShell() {
  auto& loader = Manager<shell::SceneController>("SceneController");
  // The canvas must be assigned before the next line, which builds the loading screen inside it.
  // Both fields are set after the controller has woken but before it starts.
  loader.loadCanvas = engine::Scenes().Persistent().Child("LoadCanvas");
  loader.progressBar = shell::BuildLoadingScreen(*loader.loadCanvas);
}

void CreateOnline() {
  Manager<sandbox::EventLog>("SandboxEventLog");
  // The cloud, attribution and account services are made ahead of the controller that receives
  // references to them.
  auto& cloud = Manager<sandbox::SandboxCloud>("SandboxCloud");
  auto& attribution = Manager<sandbox::SandboxAttribution>("SandboxAttribution");
  const std::string& cloudFolder = Settings().Text("sandbox.accounts.cloudFolder");
  // An empty folder setting passes a null folder, and nothing is opened. Otherwise the accounts
  // take over the opened folder.
  auto& accounts = Manager<sandbox::SandboxAccounts>(
      "SandboxAccounts", cloudFolder.empty() ? nullptr : platform::desktop::OpenFolder(cloudFolder));
  using Cloud = online::FirebaseServiceController;
  // The one accounts object fills both places in AccountServices.
  Manager<Cloud>("FirebaseServiceController", cloud, attribution, Cloud::AccountServices{accounts, accounts})
      .isTestMode = Settings().Flag("remoteConfigTestMode");
  Manager<online::APIController>("APIController").isTester = Settings().Flag("useDevBackend");
  // The inner manager is an argument, so it is created before the outer one and also starts before
  // it. The same nesting is used for the sign-in, ad and consent services below.
  Manager<online::PushNotificationController>("PushNotificationController",
                                              Manager<sandbox::SandboxNotifications>("SandboxNotifications"));
}

void CreateAccounts() {
  Manager<online::AccountTransactionController>("AccountTransactionController");
  Manager<online::FacebookController>("FacebookController", Manager<sandbox::SandboxFacebook>("SandboxFacebook"));
  Manager<online::AppleSignInController>("AppleSignInController", Manager<sandbox::SandboxApple>("SandboxApple"));
  // Adds the panel's template to the same catalogue that holds the scenes, under the template's
  // own name.
  engine::Catalogue().Add(online::kLoginPanel.name, online::kLoginPanel);
}

void CreateAds() {
  // The ads objects come from templates instead of a single component, so they are instantiated
  // directly under the persistent object.
  engine::Instantiate(ads::AdsTemplate(Manager<sandbox::SandboxAds>("SandboxAds"), platform::desktop::OpenVideo),
                      engine::Scenes().Persistent());
  engine::Instantiate(ads::ConsentTemplate(Manager<sandbox::SandboxConsent>("SandboxConsent")),
                      engine::Scenes().Persistent());
}

void CreateRestaurant() {
  restaurant::InstallFurniture();
  Manager<restaurant::DecorationDataController>("DecorationDataController");
  Manager<restaurant::DailyTasksManager>("DailyTasksManager");
  Manager<restaurant::DailyMissionsController>("DailyMissionsController");
}

void CreateShop() {
  Manager<shop::ShopTables>("ShopTables");
  auto& store = Manager<sandbox::SandboxStore>("SandboxStore");
  auto& queue = Manager<shop::IAPSilentProcesser>("IAPSilentProcesser");
  // The store and the queue must exist already, since the front is built on both. Its granted
  // signal belongs to the front and not to the data hooks, so it can be connected as soon as the
  // front is made.
  Manager<shop::StoreFront>("StoreFront", store, queue).granted.Connect(queue, shop::OnDailyBoxGranted);
}

// The lambdas in the connecting functions capture references by reference. They are bound to the
// manager itself and not to the local name, so they stay valid after the function returns, for as
// long as the manager lives.
void ConnectScenes(data::DataHooks& hooks) {
  shell::SceneController& loader = *shell::SceneController::Instance();
  // The first scene is chosen when the hook fires and not here, because the choice reads tutorial
  // progress, which is known only once the save is loaded.
  hooks.loadFirstScene.Connect(loader, [&loader] { loader.LoadScene(FirstPlayableScene(), false, true); });
  hooks.forceResetScene.Connect(loader, [&loader] { loader.ForceLoadScene(shell::kResetScene, true, false); });
}

void ConnectTopBar(data::DataHooks& hooks) {
  hooks.unlimitedEnergyEnded.Connect(data::Hub(), [] {
    // A scene without a top bar makes this do nothing.
    if (const auto bar = engine::Find<shell::TopBarController>()) bar->ActiveUnlimitedEnergyUI(false);
  });
}

// The board exists only while its scene is open, but these connections are made once at launch.
// They are therefore tied to the data hub, and each handler checks for a live board before
// touching it; without one the call is dropped.
void ConnectBoard(data::DataHooks& hooks) {
  using board::GamePlayController;
  hooks.refreshOrderBadges.Connect(data::Hub(), [] {
    if (GamePlayController::instance) board::Board().CheckItemOnBoardTask();
  });
  hooks.refreshItemQueue.Connect(data::Hub(), [] {
    if (GamePlayController::instance) board::Board().InitInQueueItem();
  });
  hooks.enableChestOpening.Connect(data::Hub(), [](bool enable) {
    if (GamePlayController::instance) board::Board().EnableAllChestCanOpen(enable);
  });
}

void ConnectShop(data::DataHooks& hooks) {
  // Dereferenced without a check, so CreateShop must have made the queue by now.
  shop::IAPSilentProcesser& queue = *engine::Find<shop::IAPSilentProcesser>();
  hooks.allowPackGrants.Connect(queue, [&queue] { queue.canProcessIAP = true; });
  hooks.recordSaved.Connect(shop::Store(), &shop::StoreFront::OnRecordSaved);
  hooks.setUpItemFreebies.Connect(shop::Tables(), shop::SetUpItemFreebies);
}

void ConnectCloud(data::DataHooks& hooks) {
  using Cloud = online::FirebaseServiceController;
  Cloud& cloud = online::CloudService();
  // Assigned rather than connected: the data layer holds one provider of tables here, not a list
  // of listeners.
  hooks.tables = cloud;
  hooks.postCloudCopy.Connect(cloud, &Cloud::PostData);
  hooks.saveDamaged.Connect(cloud, &Cloud::LogErrorDeserializeData);
  hooks.backupUsed.Connect(cloud, &Cloud::LogUsingBackUpData);
  hooks.boardWasEmpty.Connect(cloud, &Cloud::LogErrorBoard);
  // The hook passes nothing, so the lambda supplies the event's name.
  hooks.levelWasZero.Connect(cloud, [&cloud] { cloud.LogEvent("LevelEqual0"); });
  hooks.taskOpened.Connect(cloud, &Cloud::LogEventTaskStart);
  hooks.firstPackGranted.Connect(cloud, &Cloud::LogFirstIAPAdjust);
  // This signal belongs to the timer and not to the data hooks, so it needs the timer from
  // CreateCore.
  core::GlobalTimer::Instance()->conversionFailed.Connect(cloud,
                                                          [&cloud] { cloud.LogEvent("ErrorConvertFromUnixTime"); });
}

void ConnectOrders(data::DataHooks& hooks) {
  using Orders = restaurant::DailyTasksManager;
  Orders& orders = restaurant::DailyOrders();
  hooks.prepareDailyTasks.Connect(orders, &Orders::PrepareGameData);
  hooks.resetNewDayData.Connect(orders, &Orders::ResetNewDayData);
  hooks.resetDailyTask.Connect(orders, &Orders::ResetDailyTask);
  hooks.checkDailyTaskTimeOut.Connect(orders, &Orders::CheckDailyTaskTimeOut);
  hooks.checkNewDailyUnlock.Connect(orders, &Orders::CheckNewDailyUnlock);
  hooks.listMainTaskNeeds.Connect(orders, &Orders::SetUpListItemTaskRequiredType);
  // The bar is not one of the managers, so it is searched for on every call and may be absent. The
  // orders manager serves only as the listener here.
  hooks.rebuildOrderBar.Connect(orders, [] {
    if (const auto bar = engine::Find<restaurant::NewTaskUIController>()) bar->SetUpData();
  });
}

void ConnectMissions(data::DataHooks& hooks) {
  using Missions = restaurant::DailyMissionsController;
  Missions& missions = restaurant::Missions();
  hooks.prepareDailyMissions.Connect(missions, &Missions::PrepareGameData);
  hooks.resetDailyMissions.Connect(missions, &Missions::ReSetDailyMissions);
  // CountMission is called once for each time the hook fires, and no amount is passed on.
  hooks.energySpent.Connect(missions, [] { restaurant::CountMission(restaurant::mission::kSpendEnergy); });
}

void ConnectAds(data::DataHooks& hooks) {
  hooks.loadPlayerClass.Connect(ads::PlayerClass(), &ads::PlayerClassifyController::LoadData);
  hooks.loadAdsData.Connect(ads::Ads(), &ads::AdsController::LoadAdsData);
}

}  // namespace

// The order matters in two ways: later groups may use what earlier ones made, and the managers
// start in this sequence. A new manager belongs after everything it needs at its start.
void CreateManagers() {
  CreateCore();
  CreateShell();
  CreateOnline();
  CreateAccounts();
  CreateAds();
  CreateRestaurant();
  CreateShop();
}

// Each hook is given one handler here, so the order of these calls among themselves does not
// decide which handler runs first.
void ConnectHooks() {
  data::DataHooks& hooks = data::Hub().hooks;
  ConnectScenes(hooks);
  ConnectTopBar(hooks);
  ConnectBoard(hooks);
  ConnectCloud(hooks);
  ConnectAds(hooks);
  ConnectShop(hooks);
  ConnectOrders(hooks);
  ConnectMissions(hooks);
  hooks.loadDecorations.Connect(restaurant::Decorations(), &restaurant::DecorationDataController::LoadData);
}

}  // namespace app
