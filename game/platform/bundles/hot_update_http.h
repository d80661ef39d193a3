#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zenth {

/// The update server's side of the hot update: small text files, a file's length, and a file's tail from a byte on.
/// Only http and https addresses are followed. Every call blocks; it runs on a worker.
class HotUpdateHttp {
 public:
  struct Reply {
    /// The body, or the reason it could not be had ("cut connection", an HTTP status, a refused scheme).
    std::optional<std::string> text;
    std::string error;
  };
  /// The whole file at `url`.
  static Reply Get(const std::string& url, const std::atomic<bool>* stop = nullptr);

  /// The content length that a HEAD request reports; nothing when the server reports none or the request fails.
  static std::optional<int64_t> GetLength(const std::string& url, std::string* error = nullptr,
                                          const std::atomic<bool>* stop = nullptr);

  struct Range {
    /// 206 for a served range; 200 when the server ignored the range and sends the whole file.
    long status = 0;
    /// Whether the transfer ended cleanly (not cut, not stopped by `stop`).
    bool complete = false;
    std::string error;
  };
  /// The file from byte `offset` on, handed to `chunk` in pieces of at most `chunkSize` bytes; `fromStart` is set on
  /// the first piece of a server that ignored the range. `stop` is read between pieces; once set, the transfer ends
  /// soon after.
  static Range GetRange(const std::string& url, int64_t offset, const std::atomic<bool>& stop,
                        const std::function<void(std::string_view bytes, bool fromStart)>& chunk,
                        size_t chunkSize = 1024);
};

}  // namespace zenth
