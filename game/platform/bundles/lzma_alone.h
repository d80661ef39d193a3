#pragma once

#include <atomic>
#include <string>

#include "engine/base/files.h"

namespace zenth {

/// Unpacks a file in the LZMA-alone layout: 5 bytes of coder properties, the unpacked size as an 8-byte
/// little-endian integer (all ones when unknown), then the coded data.
class LzmaAlone {
 public:
  /// Writes the unpacked bytes to `output`, replacing it. Returns the reason on failure (a short header, a damaged
  /// stream, a size other than the stated one, a write error), or an empty text. `stop` ends it between pieces.
  static std::string Decompress(const Path& input, const Path& output, const std::atomic<bool>& stop);
};

}  // namespace zenth
