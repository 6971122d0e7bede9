#include "desktop/DesktopWebView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/FrameCallbacks.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace desktop {

namespace {

// The page's bridge.call hands its text to the relay below through an event on the top window,
// which no frame of another site can reach.
constexpr const char* kBridgeScript = R"(
window.bridge = Object.freeze({
  call: function (text) {
    window.dispatchEvent(new CustomEvent('tolvane-bridge', {detail: String(text)}));
  }
});
)";

// Runs in a script world of its own, where page scripts cannot reach the message handler.
std::string RelayScript(const std::string& key) {
  return R"(
(function (key, handler) {
  window.addEventListener('tolvane-bridge', function (event) {
    handler.postMessage({key: key, text: String(event.detail)});
  });
})(')" + key +
         "', window.webkit.messageHandlers.bridge);";
}

constexpr const char* kRelayWorld = "tolvane-bridge";

// In the page's own world when world is null.
void AddTopFrameScript(WebKitUserContentManager* content, const std::string& source,
                       const char* world) {
  constexpr auto frames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto start = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  WebKitUserScript* script =
      world
          ? webkit_user_script_new_for_world(source.c_str(), frames, start, world, nullptr, nullptr)
          : webkit_user_script_new(source.c_str(), frames, start, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

// The text of a relayed message, or nothing when it does not carry this view's key.
std::optional<std::string> RelayedText(JSCValue* message, const std::string& key) {
  if (!jsc_value_is_object(message)) return std::nullopt;
  const auto property = [message](const char* name) -> std::optional<std::string> {
    JSCValue* value = jsc_value_object_get_property(message, name);
    std::optional<std::string> text;
    if (jsc_value_is_string(value)) {
      gchar* chars = jsc_value_to_string(value);
      text = chars;
      g_free(chars);
    }
    g_object_unref(value);
    return text;
  };
  if (property("key") != key) return std::nullopt;
  return property("text");
}

void OnScriptEvaluated(GObject* view, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) {
    g_object_unref(value);
    return;
  }
  engine::Log::Warning("Web view script failed: {}", error->message);
  g_error_free(error);
}

int Scaled(int screenPixels, double scale) {
  return static_cast<int>(std::lround(screenPixels * scale));
}

}  // namespace

DesktopWebView::DesktopWebView(GtkOverlay* overlay, services::WebViewCallbacks callbacks)
    : overlay_(GTK_OVERLAY(g_object_ref(overlay))),
      content_(webkit_user_content_manager_new()),
      callbacks_(std::move(callbacks)) {
  // The top frame only: a frame of another site inside the page must not command the app. The
  // handler lives in the relay's world, which only the relay of the top frame runs in, and it
  // takes only messages carrying this view's key, which only that relay knows.
  gchar* key = g_uuid_string_random();
  relayKey_ = key;
  g_free(key);
  g_signal_connect(content_, "script-message-received::bridge", G_CALLBACK(OnBridgeMessage), this);
  webkit_user_content_manager_register_script_message_handler(content_, "bridge", kRelayWorld);
  AddTopFrameScript(content_, kBridgeScript, nullptr);
  AddTopFrameScript(content_, RelayScript(relayKey_), kRelayWorld);

  view_ = WEBKIT_WEB_VIEW(g_object_ref_sink(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content_, nullptr)));
  g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(OnLoadFailed), this);

  gtk_widget_set_visible(Widget(), FALSE);
  placement_ = g_signal_connect(overlay_, "get-child-position", G_CALLBACK(OnChildPosition), this);
  gtk_overlay_add_overlay(overlay_, Widget());  // the newest overlay lies on top
}

DesktopWebView::~DesktopWebView() {
  g_signal_handler_disconnect(overlay_, placement_);
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(content_, this);
  webkit_web_view_stop_loading(view_);
  if (gtk_widget_get_parent(Widget()) == GTK_WIDGET(overlay_)) {
    gtk_overlay_remove_overlay(overlay_, Widget());
  }
  g_object_unref(view_);
  g_object_unref(content_);
  g_object_unref(overlay_);
}

