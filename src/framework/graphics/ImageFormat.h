#pragma once

namespace velmo {

// Every format is kept at eight bits a channel; RGB24 and RGB565 are always opaque.
enum class ImageFormat { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };

enum class ImageFilter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };

}  // namespace velmo
