#pragma once

#include <memory>

namespace platform::gui {

// A window that the answers file will answer once its modal loop runs holds
// one of these tokens until it has been answered (or is gone). The script
// runner waits while any is held, so that a script's next step never runs
// inside a box that is about to be answered: on a loaded machine the step's
// timer can otherwise fall due before the box's own.
std::shared_ptr<void> holdForAnswer();

// A modal loop that has been asked to end still runs one last pass before its
// exec returns. A step due in that pass waits for the loop below it; a step
// due in a loop nested deeper (a window the closing box's handler opened)
// runs as usual. `level` is the loop's nesting level while it runs.
void loopEnding(const void* loop, int level);
void loopEnded(const void* loop);

// Whether the script's next step has to wait for one of the two.
bool answerPending();

}  // namespace platform::gui
