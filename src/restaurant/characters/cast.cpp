/*
 * Builds the one skeleton that the whole cast shares: a list of bones, then six clips written as
 * short lists of values. Each clip function fixes a length first, because Beats reads it to turn a
 * list into timed keys. CastSkeleton gathers bones and clips on first use and keeps them;
 * AddFigure gives that same data to each new figure and picks its skin. Y runs downwards here, so
 * a negative Y lifts a bone.
 */
#include "restaurant/characters/cast.h"

namespace restaurant {

using engine::Bone;
using engine::Channel;
using engine::Clip;
using engine::Ease;
using engine::Keyframe;

namespace {

// Hair, Head, Nape and Hat share the neck pivot and come to the same joint, so an equal turn keeps
// them aligned.
constexpr engine::Vec2 kNeck{0.5, 238.0 / 260}, kShoulder{0.5, 0.16}, kHip{0.48, 0.1};

// Joints are offsets from the parent, and a parent is listed before its children. For the head
// they add up to -74 + 12 - 108 = -170, which puts the neck 170 above the feet.
std::vector<Bone> Bones() {
  return {
      {.name = "Shadow", .parent = "", .joint = {0, -6}, .picture = "cast_shadow"},
      {.name = "Hips", .parent = "", .joint = {0, -74}},
      {.name = "LeftLeg", .parent = "Hips", .joint = {-22, 0}, .picture = "cast_{skin}_leg", .pivot = kHip},
      {.name = "RightLeg", .parent = "Hips", .joint = {22, 0}, .picture = "cast_{skin}_leg", .pivot = kHip},
      {.name = "Spine", .parent = "Hips", .joint = {0, 12}},
      {.name = "Hair", .parent = "Spine", .joint = {0, -108}, .picture = "cast_{skin}_hair", .pivot = kNeck},
      {.name = "Body", .parent = "Spine", .joint = {}, .picture = "cast_{skin}_body", .pivot = engine::kBottom},
      {.name = "Front", .parent = "Spine", .joint = {}, .picture = "cast_{skin}_front", .pivot = engine::kBottom},
      {.name = "Head", .parent = "Spine", .joint = {0, -108}, .picture = "cast_{skin}_head", .pivot = kNeck},
      {.name = "Face", .parent = "Head", .joint = {0, -55}},
      {.name = "Eyes", .parent = "Face", .joint = {}, .picture = "cast_eyes", .pivot = {0.5, 38.0 / 90}},
      {.name = "Smile", .parent = "Face", .joint = {0, 7}, .picture = "cast_smile"},
      {.name = "Joy", .parent = "Face", .joint = {0, 7}, .picture = "cast_joy", .hidden = true},
      {.name = "Frown", .parent = "Face", .joint = {0, 7}, .picture = "cast_frown", .hidden = true},
      {.name = "Nape", .parent = "Head", .joint = {}, .picture = "cast_{skin}_nape", .pivot = kNeck, .hidden = true},
      {.name = "Hat", .parent = "Head", .joint = {}, .picture = "cast_{skin}_hat", .pivot = kNeck},
      {.name = "LeftArm", .parent = "Spine", .joint = {-52, -92}, .picture = "cast_{skin}_arm", .pivot = kShoulder},
      {.name = "RightArm", .parent = "Spine", .joint = {52, -92}, .picture = "cast_{skin}_arm", .pivot = kShoulder},
  };
}

// The values spread evenly over a clip.
std::vector<Keyframe> Beats(const Clip& clip, std::initializer_list<float> values, float factor = 1) {
  std::vector<Keyframe> keys;
  // With n values there are n - 1 gaps: five values over 3.2 seconds lie 0.8 apart. A single value
  // gets one key at 0, and max() keeps the divisor from being 0.
  const float beat = clip.length / static_cast<float>(std::max<size_t>(values.size() - 1, 1));
  for (const float value : values) keys.push_back({beat * static_cast<float>(keys.size()), value * factor});
  return keys;
}

void Move(Clip& clip, const char* bone, Channel channel, std::initializer_list<float> values) {
  clip.Key(bone, channel, Beats(clip, values));
}

// Long hair hangs behind the body, so it is not the head's child and has to be turned along with it.
void TiltHead(Clip& clip, std::initializer_list<float> degrees) {
  for (const char* bone : {"Head", "Hair"}) Move(clip, bone, Channel::kRotation, degrees);
}

// Positive is away from the body.
void RaiseArms(Clip& clip, std::initializer_list<float> left, std::initializer_list<float> right) {
  clip.Key("LeftArm", Channel::kRotation, Beats(clip, left));
  // The right arm mirrors the left, so an angle of 8 is keyed as -8 here.
  clip.Key("RightArm", Channel::kRotation, Beats(clip, right, -1));
}

// Joy stands in for both the eyes and the smile. It is hidden at rest, so a clip that wants it has
// to raise its alpha.
void Beam(Clip& clip) {
  Move(clip, "Joy", Channel::kAlpha, {1});
  for (const char* bone : {"Eyes", "Smile"}) Move(clip, bone, Channel::kAlpha, {0});
}

Clip Idle() {
  Clip clip(3.2f);
  Move(clip, "Spine", Channel::kScaleY, {1, 1.025f, 1, 1.025f, 1});
  TiltHead(clip, {0, 2, 0, -2, 0});
  RaiseArms(clip, {8, 12, 8, 12, 8}, {8, 12, 8, 12, 8});
  // The blink needs uneven times, so it bypasses Beats: the eyes close to a tenth between 2.2 and
  // 2.28 seconds, are open by 2.38 and stay so until the clip ends.
  return clip.Key("Eyes", Channel::kScaleY, {{0, 1}, {2.2f, 1}, {2.28f, 0.1f, Ease::kIn}, {2.38f, 1, Ease::kOut}});
}

Clip Walk() {
  Clip clip(0.52f);
  // Five values against the legs' three make two bobs a stride. The hips are down at 0, 0.26 and
  // 0.52 seconds, just when the legs are spread widest.
  Move(clip, "Hips", Channel::kY, {0, -10, 0, -10, 0});
  Move(clip, "LeftLeg", Channel::kRotation, {26, -26, 26});
  Move(clip, "RightLeg", Channel::kRotation, {-26, 26, -26});
  Move(clip, "Spine", Channel::kRotation, {3});
  Move(clip, "Face", Channel::kX, {7});
  TiltHead(clip, {-2, 2, -2});
  RaiseArms(clip, {-14, 30, -14}, {-14, 30, -14});
  return clip;
}

Clip Happy() {
  Clip clip(1.2f);
  Beam(clip);
  Move(clip, "Hips", Channel::kY, {0, -38, 0, -38, 0, -14, 0});
  // The shadow is not a child of the hips and stays on the ground, so it shrinks to show the
  // height. Both lists have seven values and so share beats of 0.2 seconds: the jump of 38 at 0.2
  // meets the scale of 0.75.
  Move(clip, "Shadow", Channel::kScale, {1, 0.75f, 1, 0.75f, 1, 0.9f, 1});
  TiltHead(clip, {0, -6, 0, 6, 0, 0, 0});
  RaiseArms(clip, {8, 128, 100, 128, 100, 120, 8}, {8, 128, 100, 128, 100, 120, 8});
  return clip;
}

Clip Frustrating() {
  Clip clip(1.8f);
  Move(clip, "Frown", Channel::kAlpha, {1});
  Move(clip, "Smile", Channel::kAlpha, {0});
  Move(clip, "Face", Channel::kX, {0, -7, 7, -7, 7, 0, 0});
  Move(clip, "Spine", Channel::kScaleY, {1, 1.02f, 0.96f, 0.96f, 1});
  // Three stamps, at 0.3, 0.9 and 1.5 seconds.
  Move(clip, "RightLeg", Channel::kY, {0, -8, 0, -8, 0, -8, 0});
  TiltHead(clip, {0, -4, 4, -4, 4, 0, 0});
  // Lists in one clip may differ in length, as each has its own beat. Six values over 1.8 seconds
  // are 0.36 apart, so the arms stay bent inwards from 0.36 to 1.44.
  RaiseArms(clip, {8, -52, -52, -52, -52, 8}, {8, -60, -60, -60, -60, 8});
  return clip;
}

Clip Hello() {
  Clip clip(1.8f);
  Beam(clip);
  TiltHead(clip, {0, -7, -7, -7, 0});
  // The left arm keeps its resting 8 while the right one waves between 135 and 100.
  RaiseArms(clip, {8}, {8, 135, 100, 135, 100, 135, 100, 135, 8});
  return clip;
}

// A look around, then a stretch.
Clip Act() {
  Clip clip(2.4f);
  // The lists of this clip all have nine values, 0.3 seconds apart, so they can be read as
  // columns. Columns two to five are the look to either side; the seventh and eighth, at 1.8 and
  // 2.1 seconds, are the stretch.
  Move(clip, "Face", Channel::kX, {0, -10, -10, 10, 10, 0, 0, 0, 0});
  Move(clip, "Spine", Channel::kScaleY, {1, 1, 1, 1, 1, 1, 1.06f, 1.06f, 1});
  Move(clip, "Eyes", Channel::kScaleY, {1, 1, 1, 1, 1, 1, 0.15f, 0.15f, 1});
  TiltHead(clip, {0, -5, -5, 5, 5, 0, 0, 0, 0});
  RaiseArms(clip, {8, 8, 8, 8, 8, 8, 115, 125, 8}, {8, 8, 8, 8, 8, 8, 115, 125, 8});
  return clip;
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> CastSkeleton() {
  // Made once and const, since all figures point to it.
  static const auto data =
      std::make_shared<const engine::SkeletonData>(engine::SkeletonData{.bones = Bones(),
                                                                        .animations = {{"idle", Idle()},
                                                                                       {"walk", Walk()},
                                                                                       {"happy", Happy()},
                                                                                       {"frustrating", Frustrating()},
                                                                                       {"hello", Hello()},
                                                                                       {"act", Act()}},
                                                                        .defaultSkin = std::string(kChef)});
  return data;
}

engine::Skeleton& AddFigure(engine::Object& object, std::string_view name) {
  auto& skeleton = object.Add<engine::Skeleton>();
  skeleton.SetData(CastSkeleton());
  skeleton.SetSkin(name);
  return skeleton;
}

}  // namespace restaurant
