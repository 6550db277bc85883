#pragma once
// The one table of the colours that tutor pages and windows print
// in, for the page surface (QColor) and, through forms::fromQColor, for forms.

#include <QColor>

namespace shell {

// Colours the pages name.
namespace pagecolor {
inline const QColor black{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor blue{0, 0, 255};
inline const QColor navy{0, 0, 128};
inline const QColor green{0, 128, 0};
inline const QColor teal{0, 128, 128};
inline const QColor magenta{255, 0, 255};
inline const QColor purple{128, 0, 128};
inline const QColor silver{192, 192, 192};
inline const QColor white{255, 255, 255};
inline const QColor paleYellow{255, 255, 125};
inline const QColor paleCyan{128, 255, 255};
// The green of PrintGreenOnForm.
inline const QColor printGreen{50, 175, 75};
}  // namespace pagecolor

}  // namespace shell
