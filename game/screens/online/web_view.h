#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace zenth {

/// Insets of a web page from the screen's edges.
struct WebViewEdgeInsets {
  int top = 0, left = 0, bottom = 0, right = 0;
};

/// A message a page sends to the game: a path and named text arguments.
struct WebViewMessage {
  std::string path;
  std::map<std::string, std::string> args;
};

/// A page shown over the game. A platform supplies the form; the desktop's loads the address and hands it to the
/// system's browser, since pages are not embedded there.
class WebView : public Component {
 public:
  std::function<void(WebView& view, bool success, const std::string& errorMessage)> OnLoadComplete;
  std::function<bool(WebView& view)> OnWebViewShouldClose;
  std::function<WebViewEdgeInsets(WebView& view, int orientation)> InsetsForScreenOreitation;
  std::function<void(WebView& view, const WebViewMessage& message)> OnReceivedMessage;

  std::string url;
  /// The view's tool bar; a page of its own needs none.
  bool toolBarShown = true;
  bool shown = false;

  virtual void Load() = 0;
  virtual void Show(bool fade, int edge, float duration) = 0;
  virtual void Stop() = 0;
  /// Whether the handlers are attached, so that a view is given them once.
  bool HasHandlers() const { return static_cast<bool>(OnLoadComplete); }

  REFLECT(WebView, Component);
};

/// The desktop's web view: the page is fetched over HTTP to know that it is there, then opened in the system's
/// browser, started directly and never through a shell. A failed load is reported, and nothing opens.
class DesktopWebView final : public WebView {
 public:
  void Load() override;
  void Show(bool fade, int edge, float duration) override;
  void Stop() override;
  /// A page that answers after its panel has closed is not opened.
  void OnDisable() override;
  void OnDestroy() override;

  /// Replaced in tests, so that no browser starts; says whether the program was started.
  static inline std::function<bool(const std::string& url)> openInBrowser;

 private:
  /// Tells a fetch still under way that its answer is no longer wanted.
  std::shared_ptr<bool> pending;

  REFLECT(DesktopWebView, WebView);
};

/// Starts the system's browser on the address: the program and its one argument, no shell between.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace zenth
