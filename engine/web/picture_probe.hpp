#pragma once
// Recognises a PNG or JPEG picture by its header and reads its size, without
// decoding pixels. Bounded reads only: any byte string is safe to pass.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/web/web_operation.hpp"

namespace eng {

struct PictureInfo {
  PictureFormat format = PictureFormat::None;
  int width = 0;
  int height = 0;
};

// The format and size when the bytes start like a PNG or JPEG picture with a
// non-zero size; nothing otherwise.
std::optional<PictureInfo> ProbePicture(std::span<const std::uint8_t> bytes);

}  // namespace eng
