#pragma once
// The pictures of the work area's tool palette, drawn here: Move, Circle,
// Line, Erase, Select and Undo (and Undo greyed out).

#include "platform/forms/picture.h"

namespace threepoint::ui {

enum class ToolPicture { Move, Circle, Line, Erase, Select, Undo, UndoDisabled };

forms::Picture DrawToolPicture(ToolPicture which);

}  // namespace threepoint::ui
