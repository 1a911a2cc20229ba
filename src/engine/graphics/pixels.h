// The few things the engine does to pixels itself.
#pragma once

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace engine {

// Lays `layer` over a canvas of the same size.
void Overlay(platform::Bitmap& canvas, const platform::Bitmap& layer);
// Lays `stamp` over the canvas through a transform, averaging its pixels wherever it shrinks.
void Stamp(platform::Bitmap& canvas, const platform::Bitmap& stamp, const Transform& toCanvas, float opacity);

struct Recolouring {
  float hueDegrees = 0;
  float saturation = 1;
  float brightness = 1;
};
void Recolour(platform::Bitmap& bitmap, const Recolouring& change);

// Gives clear pixels the colour of a visible neighbour, so that smoothing draws no dark fringe round a shape.
void BleedEdges(platform::Bitmap& bitmap);
// One pixel larger all round, so that smoothing never reaches a neighbour in the atlas.
platform::Bitmap WithRepeatedEdges(const platform::Bitmap& bitmap);

}  // namespace engine
