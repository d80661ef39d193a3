#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/screens/online/web_view.h"
#include "game/ui/base_panel.h"

namespace zenth {

/// The activity page of the activity server, shown over the menu; the page knows the player by the account id in
/// its address and answers with "close" and "reward".
class WebActivityPanel final : public BasePanel {
 public:
  std::string defautUrl;
  std::string curUrl;
  Ref<WebView> curWebView;
  /// Say that the page is being loaded, could not be loaded, or is open.
  Ref<Node> loadingText, failText, openedText;

  void Show() override;
  void ShowWeb(const std::string& url);
  void CreateWebView();
  void CloseOnClick();

  void OnLoadComplete(WebView& webView, bool success, const std::string& errorMessage);
  bool OnWebViewShouldClose(WebView& webView);
  WebViewEdgeInsets InsetsForScreenOreitation(WebView& webView, int orientation);
  void OnReceivedMessage(WebView& webView, const WebViewMessage& message);

  REFLECT(WebActivityPanel, BasePanel, FIELDS(defautUrl, curUrl, loadingText, failText, openedText),
          METHODS(CloseOnClick));
};

}  // namespace zenth
