#include "game/platform/bundles/hot_update_http.h"

#include <curl/curl.h>

#include <memory>

namespace zenth {
namespace {

struct CurlInit {
  CurlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Easy Open(const std::string& url) {
  static CurlInit init;
  Easy easy(curl_easy_init(), &curl_easy_cleanup);
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, 10L);
  // A stalled server counts as a cut connection rather than a hang.
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, 20L);
  return easy;
}

std::string Failure(CURLcode code, long status) {
  if (code != CURLE_OK) return curl_easy_strerror(code);
  return "HTTP status " + std::to_string(status);
}

long Status(CURL* easy) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status;
}

/// The version file and the resource list are small; a server that sends more is not one of ours.
constexpr size_t kMaxText = 16 << 20;

size_t AppendText(char* data, size_t size, size_t count, void* text) {
  auto& body = *static_cast<std::string*>(text);
  if (body.size() + size * count > kMaxText) return 0;
  body.append(data, size * count);
  return size * count;
}

struct RangeState {
  const std::atomic<bool>* stop;
  const std::function<void(std::string_view, bool)>* chunk;
  size_t chunkSize;
  CURL* easy;
  bool checked = false;
  bool refused = false;
  bool fromStart = false;
};

size_t WriteRange(char* data, size_t size, size_t count, void* userData) {
  auto& state = *static_cast<RangeState*>(userData);
  const size_t bytes = size * count;
  if (state.stop->load()) return 0;
  if (!state.checked) {
    state.checked = true;
    const long status = Status(state.easy);
    state.refused = status != 206 && status != 200;
    state.fromStart = status == 200;
  }
  if (state.refused) return 0;
  for (size_t at = 0; at < bytes; at += state.chunkSize) {
    (*state.chunk)(std::string_view(data + at, std::min(state.chunkSize, bytes - at)), state.fromStart);
    state.fromStart = false;
  }
  return bytes;
}

int Progress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<RangeState*>(userData)->stop->load() ? 1 : 0;
}

int StopFlag(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

void Stoppable(CURL* easy, const std::atomic<bool>* stop) {
  if (!stop) return;
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &StopFlag);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
}

}  // namespace

HotUpdateHttp::Reply HotUpdateHttp::Get(const std::string& url, const std::atomic<bool>* stop) {
  Easy easy = Open(url);
  Stoppable(easy.get(), stop);
  std::string text;
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &AppendText);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &text);
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 60L);
  const CURLcode code = curl_easy_perform(easy.get());
  const long status = Status(easy.get());
  if (code != CURLE_OK || status != 200) return {std::nullopt, Failure(code, status)};
  return {std::move(text), {}};
}

std::optional<int64_t> HotUpdateHttp::GetLength(const std::string& url, std::string* error,
                                                const std::atomic<bool>* stop) {
  Easy easy = Open(url);
  Stoppable(easy.get(), stop);
  curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 30L);
  const CURLcode code = curl_easy_perform(easy.get());
  const long status = Status(easy.get());
  if (code != CURLE_OK || status != 200) {
    if (error) *error = Failure(code, status);
    return std::nullopt;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) {
    if (error) *error = "the server reports no content length";
    return std::nullopt;
  }
  return length;
}

HotUpdateHttp::Range HotUpdateHttp::GetRange(const std::string& url, int64_t offset, const std::atomic<bool>& stop,
                                             const std::function<void(std::string_view, bool)>& chunk,
                                             size_t chunkSize) {
  Easy easy = Open(url);
  RangeState state{&stop, &chunk, chunkSize, easy.get()};
  const std::string range = std::to_string(offset) + "-";
  curl_easy_setopt(easy.get(), CURLOPT_RANGE, range.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &WriteRange);
  curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(easy.get(), CURLOPT_BUFFERSIZE, static_cast<long>(std::max<size_t>(chunkSize, 1024)));
  const CURLcode code = curl_easy_perform(easy.get());
  Range result;
  result.status = Status(easy.get());
  if (stop.load()) {
    result.error = "stopped";
  } else if (state.refused) {
    result.error = Failure(CURLE_OK, result.status);
  } else if (code != CURLE_OK) {
    result.error = Failure(code, result.status);
  } else {
    result.complete = true;
  }
  return result;
}

}  // namespace zenth
