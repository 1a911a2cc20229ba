// Sample ads for an imaginary doughnut game, drawn and encoded on the spot.
#pragma once

#include <string>

namespace devserver {

// A PNG file.
std::string SampleImage(int width, int height);
// An MP4 file of ten seconds. The sides must be multiples of 16.
std::string SampleVideo(int width, int height);

}  // namespace devserver
