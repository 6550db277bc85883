// The toolbar picture generator draws each chart tool kind's pictures under
// the names a profile gives them, and refuses a kind it has no picture for.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

int runGenerator(const QStringList& arguments) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(QString::fromLocal8Bit(std::getenv("CHARTPICTURES")), arguments);
  if (!p.waitForFinished(60000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(ToolPictures, EachToolKindGetsAnOnAndAnOffPicture) {
  struct Case {
    const char* kind;
    const char* on;
    const char* off;
  };
  const Case cases[] = {{"average", "X-bar.bmp", "NoX-bar.bmp"}, {"sum", "sum.bmp", "nosum.bmp"}};
  QImage first;
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_EQ(runGenerator({dir.path(), "--tool", c.kind, c.on, c.off}), 0) << c.kind;
    const QImage on(QDir(dir.path()).filePath(c.on));
    const QImage off(QDir(dir.path()).filePath(c.off));
    ASSERT_FALSE(on.isNull()) << c.kind;
    ASSERT_FALSE(off.isNull()) << c.kind;
    EXPECT_EQ(on.size(), QSize(32, 32)) << c.kind;
    EXPECT_NE(on, off) << c.kind << ": the off picture looks like the usable one";
    // Every kind has a picture of its own.
    if (first.isNull())
      first = on;
    else
      EXPECT_NE(on.convertToFormat(first.format()), first) << c.kind;
  }
}

TEST(ToolPictures, AnUnknownKindWritesNothing) {
  QTemporaryDir dir;
  EXPECT_EQ(runGenerator({dir.path(), "--tool", "median", "m.bmp", "nom.bmp"}), 2);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
