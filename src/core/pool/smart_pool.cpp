/*
 * Hands out copies of templates and takes them back for reuse. SmartPool looks up the Pool by the
 * template's name, and that Pool reuses an idle copy or builds one tagged with a PoolIdentify.
 * Despawn follows the tag back to the same Pool, so the caller needs no template to return a copy.
 */
#include "core/pool/smart_pool.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/tool_helper.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"

namespace core {

using engine::Object;
using engine::Template;

Pool::Pool(Template recipe, int capacity) : recipe_(std::move(recipe)) { inactive.reserve(std::max(capacity, 0)); }

Object& Pool::Spawn(engine::Vec2 screenPosition, float degrees) {
  Object* idle = TakeIdle();
  Object& copy = idle ? *idle : MakeCopy(engine::Scenes().Active());
  // A reused copy is still inactive here, so it is turned and placed before its OnEnable runs.
  copy.Rotated(degrees).SetScreenPosition(screenPosition);
  copy.SetActive(true);
  return copy;
}

Object& Pool::Spawn(Object& parent) {
  Object* idle = TakeIdle();
  if (idle) idle->SetParent(parent, Object::Keep::kLocalPosition);
  Object& copy = idle ? *idle : MakeCopy(parent);
  ToolHelper::SetDefaultTransform(copy);
  return copy;
}

void Pool::Keep(Object& copy) {
  // A copy listed twice could be handed to two callers at once.
  if (std::ranges::none_of(inactive, [&](const auto& idle) { return idle == &copy; })) inactive.emplace_back(copy);
}

Object* Pool::TakeIdle() {
  while (!inactive.empty()) {
    Object* copy = inactive.back().Get();
    inactive.pop_back();
    // The entry is already popped, so a copy that is gone or about to be destroyed is dropped for
    // good and the search goes on.
    if (copy && !copy->Doomed()) return copy;
  }
  return nullptr;
}

Object& Pool::MakeCopy(Object& parent) {
  const auto build = [this](Object& copy) {
    recipe_.build(copy);
    copy.Add<PoolIdentify>(*this);
  };
  return engine::Instantiate({fmt::format("{}_{:02}", recipe_.name, nextId++), build}, parent);
}

void SmartPool::Init(const Template& recipe, int quantify) {
  // An existing pool is left as it is, so only the first quantity for a name has an effect.
  if (recipe.build) pools.try_emplace(recipe.name, recipe, quantify);
}

Pool& SmartPool::PoolOf(const Template& recipe) {
  Init(recipe, DEFAULT_POOL_SIZE);
  return pools.at(recipe.name);
}

Object& SmartPool::Spawn(const Template& recipe, engine::Vec2 screenPosition, float degrees) {
  return PoolOf(recipe).Spawn(screenPosition, degrees);
}

Object& SmartPool::Spawn(const Template& recipe, Object& parent) { return PoolOf(recipe).Spawn(parent); }

void SmartPool::Despawn(Object& object) {
  // First, or a copy leaving a hidden parent would be enabled on its way in.
  object.SetActive(false);
  const auto identity = object.Get<PoolIdentify>();
  if (!identity || !identity->pool) return;
  object.SetParent(Container(), Object::Keep::kLocalPosition);
  identity->pool->Keep(object);
}

void SmartPool::Preload(const Template& recipe, int quantify) {
  Init(recipe, quantify);
  std::vector<Object*> copies;
  // All copies are taken before the first is returned. Returning each at once would hand out the
  // same one again, and a quantity of 3 would leave a single copy.
  for (int i = 0; i < quantify; ++i) copies.push_back(&Spawn(recipe, engine::Vec2{}));
  for (Object* copy : copies) Despawn(*copy);
}

void SmartPool::PreloadResource(std::string_view pathFolder, int numberPreload) {
  for (const Template& recipe : engine::Catalogue().InFolder(pathFolder)) Preload(recipe, numberPreload);
}

}  // namespace core
