#pragma once

namespace Support::UIHelperScripts {

// How a panel opened through the view controller treats the panel below it and the Back key.
enum class UIType : int { StackedView = 0, NormalView = 1, BaseView = 2 };

}  // namespace Support::UIHelperScripts
