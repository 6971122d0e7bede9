/*
 * Draws a widget into a texture with its own window's renderer, then saves that texture as a PNG.
 */
#include "desktop/Screenshot.h"

#include "engine/core/Log.h"

namespace desktop {

namespace {

// Returns a texture the caller must unref, or null when the widget has no renderer, no size or
// draws nothing.
GdkTexture* Render(GtkWidget* widget) {
  GtkNative* native = gtk_widget_get_native(widget);
  GskRenderer* renderer = native ? gtk_native_get_renderer(native) : nullptr;
  const int width = gtk_widget_get_width(widget), height = gtk_widget_get_height(widget);
  if (!renderer || width <= 0 || height <= 0) return nullptr;

  // Drawn afresh: the widget's last drawing is dropped whenever a frame asks for a redraw.
  GtkSnapshot* snapshot = gtk_snapshot_new();
  GTK_WIDGET_GET_CLASS(widget)->snapshot(widget, snapshot);
  // Uses up the snapshot, so only the node is left to release.
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  if (!node) return nullptr;
  const graphene_rect_t area =
      GRAPHENE_RECT_INIT(0, 0, static_cast<float>(width), static_cast<float>(height));
  GdkTexture* texture = gsk_renderer_render_texture(renderer, node, &area);
  gsk_render_node_unref(node);
  return texture;
}

}  // namespace

bool SaveScreenshot(GtkWidget* widget, const std::filesystem::path& png) {
  GdkTexture* texture = Render(widget);
  if (!texture) {
    engine::Log::Error("Screenshot: the widget is not shown yet; nothing written to '{}'",
                       png.string());
    return false;
  }
  // GDK reports a failed write only as FALSE, without a reason, so the log line can name just the
  // path.
  const bool saved = gdk_texture_save_to_png(texture, png.c_str());
  g_object_unref(texture);
  if (!saved) engine::Log::Error("Screenshot: cannot write '{}'", png.string());
  return saved;
}

}  // namespace desktop
