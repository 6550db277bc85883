// invent: Inventory Word Problems. Started by the index program with the
// launch token; the student works economic-order-quantity and
// quantity-discount word problems step by step, with hints, worked
// solutions and cost curves, in practice and certification.
#include "lessons/invent/frame/invent_lesson.h"
#include "platform/gui/application.h"
#include "shell/frame/startup.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv);
  static inventory::InventLesson lesson;
  return lesson.Run(shell::commandLineText());
}
