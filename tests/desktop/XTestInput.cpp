/*
 * Sends pointer, button and key events through the X server to a GTK widget's window, and learns
 * from a motion controller whether GTK has seen the pointer arrive. The methods that send flush
 * the connection, as Xlib would otherwise keep the requests in its buffer. None of them waits for
 * the app to handle the event, so a caller must let the main loop run before it checks the effect.
 */
#include "tests/desktop/XTestInput.h"

#include <dlfcn.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>

namespace desktop_testing {

namespace {

// Loaded once and kept: the X connection holds the extension's data until the process ends.
void* XTestLibrary() {
  static void* const library = dlopen("libXtst.so.6", RTLD_NOW);
  return library;
}

template <typename Function>
Function Symbol(const char* name) {
  // A library that did not load and a function it lacks end the same way, in an exception naming
  // the function.
  void* symbol = XTestLibrary() ? dlsym(XTestLibrary(), name) : nullptr;
  if (!symbol) throw std::runtime_error(std::string("XTest is not available: ") + name);
  return reinterpret_cast<Function>(symbol);
}

}  // namespace

// The target must already be in a realised window on an X11 display, since its surface supplies
// the X window's id.
XTestInput::XTestInput(GtkWidget* target)
    : target_(target),
      hover_(gtk_event_controller_motion_new()),
      display_(gdk_x11_display_get_xdisplay(gtk_widget_get_display(target))),
      window_(gdk_x11_surface_get_xid(gtk_native_get_surface(gtk_widget_get_native(target)))),
      fakeMotion_(Symbol<FakeMotion>("XTestFakeMotionEvent")),
      fakeButton_(Symbol<FakeButton>("XTestFakeButtonEvent")),
      fakeKey_(Symbol<FakeKey>("XTestFakeKeyEvent")) {
  // The X server sends input to a window only once its map has gone through.
  XWindowAttributes attributes{};
  // Looks up to 200 times, 10 ms apart, so about two seconds at most. The first look is made
  // without a pause.
  for (int tries = 0; tries < 200 && attributes.map_state != IsViewable; ++tries) {
    if (tries > 0) g_usleep(10000);
    XGetWindowAttributes(display_, window_, &attributes);
  }
  if (attributes.map_state != IsViewable) {
    // No widget owns the controller yet, and the destructor does not run when the constructor
    // throws, so it is released by hand.
    g_object_unref(hover_);
    throw std::runtime_error("the window never became viewable");
  }
  g_signal_connect(hover_, "motion", G_CALLBACK(OnMotion), this);
  g_signal_connect(hover_, "leave", G_CALLBACK(OnLeave), this);
  // The widget takes over the reference to the controller, which is why the destructor removes it
  // but does not unref it.
  gtk_widget_add_controller(target_, hover_);
  g_object_add_weak_pointer(G_OBJECT(target_), reinterpret_cast<gpointer*>(&target_));
}

XTestInput::~XTestInput() {
  // The controller belongs to the widget, so once the widget is gone there is nothing left to
  // detach.
  if (!target_) return;
  g_object_remove_weak_pointer(G_OBJECT(target_), reinterpret_cast<gpointer*>(&target_));
  // Disconnected first, so that nothing the removal sets off calls back into an object being
  // destroyed.
  g_signal_handlers_disconnect_by_data(hover_, this);
  gtk_widget_remove_controller(target_, hover_);
}

void XTestInput::OnMotion(GtkEventControllerMotion*, double, double, gpointer self) {
  static_cast<XTestInput*>(self)->hovering_ = true;
}

void XTestInput::OnLeave(GtkEventControllerMotion*, gpointer self) {
  static_cast<XTestInput*>(self)->hovering_ = false;
}

void XTestInput::MoveTo(double x, double y) {
  GtkNative* native = gtk_widget_get_native(target_);
  double inWindowX = 0, inWindowY = 0, surfaceX = 0, surfaceY = 0;
  // XTest wants screen coordinates. For a widget at (10, 50) in its window, a surface transform of
  // (20, 20) and a surface at (100, 100) on the screen, the point (5, 5) becomes (15, 55), then
  // (35, 75), then (135, 175).
  gtk_widget_translate_coordinates(target_, GTK_WIDGET(native), x, y, &inWindowX, &inWindowY);
  gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
  int rootX = 0, rootY = 0;
  ::Window child = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_),
                        static_cast<int>(inWindowX + surfaceX),
                        static_cast<int>(inWindowY + surfaceY), &rootX, &rootY, &child);
  fakeMotion_(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XFlush(display_);
}

void XTestInput::Button(bool press) {
  fakeButton_(display_, Button1, press, CurrentTime);
  XFlush(display_);
}

void XTestInput::Key(KeySym key, bool press) {
  // XTest takes the code of a physical key, so no Shift is implied: a capital letter presses the
  // same key as the small one.
  fakeKey_(display_, XKeysymToKeycode(display_, key), press, CurrentTime);
  XFlush(display_);
}

void XTestInput::Focus(bool toWindow) {
  // With the focus on None the X server discards key events until a focus window is set again.
  XSetInputFocus(display_, toWindow ? window_ : None, RevertToNone, CurrentTime);
  XFlush(display_);
}

void XTestInput::Minimise(bool minimised) {
  if (minimised) {
    XUnmapWindow(display_, window_);
  } else {
    XMapWindow(display_, window_);
  }
  XFlush(display_);
}

}  // namespace desktop_testing