void DesktopWebView::SetMargins(const services::WebViewMargins& margins) {
  margins_ = margins;
  gtk_widget_queue_allocate(GTK_WIDGET(overlay_));
}

void DesktopWebView::SetVisibility(bool visible) {
  gtk_widget_set_visible(Widget(), visible);
}

void DesktopWebView::LoadUrl(const std::string& url) {
  webkit_web_view_load_uri(view_, url.c_str());
}

void DesktopWebView::EvaluateJS(const std::string& script) {
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      OnScriptEvaluated, nullptr);
}

bool DesktopWebView::CanGoBack() const {
  return webkit_web_view_can_go_back(view_);
}

void DesktopWebView::GoBack() {
  webkit_web_view_go_back(view_);
}

void DesktopWebView::Deliver(Callback services::WebViewCallbacks::*callback, std::string text) {
  FrameCallbacks::Current().Post([self = weak_from_this(), callback, text = std::move(text)] {
    auto view = self.lock();
    if (view && view->callbacks_.*callback) (view->callbacks_.*callback)(text);
  });
}

GdkRectangle DesktopWebView::Place(int overlayWidth, int overlayHeight) const {
  const double scaleX = static_cast<double>(overlayWidth) / std::max(1, engine::Screen::Width());
  const double scaleY = static_cast<double>(overlayHeight) / std::max(1, engine::Screen::Height());
  const int left = std::clamp(Scaled(margins_.left, scaleX), 0, overlayWidth);
  const int top = std::clamp(Scaled(margins_.top, scaleY), 0, overlayHeight);
  const int right = std::clamp(Scaled(margins_.right, scaleX), 0, overlayWidth - left);
  const int bottom = std::clamp(Scaled(margins_.bottom, scaleY), 0, overlayHeight - top);
  return {left, top, overlayWidth - left - right, overlayHeight - top - bottom};
}

gboolean DesktopWebView::OnChildPosition(GtkOverlay* overlay, GtkWidget* child, GdkRectangle* place,
                                         gpointer self) {
  auto* view = static_cast<DesktopWebView*>(self);
  if (child != view->Widget()) return FALSE;
  // GTK wants every allocated widget measured first; the margins alone decide the size.
  int ignored = 0;
  gtk_widget_measure(child, GTK_ORIENTATION_HORIZONTAL, -1, &ignored, &ignored, nullptr, nullptr);
  gtk_widget_measure(child, GTK_ORIENTATION_VERTICAL, -1, &ignored, &ignored, nullptr, nullptr);
  *place = view->Place(gtk_widget_get_width(GTK_WIDGET(overlay)),
                       gtk_widget_get_height(GTK_WIDGET(overlay)));
  return TRUE;
}

void DesktopWebView::OnLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer self) {
  auto* view = static_cast<DesktopWebView*>(self);
  const char* uri = webkit_web_view_get_uri(webView);
  const std::string url = uri ? uri : "";
  if (event == WEBKIT_LOAD_STARTED) {
    view->loadFailed_ = false;
    view->Deliver(&services::WebViewCallbacks::onStarted, url);
  } else if (event == WEBKIT_LOAD_FINISHED && !view->loadFailed_) {
    view->Deliver(&services::WebViewCallbacks::onLoaded, url);
  }
}

gboolean DesktopWebView::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, const char*, GError* error,
                                      gpointer self) {
  auto* view = static_cast<DesktopWebView*>(self);
  view->loadFailed_ = true;
  // A load replaced by another (a new address, going back) is no error of the page.
  if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
    view->Deliver(&services::WebViewCallbacks::onError, error->message);
  }
  return TRUE;  // no WebKit error page: the app decides what to show
}

void DesktopWebView::OnBridgeMessage(WebKitUserContentManager*, JSCValue* message, gpointer self) {
  auto* view = static_cast<DesktopWebView*>(self);
  auto text = RelayedText(message, view->relayKey_);
  if (!text) {
    engine::Log::Warning("Web view: a bridge message not from the page's top frame is ignored");
    return;
  }
  view->Deliver(&services::WebViewCallbacks::onMessage, std::move(*text));
}

}  // namespace desktop
