// A base for controllers that are told of events by path. Nothing derives from it, and it handles no event itself.
#pragma once

#include <any>
#include <span>
#include <stdexcept>

#include "engine/scene/object.h"

namespace shell {

class BaseController : public engine::Component {
 public:
  virtual void Notify(std::string_view /*eventPath*/, engine::Object* /*target*/, std::span<const std::any> /*data*/) {
    throw std::logic_error("Notify is not implemented");
  }
};

}  // namespace shell
