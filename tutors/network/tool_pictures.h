#pragma once
// The pictures of the network tutors' tool boxes, drawn here: Move, Circle,
// Line, Erase, Select and Undo (and Undo greyed out). The programs set them
// on their tool buttons; netdiagram's undo pictures are also drawn at build
// time into the program folder ("undo.bmp", "undodb.bmp").

#include <QImage>

namespace network {

enum class ToolPicture { Move, Circle, Line, Erase, Select, Undo, UndoDisabled };

QImage DrawToolPicture(ToolPicture which);

}  // namespace network
