#include "tutors/controlchart/tutorwin/demo_staging.h"

namespace controlchart::tutorwin {

RotatingButtons RotateOnce(RotatingButtons b) {
  if (b.submit) return RotatingButtons{false, true, false};
  if (b.tutor) return RotatingButtons{false, false, true};
  if (b.end) return RotatingButtons{true, false, false};
  return b;
}

std::string AlternateWrongBoxCaption(const std::string& caption) {
  if (caption == "Try &Again") return "Display &Answer";
  if (caption == "Display &Answer") return "Try &Again";
  return caption;
}

}  // namespace controlchart::tutorwin
