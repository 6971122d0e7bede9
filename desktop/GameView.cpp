/*
 * Shows the engine's frames and feeds it pointer input. A stack holds two children: a GL area into
 * which the renderer presents directly, and a plain widget that draws frames handed over as
 * images. The GL area comes first; realizing it either lends its context to the renderer or, on an
 * error, switches to the image widget. Show can also switch to images later. Drag and motion
 * controllers on the stack convert widget coordinates to engine screen points, sharing the press
 * position and a pressed flag.
 */
#include "desktop/GameView.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace desktop {

namespace {

// A widget that draws the latest frame over its whole area. A new frame only redraws it: no
// layout runs for it, as it would for a picture whose paintable changes.
struct Frame {
  // GObject requires the parent instance to be the first member, which is what makes the casts
  // between Frame and GtkWidget valid.
  GtkWidget parent;
  // An owned reference, null until the first Show.
  GdkTexture* latest;
};

struct FrameClass {
  GtkWidgetClass parent;
};

// Filled in when the class is initialised; DisposeFrame needs it to chain up.
GObjectClass* frameParentClass = nullptr;

Frame* AsFrame(gpointer instance) {
  return static_cast<Frame*>(instance);
}

// Stretches the texture to the widget's size whatever its proportions, and paints black until
// there is a frame.
void SnapshotFrame(GtkWidget* widget, GtkSnapshot* snapshot) {
  const graphene_rect_t bounds =
      GRAPHENE_RECT_INIT(0, 0, static_cast<float>(gtk_widget_get_width(widget)),
                         static_cast<float>(gtk_widget_get_height(widget)));
  if (GdkTexture* latest = AsFrame(widget)->latest) {
    gtk_snapshot_append_texture(snapshot, latest, &bounds);
  } else {
    const GdkRGBA black = {0, 0, 0, 1};
    gtk_snapshot_append_color(snapshot, &black, &bounds);
  }
}

void DisposeFrame(GObject* object) {
  // Dispose may run more than once on a GObject; clearing the pointer makes a second run harmless.
  g_clear_object(&AsFrame(object)->latest);
  frameParentClass->dispose(object);
}

void InitFrameClass(gpointer frameClass, gpointer) {
  frameParentClass = G_OBJECT_CLASS(g_type_class_peek_parent(frameClass));
  GTK_WIDGET_CLASS(frameClass)->snapshot = SnapshotFrame;
  G_OBJECT_CLASS(frameClass)->dispose = DisposeFrame;
}

void InitFrame(GTypeInstance* instance, gpointer) {
  AsFrame(instance)->latest = nullptr;
}

GType FrameType() {
  // A type name can be registered only once per process, so the static keeps the result for later
  // views.
  static const GType type =
      g_type_register_static_simple(GTK_TYPE_WIDGET, "TolvaneFrame", sizeof(FrameClass),
                                    InitFrameClass, sizeof(Frame), InitFrame, GTypeFlags{});
  return type;
}

}  // namespace

