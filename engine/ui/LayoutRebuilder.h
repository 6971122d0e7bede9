#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a UI subtree: size fitters bottom-up (a parent fits children already
// fitted), then layout groups top-down (a group places children inside its final size).
struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
