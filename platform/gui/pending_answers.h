#pragma once

#include <memory>

namespace platform::gui {

// A window that the answers file will answer once its modal loop runs holds
// one of these tokens until it has been answered (or is gone). The script
// runner waits while any is held, so that a script's next step never runs
// inside a box that is about to be answered: on a loaded machine the step's
// timer can otherwise fall due before the box's own.
std::shared_ptr<void> holdForAnswer();
bool answerPending();

}  // namespace platform::gui
