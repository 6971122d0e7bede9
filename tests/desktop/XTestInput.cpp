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
  void* symbol = XTestLibrary() ? dlsym(XTestLibrary(), name) : nullptr;
  if (!symbol) throw std::runtime_error(std::string("XTest is not available: ") + name);
  return reinterpret_cast<Function>(symbol);
}

}  // namespace

XTestInput::XTestInput(GtkWidget* target)
    : target_(target),
      hover_(gtk_event_controller_motion_new()),
      display_(gdk_x11_display_get_xdisplay(gtk_widget_get_display(target))),
      window_(gdk_x11_surface_get_xid(gtk_native_get_surface(gtk_widget_get_native(target)))),
      fakeMotion_(Symbol<FakeMotion>("XTestFakeMotionEvent")),
      fakeButton_(Symbol<FakeButton>("XTestFakeButtonEvent")),
      fakeKey_(Symbol<FakeKey>("XTestFakeKeyEvent")) {
  gtk_widget_add_controller(target_, hover_);
  // The X server sends input to a window only once its map has gone through.
  XWindowAttributes attributes{};
  for (int tries = 0; tries < 200; ++tries) {
    XGetWindowAttributes(display_, window_, &attributes);
    if (attributes.map_state == IsViewable) return;
    g_usleep(10000);
  }
  throw std::runtime_error("the window never became viewable");
}

XTestInput::~XTestInput() {
  gtk_widget_remove_controller(target_, hover_);
}

void XTestInput::MoveTo(double x, double y) {
  GtkNative* native = gtk_widget_get_native(target_);
  double inWindowX = 0, inWindowY = 0, surfaceX = 0, surfaceY = 0;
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

bool XTestInput::Hovering() const {
  return gtk_event_controller_motion_contains_pointer(GTK_EVENT_CONTROLLER_MOTION(hover_));
}

void XTestInput::Button(bool press) {
  fakeButton_(display_, Button1, press, CurrentTime);
  XFlush(display_);
}

void XTestInput::Key(KeySym key, bool press) {
  fakeKey_(display_, XKeysymToKeycode(display_, key), press, CurrentTime);
  XFlush(display_);
}

void XTestInput::Focus(bool toWindow) {
  XSetInputFocus(display_, toWindow ? window_ : None, RevertToNone, CurrentTime);
  XFlush(display_);
}

}  // namespace desktop_testing
