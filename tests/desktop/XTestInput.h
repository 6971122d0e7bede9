#pragma once

#include <X11/Xlib.h>
#include <gtk/gtk.h>

namespace desktop_testing {

// Real input through the X server, as a player's mouse and keyboard make it: the XTest
// extension's events, with keyboard focus set the way a window manager would. The XTest library
// is loaded at run time: it comes with GTK, its headers do not.
class XTestInput {
 public:
  explicit XTestInput(GtkWidget* target);
  ~XTestInput();
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;

  // Points of the target widget, in its own pixels.
  void MoveTo(double x, double y);
  // Whether GTK has seen the pointer move over the target since it last left it.
  bool Hovering() const { return hovering_; }
  void Button(bool press);
  void Key(KeySym key, bool press);
  // Keyboard focus to the target's window, or away to no window at all.
  void Focus(bool toWindow);
  // Takes the target's window off the screen and puts it back, as a window manager minimises
  // and restores a window (there is none under Xvfb).
  void Minimise(bool minimised);

 private:
  using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
  using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
  using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

  static void OnMotion(GtkEventControllerMotion*, double, double, gpointer self);
  static void OnLeave(GtkEventControllerMotion*, gpointer self);

  GtkWidget* target_;  // null once the widget is gone: input may make the app drop it
  GtkEventController* hover_;
  bool hovering_ = false;
  Display* display_;
  ::Window window_;
  FakeMotion fakeMotion_;
  FakeButton fakeButton_;
  FakeKey fakeKey_;
};

}  // namespace desktop_testing
