#pragma once

#include <atomic>
#include <string>

#include "engine/base/files.h"

namespace zenth {

/// One bundle's download on a worker: the server file appended to the local partial file from its length on.
struct BundleDownload {
  enum class Outcome { Complete, Failed, Stopped };
  Outcome outcome = Outcome::Failed;
  /// Why it failed, for the log.
  std::string error;
  /// Bytes added in this attempt.
  int64_t added = 0;

  /// Resumes `file` from the file at `url`. A server that reports no length, ignores the range from the start again
  /// or sends a length other than it reported fails the attempt; a local file longer than the server's is deleted.
  static BundleDownload Run(const std::string& url, const Path& file, const std::atomic<bool>& stop);
};

}  // namespace zenth
