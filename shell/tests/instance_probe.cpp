// A program that runs the shell's instance check under a given application
// title, reports that it runs by creating a file, and waits until a stop file
// appears.
//   shell_instance_probe TITLE READY_FILE STOP_FILE
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/gui/application.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  auto app = platform::gui::startApplication(argc, argv);
  shell::state().applicationTitle = argv[1];
  shell::CheckPrevInstance();
  QFile ready(QString::fromLocal8Bit(argv[2]));
  if (!ready.open(QIODevice::WriteOnly)) return 3;
  ready.close();
  QElapsedTimer timer;
  timer.start();
  while (!QFile::exists(QString::fromLocal8Bit(argv[3])) && timer.elapsed() < 60000) {
    platform::gui::doEvents();
    QThread::msleep(20);
  }
  return 0;
}
