/*
 * Builds a modal GTK window that asks for an account and passes the result to a callback. Ask
 * allocates the state and ties it to the window, and Content fills in the widgets and connects
 * their signals. The button, Enter and close handlers get that state as their data pointer and end
 * in Finish, which destroys the window before it calls the callback. Typed holds the rules for a
 * typed account, and serves both to enable the sign-in button and to produce the answer.
 */
#include "desktop/AccountDialog.h"

#include <fmt/format.h>

#include <algorithm>

namespace desktop {

namespace {

// State of one open dialog, allocated in Ask and deleted with the window's object data. The widget
// pointers are borrowed from the window's tree and stay null until Content sets them.
struct Dialog {
  GtkWindow* window;
  GtkEditable* email;
  GtkEditable* name;
  GtkWidget* signIn;
  std::optional<Account> development;
  AccountDialog::Answer answer;
};

Dialog& Of(gpointer data) {
  return *static_cast<Dialog*>(data);
}

// Answers and closes; the dialog's state goes with its window.
void Finish(Dialog& dialog, std::optional<Account> account) {
  // An empty answer means the dialog has already finished, so a second call does nothing.
  if (!dialog.answer) return;
  // The callback moves to a local first because destroying the window can free the dialog. The
  // member is then cleared explicitly, as a moved-from std::function need not be empty.
  auto answer = std::move(dialog.answer);
  dialog.answer = nullptr;
  gtk_window_destroy(dialog.window);
  // Called last, with only locals in use, so the callback is free to open another dialog.
  answer(std::move(account));
}

std::optional<Account> TypedIn(const Dialog& dialog) {
  return AccountDialog::Typed(gtk_editable_get_text(dialog.email),
                              gtk_editable_get_text(dialog.name));
}

void OnDevelopment(GtkButton*, gpointer data) {
  // The account is copied into Finish's by-value parameter, so it survives the state it came from.
  Finish(Of(data), Of(data).development);
}

// Serves the button's click and Enter in either field. Enter can arrive while the button is
// disabled, so the input is checked again here and an invalid address leaves the dialog open.
void OnSignIn(GtkWidget*, gpointer data) {
  if (auto account = TypedIn(Of(data))) Finish(Of(data), std::move(account));
}

void OnCancel(GtkButton*, gpointer data) {
  Finish(Of(data), std::nullopt);
}

void OnTyped(GtkEditable*, gpointer data) {
  gtk_widget_set_sensitive(Of(data).signIn, TypedIn(Of(data)).has_value());
}

gboolean OnCloseRequest(GtkWindow*, gpointer data) {
  Finish(Of(data), std::nullopt);
  // TRUE stops GTK's own close handling, since Finish takes care of destroying the window.
  return TRUE;
}

GtkWidget* Named(GtkWidget* widget, const char* name) {
  gtk_widget_set_name(widget, name);
  return widget;
}

GtkEditable* Entry(const char* name, const char* placeholder, Dialog* dialog) {
  GtkWidget* entry = Named(gtk_entry_new(), name);
  gtk_entry_set_placeholder_text(GTK_ENTRY(entry), placeholder);
  g_signal_connect(entry, "changed", G_CALLBACK(OnTyped), dialog);
  g_signal_connect(entry, "activate", G_CALLBACK(OnSignIn), dialog);
  return GTK_EDITABLE(entry);
}

GtkWidget* Content(const std::string& provider, Dialog* dialog) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 10);
  // The four margin setters share one signature, so a loop over function pointers can call them.
  for (auto* set : {gtk_widget_set_margin_top, gtk_widget_set_margin_bottom,
                    gtk_widget_set_margin_start, gtk_widget_set_margin_end}) {
    set(box, 18);
  }
  const auto heading = fmt::format("Sign in with {}", provider);
  gtk_box_append(GTK_BOX(box), gtk_label_new(heading.c_str()));
  if (const auto& account = dialog->development) {
    const auto label = fmt::format("Continue as {}\n{}", account->name, account->email);
    GtkWidget* button = Named(gtk_button_new_with_label(label.c_str()), "development-account");
    g_signal_connect(button, "clicked", G_CALLBACK(OnDevelopment), dialog);
    gtk_box_append(GTK_BOX(box), button);
    gtk_box_append(GTK_BOX(box), gtk_label_new("or use another account"));
  }
  dialog->email = Entry("email", "E-mail address", dialog);
  dialog->name = Entry("name", "Name", dialog);
  gtk_box_append(GTK_BOX(box), GTK_WIDGET(dialog->email));
  gtk_box_append(GTK_BOX(box), GTK_WIDGET(dialog->name));

  GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
  gtk_widget_set_halign(buttons, GTK_ALIGN_END);
  GtkWidget* cancel = Named(gtk_button_new_with_label("Cancel"), "cancel");
  g_signal_connect(cancel, "clicked", G_CALLBACK(OnCancel), dialog);
  dialog->signIn = Named(gtk_button_new_with_label("Sign in"), "sign-in");
  // Starts disabled because both fields are empty and OnTyped runs only once a text changes.
  gtk_widget_set_sensitive(dialog->signIn, FALSE);
  g_signal_connect(dialog->signIn, "clicked", G_CALLBACK(OnSignIn), dialog);
  gtk_box_append(GTK_BOX(buttons), cancel);
  gtk_box_append(GTK_BOX(buttons), dialog->signIn);
  gtk_box_append(GTK_BOX(box), buttons);
  return box;
}

// Strips spaces and tabs at both ends; a blank text gives "". For " ab " first is 1 and the last
// kept index 2, so the length is 2 - 1 + 1 = 2.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void AccountDialog::Ask(GtkWindow* parent, const std::string& provider,
                        const std::optional<Account>& development, Answer answer) {
  auto* dialog = new Dialog{
      GTK_WINDOW(gtk_window_new()), nullptr, nullptr, nullptr, development, std::move(answer)};
  // The window owns the state from here on. If it goes with its parent, this deleter still frees
  // the state, and the answer is dropped uncalled.
  g_object_set_data_full(G_OBJECT(dialog->window), "account-dialog", dialog,
                         [](gpointer data) { delete static_cast<Dialog*>(data); });
  const auto title = fmt::format("Sign in with {}", provider);
  gtk_window_set_title(dialog->window, title.c_str());
  gtk_window_set_transient_for(dialog->window, parent);
  gtk_window_set_modal(dialog->window, TRUE);
  gtk_window_set_destroy_with_parent(dialog->window, TRUE);
  gtk_window_set_resizable(dialog->window, FALSE);
  gtk_window_set_child(dialog->window, Content(provider, dialog));
  g_signal_connect(dialog->window, "close-request", G_CALLBACK(OnCloseRequest), dialog);
  gtk_window_present(dialog->window);
}

std::optional<Account> AccountDialog::Typed(const std::string& email, const std::string& name) {
  const std::string address = Trimmed(email);
  const auto at = address.find('@');
  const bool valid = at != std::string::npos && at > 0 && at + 1 < address.size() &&
                     address.find('@', at + 1) == std::string::npos &&
                     std::none_of(address.begin(), address.end(), [](char c) { return c == ' '; });
  if (!valid) return std::nullopt;
  const std::string given = Trimmed(name);
  return Account{address, given.empty() ? address.substr(0, at) : given, ""};
}

}  // namespace desktop
