/*
 * Loads the player's activity page into a web view and shows how far the load has come. Show
 * builds the address and resets the three texts, ShowWeb prepares the view and starts it, and
 * OnLoadComplete swaps the loading text for the result. A message from the page or the view's own
 * closing ends in a queued HidePanel.
 */
#include "game/screens/online/web_activity_panel.h"

#include "engine/base/log.h"
#include "game/data/player_data.h"
#include "game/online/board_rules.h"
#include "game/online/loom.h"
#include "game/online/net_work_config_data.h"
#include "game/screens/online/online_screens.h"
#include "game/ui/ui_manager.h"

namespace zenth {

using namespace online_screens;

void WebActivityPanel::Show() {
  BasePanel::Show();
  SetActive(loadingText.get(), true);
  SetActive(failText.get(), false);
  SetActive(openedText.get(), false);
  const NetWorkConfigData& config = NetWorkConfigData::Instance();
  const std::string page =
      board_rules::WebActivityUrl(config.activityHost, config.activityPort, PlayerData::Instance().userId);
  defautUrl = page.substr(0, page.find('?'));
  Log::Info("{}", page);
  ShowWeb(page);
}

void WebActivityPanel::ShowWeb(const std::string& url) {
  CreateWebView();
  curUrl = url;
  if (!curWebView) return;
  // The address has to be set before Load, which reads it from the view.
  curWebView->url = url;
  curWebView->Load();
}

void WebActivityPanel::CreateWebView() {
  WebView* view = node()->GetComponent<WebView>();
  if (!view) view = node()->AddComponent<DesktopWebView>();
  curWebView = view;
  // A view already on the node is reused when the panel opens again, so its handlers are attached
  // once. They check self, since a view's callback may come after the panel is gone.
  if (!view->HasHandlers()) {
    Ref<WebActivityPanel> self(this);
    view->OnLoadComplete = [self](WebView& v, bool ok, const std::string& error) {
      if (self) self->OnLoadComplete(v, ok, error);
    };
    view->OnWebViewShouldClose = [self](WebView& v) { return self ? self->OnWebViewShouldClose(v) : true; };
    view->InsetsForScreenOreitation = [self](WebView& v, int orientation) {
      return self ? self->InsetsForScreenOreitation(v, orientation) : WebViewEdgeInsets{};
    };
    view->OnReceivedMessage = [self](WebView& v, const WebViewMessage& message) {
      if (self) self->OnReceivedMessage(v, message);
    };
  }
  view->toolBarShown = false;
}

void WebActivityPanel::OnLoadComplete(WebView& webView, bool success, const std::string& errorMessage) {
  Log::Info("OnLoadComplete");
  SetActive(loadingText.get(), false);
  SetActive(success ? openedText.get() : failText.get(), true);
  if (success) {
    webView.Show(false, 0, 0.4f);
    return;
  }
  Log::Error("Something wrong in webview loading: {}", errorMessage);
}

WebViewEdgeInsets WebActivityPanel::InsetsForScreenOreitation(WebView&, int) { return {5, 5, 5, 5}; }

bool WebActivityPanel::OnWebViewShouldClose(WebView&) {
  Log::Info("OnWebViewShouldClose");
  // The panel is hidden later from the main-thread queue instead of inside the view's own
  // callback, and UIManager is looked up again at that point.
  Loom::QueueOnMainThread([] {
    if (UIManager::Instance) UIManager::Instance->HidePanel();
  });
  return true;
}

void WebActivityPanel::OnReceivedMessage(WebView& webView, const WebViewMessage& message) {
  if (message.path != "close" && message.path != "reward") return;
  webView.Stop();
  OnWebViewShouldClose(webView);
  // The view is stopped and the closing queued before it is destroyed; webView is not used after
  // this. With curWebView cleared, the next Show looks for a view or adds one.
  Destroy(&webView);
  curWebView = nullptr;
  if (message.path == "reward") {
    const auto found = message.args.find("rewardConfig");
    Log::Info("{}", found == message.args.end() ? std::string() : found->second);
  }
}

void WebActivityPanel::CloseOnClick() { HideTopPanel(); }

}  // namespace zenth
