#pragma once

namespace engine {

// libcurl's process-wide set-up, done once before the first handle is made. Never undone:
// handles of a later engine in the same process still need it.
void EnsureCurlGlobal();

}  // namespace engine
