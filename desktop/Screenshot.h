#pragma once

#include <gtk/gtk.h>

#include <filesystem>

namespace desktop {

// Renders a shown widget (a whole window: game view and web views) as GTK draws it and writes
// it as a PNG file; false, with a log line, when there is nothing to draw or no file was written.
bool SaveScreenshot(GtkWidget* widget, const std::filesystem::path& png);

}  // namespace desktop
