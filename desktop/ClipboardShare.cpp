/*
 * Turns shared text and files into GDK content providers and offers them together as one clipboard
 * content. The subject only goes to the log.
 */
#include "desktop/ClipboardShare.h"

#include <gtk/gtk.h>

#include <vector>

#include "engine/core/Log.h"

namespace desktop {

namespace {

GdkContentProvider* FilesProvider(const std::vector<std::string>& files) {
  GSList* list = nullptr;
  // Prepending avoids walking the list for each file; the reversal afterwards restores the
  // caller's order.
  for (const auto& file : files) list = g_slist_prepend(list, g_file_new_for_path(file.c_str()));
  list = g_slist_reverse(list);
  GdkFileList* fileList = gdk_file_list_new_from_list(list);
  // The file list holds its own references, so the ones made here are released.
  g_slist_free_full(list, g_object_unref);
  GdkContentProvider* provider = gdk_content_provider_new_typed(GDK_TYPE_FILE_LIST, fileList);
  g_boxed_free(GDK_TYPE_FILE_LIST, fileList);
  return provider;
}

}  // namespace

bool ClipboardShare::TargetExists(const std::string&) {
  return false;
}

void ClipboardShare::Share(const services::ShareContent& content) {
  std::vector<GdkContentProvider*> providers;
  if (!content.text.empty()) {
    providers.push_back(gdk_content_provider_new_typed(G_TYPE_STRING, content.text.c_str()));
  }
  if (!content.files.empty()) providers.push_back(FilesProvider(content.files));
  // With nothing to share, the clipboard keeps what it had.
  if (providers.empty()) return;
  // The union takes over the references to the providers in the vector, so they are not released
  // here.
  GdkContentProvider* provider = gdk_content_provider_new_union(providers.data(), providers.size());
  gdk_clipboard_set_content(gdk_display_get_clipboard(gdk_display_get_default()), provider);
  g_object_unref(provider);
  engine::Log::Info("Share: \"{}\" is on the clipboard", content.subject);
}

}  // namespace desktop