// The view owns one reference to the stack. The stack owns both children and the two controllers,
// so their pointers stay valid until the stack is released at the end of the destructor.
GameView::GameView(engine::Engine& engine)
    : engine_(engine),
      stack_(GTK_WIDGET(g_object_ref_sink(gtk_stack_new()))),
      glArea_(gtk_gl_area_new()),
      frame_(GTK_WIDGET(g_object_new(FrameType(), nullptr))),
      drag_(gtk_gesture_drag_new()),
      hover_(gtk_event_controller_motion_new()) {
  gtk_widget_set_hexpand(Widget(), TRUE);
  gtk_widget_set_vexpand(Widget(), TRUE);
  // The engine's shaders are GLSL ES 3.00.
  gtk_gl_area_set_use_es(GTK_GL_AREA(glArea_), TRUE);
  gtk_gl_area_set_required_version(GTK_GL_AREA(glArea_), 3, 0);
  // The area then redraws on request, which the renderer's frame listener makes, and not each time
  // GTK redraws the widget.
  gtk_gl_area_set_auto_render(GTK_GL_AREA(glArea_), FALSE);
  g_signal_connect(glArea_, "realize", G_CALLBACK(OnRealize), this);
  g_signal_connect(glArea_, "unrealize", G_CALLBACK(OnUnrealize), this);
  g_signal_connect(glArea_, "render", G_CALLBACK(OnRender), this);
  gtk_stack_add_child(GTK_STACK(stack_), glArea_);
  gtk_stack_add_child(GTK_STACK(stack_), frame_);
  // The area has to be the visible child to be realized, and only then is it known whether the
  // window can give an OpenGL ES context.
  gtk_stack_set_visible_child(GTK_STACK(stack_), glArea_);

  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag_), GDK_BUTTON_PRIMARY);
  g_signal_connect(drag_, "drag-begin", G_CALLBACK(OnPress), this);
  g_signal_connect(drag_, "drag-update", G_CALLBACK(OnDrag), this);
  g_signal_connect(drag_, "drag-end", G_CALLBACK(OnRelease), this);
  g_signal_connect(hover_, "motion", G_CALLBACK(OnHover), this);
  gtk_widget_add_controller(Widget(), GTK_EVENT_CONTROLLER(drag_));
  gtk_widget_add_controller(Widget(), hover_);
}

GameView::~GameView() {
  g_signal_handlers_disconnect_by_data(drag_, this);
  g_signal_handlers_disconnect_by_data(hover_, this);
  // Unrealized while this view is still here to hear of it.
  if (gtk_widget_get_realized(glArea_)) OnUnrealize(GTK_GL_AREA(glArea_), this);
  // After the hooks are taken back, the area may still unrealize when the stack is released; by
  // then no handler may point here.
  g_signal_handlers_disconnect_by_data(glArea_, this);
  g_object_unref(stack_);
}

void GameView::OnRealize(GtkGLArea* area, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // Has to come before the error check, and makes the context current for whatever the renderer
  // does with it.
  gtk_gl_area_make_current(area);
  if (const GError* error = gtk_gl_area_get_error(area)) {
    engine::Log::Warning("No OpenGL ES 3 in the window ({}); frames are shown as images",
                         error->message);
    gtk_stack_set_visible_child(GTK_STACK(view->stack_), view->frame_);
    return;
  }
  auto& renderer = view->engine_.Subsystem<engine::Renderer>();
  // Both lambdas keep the bare area pointer, so OnUnrealize must replace them before the area
  // goes. This one returns false when the context cannot be used.
  renderer.UseGlContext([area] {
    gtk_gl_area_make_current(area);
    return gtk_gl_area_get_error(area) == nullptr;
  });
  renderer.SetGpuFrameListener([area] { gtk_gl_area_queue_render(area); });
}

void GameView::OnUnrealize(GtkGLArea* area, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // OnRealize installs nothing when the area has an error, so there is nothing to take back.
  if (gtk_gl_area_get_error(area)) return;
  // The window may outlast its engine's time as the current one; the renderer is then left alone
  // and GlContext is given an empty function directly.
  if (engine::Engine::HasCurrent() && &engine::Engine::Current() == &view->engine_) {
    auto& renderer = view->engine_.Subsystem<engine::Renderer>();
    renderer.SetGpuFrameListener({});
    renderer.UseGlContext({});
  } else {
    engine::GlContext::Lend({});
  }
}

gboolean GameView::OnRender(GtkGLArea*, GdkGLContext*, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  if (engine::Engine::HasCurrent() && &engine::Engine::Current() == &view->engine_)
    view->engine_.Subsystem<engine::Renderer>().PresentFrame(view->PixelWidth(),
                                                             view->PixelHeight());
  // TRUE tells GTK that drawing is done, even when no engine was there to present a frame.
  return TRUE;
}

