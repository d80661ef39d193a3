/*
 * Brings a local file up to the server's length by appending what it lacks. The server's length is
 * asked for first and compared with the local size, which decides between deleting the file, doing
 * nothing and fetching the rest. A stopped or broken transfer leaves its bytes on disk, where the
 * next `Run` picks up.
 */
#include "game/platform/bundles/bundle_download.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/platform/bundles/hot_update_http.h"

namespace zenth {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

BundleDownload Failed(std::string error, int64_t added = 0) {
  return {BundleDownload::Outcome::Failed, std::move(error), added};
}

}  // namespace

BundleDownload BundleDownload::Run(const std::string& url, const Path& file, const std::atomic<bool>& stop) {
  // Append mode creates a missing file, so a first download simply starts at offset 0.
  File out(std::fopen(file.c_str(), "ab"), &std::fclose);
  if (!out) return Failed("cannot open " + file.string());
  std::error_code ignored;
  int64_t offset = static_cast<int64_t>(std::filesystem::file_size(file, ignored));

  std::string error;
  const std::optional<int64_t> total = HotUpdateHttp::GetLength(url, &error, &stop);
  // Tested before `total`, so that a length request cut short by the stop is reported as stopped
  // and not as failed.
  if (stop.load()) return {Outcome::Stopped, "stopped", 0};
  if (!total) return Failed(error);
  if (offset > *total) {
    // The file is closed before it is removed, as some systems refuse to delete an open one.
    out.reset();
    std::filesystem::remove(file, ignored);
    return Failed(fmt::format("the local file has {} bytes, the server's {}; it is deleted", offset, *total));
  }

  int64_t added = 0;
  bool writeFailed = false;
  // With 300 of 1000 bytes on disk the request starts at byte 300 and `added` ends at 700. With
  // all 1000 there, nothing is requested and the result is complete with 0 added.
  if (offset < *total) {
    const HotUpdateHttp::Range range =
        HotUpdateHttp::GetRange(url, offset, stop, [&](std::string_view bytes, bool fromStart) {
          if (writeFailed) return;
          if (fromStart && offset > 0) {
            // The server ignored the range: its reply starts at byte 0, so the partial file starts again.
            out.reset(std::fopen(file.c_str(), "wb"));
            offset = 0;
            if (!out) {
              writeFailed = true;
              return;
            }
          }
          if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) writeFailed = true;
          offset += static_cast<int64_t>(bytes.size());
          added += static_cast<int64_t>(bytes.size());
        });
    if (stop.load()) return {Outcome::Stopped, "stopped", added};
    // Writes are buffered, so a full disk may show only at this flush. `out` is null when
    // reopening the file failed.
    if (writeFailed || (out && std::fflush(out.get()) != 0)) return Failed("cannot write " + file.string(), added);
    if (!range.complete) return Failed(range.error, added);
  }
  if (offset != *total) {
    return Failed(fmt::format("the server sent {} of {} bytes", offset, *total), added);
  }
  return {Outcome::Complete, {}, added};
}

}  // namespace zenth
