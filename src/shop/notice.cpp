/*
 * Shows a translated toast in an object of its own, and destroys the notice it finds before it
 * makes the next.
 */
#include "shop/notice.h"

#include "engine/localisation.h"
#include "shell/widgets/panel_tools.h"

namespace shop {
namespace {

// Goes with its toast.
struct Notice : engine::Component {
  engine::Ref<shell::InGameNotification> toast;

  // An inactive toast has finished, so its holder goes too and is not left in the scene for every
  // later notice.
  void OnUpdate() override {
    if (!toast->Owner().ActiveSelf()) Owner().Destroy();
  }
};

void Build(engine::Object& root) { root.Stretched().Add<Notice>().toast = shell::InGameNotification::Build(root); }

}  // namespace

void ShowNotice(std::string_view key) {
  if (const auto older = engine::Find<Notice>()) older->Owner().Destroy();
  engine::Instantiate({"ShopNotice", Build}).Get<Notice>()->toast->OnShow(engine::Translate(key));
}

}  // namespace shop
