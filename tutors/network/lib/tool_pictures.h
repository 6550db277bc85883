#pragma once
// The pictures of the network tutors' tool boxes, drawn here: Move, Circle,
// Line, Erase, Select and Undo (and Undo greyed out), and the Rect tool of
// line balancing's stations. The programs set them
// on their tool buttons; netdiagram's undo pictures are also drawn at build
// time into the program folder ("undo.bmp", "undodb.bmp").

#include <QImage>

namespace network {

enum class ToolPicture { Move, Circle, Line, Erase, Select, Undo, UndoDisabled, Rect };

QImage DrawToolPicture(ToolPicture which);

}  // namespace network
