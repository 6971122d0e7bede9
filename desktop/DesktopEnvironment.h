#pragma once

namespace desktop {

// Prepares the process for GTK and WebKit and opens the default display; false when there is
// none. WebKit's web process sandbox needs new namespaces, which many containers refuse: then
// WebKit would abort the whole app, so the sandbox is switched off, with a warning, only there.
bool OpenDisplay();

}  // namespace desktop
