/*
 * Builds a tree of joints from bone data and plays a queue of clips on it. The front of track_ is
 * what plays; SetAnimation replaces the queue, AddAnimation extends it, and OnLateUpdate moves to
 * the next entry when it is due. The entries and the binding point into data_, so they must be let
 * go before it changes.
 */
#include "engine/motion/skeleton.h"

#include "engine/graphics/image.h"
#include "engine/services.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr std::string_view kSkinMark = "{skin}";

}  // namespace

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  // Unbinding reads the old clip to put the poses back, so it comes before data_ is replaced.
  binding_.Bind(nullptr, Owner());
  track_.clear();
  pictures_.clear();
  if (figure_) {
    figure_->SetActive(false);
    figure_->Destroy();
  }
  figure_ = nullptr;
  data_ = std::move(data);
  if (!data_) return;

  figure_ = Owner().Child("Figure");
  for (const Bone& bone : data_->bones) {
    // Finds only joints already built, which is why a parent must come earlier in the list.
    Ref<Object> parent = bone.parent.empty() ? figure_ : Ref(figure_->Find(bone.parent));
    Object& joint = parent->Child(bone.name).At(bone.joint);
    // The parent's picture is a sibling of this joint, so going first puts the joint ahead of it
    // in the order.
    if (bone.behindParent) joint.SetAsFirstSibling();
    // restAlpha is what unbinding a clip returns to, so the bone goes back to unseen afterwards.
    if (bone.hidden) joint.pose.alpha = joint.pose.restAlpha = 0;
    // Bones without a picture get a null entry, which keeps pictures_ in step with the bones for
    // SetSkin.
    pictures_.emplace_back(bone.picture.empty() ? nullptr : &joint.Child("Picture").Pivoted(bone.pivot));
    if (pictures_.back()) pictures_.back()->Add<Image>();
  }
  SetSkin(data_->defaultSkin);
}

void Skeleton::SetSkin(std::string_view skin) {
  for (size_t i = 0; i < pictures_.size(); ++i) {
    if (!pictures_[i]) continue;
    // Starts from the bone's own text so that the mark is there at each change: "{skin}/head" with
    // skin "red" becomes "red/head".
    std::string name = data_->bones[i].picture;
    if (const size_t mark = name.find(kSkinMark); mark != std::string::npos) name.replace(mark, kSkinMark.size(), skin);
    const Ref<Image> image = pictures_[i]->Get<Image>();
    image->SetPicture(name);
    image->SetNativeSize();
  }
}

bool Skeleton::Enqueue(std::string_view name, bool loop, float delay, float speed) {
  if (data_) {
    if (const auto found = data_->animations.find(name); found != data_->animations.end()) {
      // Keeps the map's key, not the caller's `name`, whose text may be gone before the entry is
      // played.
      track_.push_back({found->first, &found->second, loop, delay, speed});
      return true;
    }
  }
  LogWarning("\"{}\" has no animation \"{}\"", Owner().name, name);
  return false;
}

void Skeleton::SetAnimation(std::string_view name, bool loop, float speed) {
  if (!Enqueue(name, loop, 0, speed)) return;
  // Done after queueing, so an unknown name leaves the current animation playing.
  track_.erase(track_.begin(), track_.end() - 1);
  BeginFirstEntry();
}

void Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
  // A single entry means the queue was empty: it starts at once and its delay is not used.
  if (Enqueue(name, loop, delay, 1) && track_.size() == 1) BeginFirstEntry();
}

void Skeleton::BeginFirstEntry() {
  time_ = 0;
  binding_.Bind(track_.front().clip, Owner());
}

void Skeleton::OnLateUpdate() {
  if (track_.empty()) return;
  const Entry& playing = track_.front();
  time_ += (realTime ? Time().RealDelta() : Time().Delta()) * timeScale * playing.speed;
  // With a 1 second clip playing, a next delay of 0.4 cuts in at 0.4 and a delay of 0 at 1. time_
  // is already scaled, so at speed 2 a delay of 1 takes half a second.
  if (track_.size() > 1 && time_ >= (track_[1].delay > 0 ? track_[1].delay : playing.clip->length)) {
    track_.pop_front();
    BeginFirstEntry();
  } else {
    binding_.Apply(time_, playing.loop);
  }
}

}  // namespace engine
