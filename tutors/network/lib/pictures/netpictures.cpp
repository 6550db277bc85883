// Draws the network tutors' picture files into a folder: the undo button's
// pictures "undo.bmp" (something to take back) and "undodb.bmp" (greyed out),
// drawn as the tool boxes draw them.
//   netpictures OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tutors/network/lib/tool_pictures.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: netpictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  int failed = 0;
  const struct {
    network::ToolPicture picture;
    const char* file;
  } pictures[] = {{network::ToolPicture::Undo, "undo.bmp"},
                  {network::ToolPicture::UndoDisabled, "undodb.bmp"}};
  for (const auto& p : pictures)
    if (!network::DrawToolPicture(p.picture).save(out.filePath(QString::fromLatin1(p.file)),
                                                  "BMP")) {
      std::fprintf(stderr, "netpictures: cannot write %s\n", p.file);
      ++failed;
    }
  return failed == 0 ? 0 : 1;
}
