#include "game/screens/online/web_view.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include <curl/curl.h>

#include "engine/base/log.h"
#include "game/online/loom.h"

extern char** environ;

namespace zenth {
namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

/// The page's answer: empty when it came, else what went wrong.
std::string Fetch(const std::string& url) {
  CURL* easy = curl_easy_init();
  if (!easy) return "no HTTP client";
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 15L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  std::string error;
  const CURLcode code = curl_easy_perform(easy);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (code != CURLE_OK) {
    error = curl_easy_strerror(code);
  } else if (status >= 400) {
    error = "HTTP " + std::to_string(status);
  }
  curl_easy_cleanup(easy);
  return error;
}

}  // namespace

bool OpenInSystemBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // The opener hands the page over and ends; a thread waits for it so that it leaves no zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

void DesktopWebView::Load() {
  Stop();
  pending = std::make_shared<bool>(true);
  // The answer comes back through the main-thread queue, made here on the main thread when there is none yet.
  Loom::Current();
  // The fetch's thread only carries the view's reference to the main thread, where alone it is read.
  struct Waiting {
    Ref<DesktopWebView> view;
    std::shared_ptr<bool> wanted;
  };
  auto waiting = std::make_shared<Waiting>(Waiting{this, pending});
  std::thread([waiting, address = url]() mutable {
    std::string error = Fetch(address);
    Loom::QueueOnMainThread([waiting = std::move(waiting), error = std::move(error)] {
      const Ref<DesktopWebView>& view = waiting->view;
      if (!*waiting->wanted || !view || !view->OnLoadComplete) return;
      view->OnLoadComplete(*view, error.empty(), error);
    });
  }).detach();
}

void DesktopWebView::Show(bool, int, float) {
  shown = true;
  const auto& open = openInBrowser ? openInBrowser : OpenInSystemBrowser;
  if (!open(url)) Log::Error("the browser cannot be started for {}", url);
}

void DesktopWebView::Stop() {
  if (pending) *pending = false;
  pending = nullptr;
}

void DesktopWebView::OnDisable() { Stop(); }

void DesktopWebView::OnDestroy() { Stop(); }

}  // namespace zenth