// Takes a frame as an image. Until the GL area is realized the texture is only stored, because
// hiding the area earlier could keep it from being realized at all.
void GameView::Show(const engine::Texture2D& frame) {
  const auto pixels = frame.Pixels();
  // Copies the pixels, so the caller may reuse the frame's memory after this call.
  GBytes* bytes = g_bytes_new(pixels.data(), pixels.size());
  // Four bytes per pixel with no padding between rows: a frame 540 wide has a stride of 2160. The
  // texture keeps its own reference to the bytes.
  GdkTexture* texture = gdk_memory_texture_new(frame.Width(), frame.Height(), GDK_MEMORY_R8G8B8A8,
                                               bytes, static_cast<gsize>(frame.Width()) * 4);
  g_bytes_unref(bytes);
  Frame* view = AsFrame(frame_);
  if (view->latest) g_object_unref(view->latest);
  view->latest = texture;
  // Frames still come this way once the GL area is up when the GPU cannot draw in its context.
  if (gtk_widget_get_realized(glArea_)) gtk_stack_set_visible_child(GTK_STACK(stack_), frame_);
  gtk_widget_queue_draw(frame_);
}

// True only while the area is realized, has no error and is the visible child; a Show after
// realization makes it false by switching the stack.
bool GameView::ShowsGpuFrames() const {
  return gtk_widget_get_realized(glArea_) && !gtk_gl_area_get_error(GTK_GL_AREA(glArea_)) &&
         gtk_stack_get_visible_child(GTK_STACK(stack_)) == glArea_;
}

int GameView::PixelWidth() const {
  // GTK sizes are logical: a width of 540 at scale factor 2 is 1080 device pixels.
  return gtk_widget_get_width(Widget()) * gtk_widget_get_scale_factor(Widget());
}

int GameView::PixelHeight() const {
  return gtk_widget_get_height(Widget()) * gtk_widget_get_scale_factor(Widget());
}

// Scales to the engine's screen and flips y, which GTK counts from the top and the engine from the
// bottom. In a widget of 540 by 960 with a screen of 1080 by 1920, the point (135, 240) becomes
// (270, 1440).
engine::Vector2 GameView::ScreenPoint(double x, double y) const {
  // At least 1, so a widget not yet laid out causes no division by zero.
  const double width = std::max(1, gtk_widget_get_width(Widget()));
  const double height = std::max(1, gtk_widget_get_height(Widget()));
  return {static_cast<float>(x * engine::Screen::Width() / width),
          static_cast<float>((height - y) * engine::Screen::Height() / height)};
}

void GameView::OnPress(GtkGestureDrag*, double x, double y, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // Later drag signals carry offsets from this point, not positions, so it is kept until the next
  // press.
  view->pressX_ = x;
  view->pressY_ = y;
  view->pressed_ = true;
  view->engine_.GetInput().PointerDown(view->ScreenPoint(x, y));
}

void GameView::OnDrag(GtkGestureDrag*, double offsetX, double offsetY, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // A press at x 100 with an offset of -30 is a pointer at 70.
  view->engine_.GetInput().PointerMove(
      view->ScreenPoint(view->pressX_ + offsetX, view->pressY_ + offsetY));
}

void GameView::OnRelease(GtkGestureDrag*, double offsetX, double offsetY, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // Cleared so that OnHover reports motion again.
  view->pressed_ = false;
  view->engine_.GetInput().PointerUp(
      view->ScreenPoint(view->pressX_ + offsetX, view->pressY_ + offsetY));
}

void GameView::OnHover(GtkEventControllerMotion*, double x, double y, gpointer self) {
  auto* view = static_cast<GameView*>(self);
  // Motion also arrives during a drag, where OnDrag already reports it as pointer movement.
  if (!view->pressed_) view->engine_.GetInput().MoveMouse(view->ScreenPoint(x, y));
}

}  // namespace desktop
