/*
 * Claims the single loader slot before running the shared spinner start-up.
 */
#include "app/Support/UIHelperScripts/Vantor_UILoader.h"

namespace Support::UIHelperScripts {

void Vantor_UILoader::Awake() {
  Claim(*this);
  Vantor_UILoaderBase::Awake();
}

}  // namespace Support::UIHelperScripts
