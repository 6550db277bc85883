// Shortcuts as a Linux desktop shows them: the desktop entry, its place in the
// application menu (a submenu per menu folder), its icon at the theme's sizes,
// and every file passing the desktop's own checker.
#include "setup/actions/desktop_entry.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "setup/actions/installation.h"
#include "setup/tests/script_kit.h"

namespace desktop_entry_test {

// The freedesktop folders of one test, all in its own folder.
class DesktopEntry : public ::testing::Test {
 protected:
  // The base directory variables of the freedesktop standard. Pointing them into the test's folder
  // keeps the planned paths off the real desktop and makes them predictable.
  static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",
                                               "XDG_CONFIG_DIRS"};
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Expected paths are compared as text, so symbolic links in the temporary path are resolved
    // once, here.
    root_ = QDir(dir_.path()).canonicalPath();
    // Variables that are not set are left out of the list, so that TearDown can tell unset from
    // set but empty.
    for (const char* name : kVariables)
      if (qEnvironmentVariableIsSet(name)) saved_.emplace_back(name, qgetenv(name));
    qputenv("XDG_DATA_HOME", (root_ + "/home/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root_ + "/home/config").toUtf8());
    qputenv("XDG_DATA_DIRS", (root_ + "/usr/share").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (root_ + "/etc/xdg").toUtf8());
  }
  void TearDown() override {
    // Unset first, then restore: a variable that was unset before the test would otherwise go on
    // naming a temporary folder that is about to be removed.
    for (const char* name : kVariables) qunsetenv(name);
    for (const auto& [name, value] : saved_) qputenv(name, value);
  }
  static QImage picture() {
    QImage image(256, 256, QImage::Format_ARGB32);
    // One flat colour survives scaling, so a later test can tell by a single pixel that an icon
    // came from this picture.
    image.fill(QColor(0, 0, 128));
    return image;
  }
  // The picture as PNG files at the icon sizes.
  static std::vector<QByteArray> icons() {
    std::vector<QByteArray> files;
    // The files follow the order of kIconSizes. The list holds no sizes of its own, so position i
    // stands for kIconSizes[i].
    for (const int size : setup::kIconSizes) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      picture().scaled(size, size).save(&buffer, "PNG");
      files.push_back(bytes);
    }
    return files;
  }
  static void write(const setup::DesktopEntryPlan& plan) {
    for (const setup::DesktopFile& f : plan.files) {
      // The plan names folders that do not exist yet, such as the theme's icon folders, and
      // opening a file does not create them.
      QDir().mkpath(QFileInfo(f.path).absolutePath());
      QFile out(f.path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << f.path.toStdString();
      out.write(f.content);
    }
  }
  // What desktop-file-validate says of a file; empty when it passes.
  static QString validate(const QString& file) {
    const QString tool = QStandardPaths::findExecutable("desktop-file-validate");
    // A missing checker is returned as text, so the comparison with an empty string fails and
    // names the package instead of passing unchecked.
    if (tool.isEmpty()) return "desktop-file-validate is not installed (desktop-file-utils)";
    QProcess p;
    // The checker's messages count whichever stream they go to, so both are read as one.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, {file});
    // Waits up to 30 seconds, so a checker that hangs ends in a message rather than a stuck test.
    if (!p.waitForFinished(30000)) return "desktop-file-validate did not end";
    const QString said = QString::fromUtf8(p.readAll()).trimmed();
    // Hints count too: an entry without a registered main category gets one.
    return p.exitCode() == 0 && said.isEmpty() ? QString() : said;
  }

  QTemporaryDir dir_;
  QString root_;
  // The names are pointers to the literals in kVariables, which live as long as the program; the
  // values are copies.
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(DesktopEntry, AMenuFolderBecomesASubmenuWithTheEntryAndItsIcon) {
  setup::PendingShortcut s;
  s.name = "Corvel";
  s.description = "Courseware in production planning";
  const QString target = root_ + "/opt/Pellridge/ZEPH/launcher";
  // The plan is a list of paths and contents; this test puts them on disk itself with write(),
  // after checking them.
  const setup::DesktopEntryPlan plan =
      setup::PlanDesktopEntry(s, root_ + "/usr/share/applications/Pellridge Zidovive Systems",
                              target, root_ + "/opt/Pellridge/ZEPH", icons());
  // Menu folder and shortcut name are each turned into an id part and joined with a hyphen. The
  // same id names the entry file and its icons.
  const QString id = "pellridge-zidovive-systems-corvel";
  EXPECT_EQ(plan.entry, root_ + "/usr/share/applications/" + id + ".desktop");
  QStringList paths;
  for (const auto& f : plan.files) paths << f.path;
  // The order matters below: the entry is 0, the menu file 1, the folder text 2, and the icons
  // start at 3. A shortcut under /usr/share gets its menu file under /etc/xdg, the system-wide
  // pair.
  QStringList expected = {
      plan.entry, root_ + "/etc/xdg/menus/applications-merged/pellridge-zidovive-systems.menu",
      root_ + "/usr/share/desktop-directories/pellridge-zidovive-systems.directory"};
  for (int size : setup::kIconSizes)
    expected << root_ + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/").arg(size) + id +
                    ".png";
  EXPECT_EQ(paths, expected);
  // The whole text is compared, so the order of the keys counts too. The program path is quoted in
  // Exec, and Icon holds the bare id because the theme finds the size and the folder.
  EXPECT_EQ(QString::fromUtf8(plan.files[0].content),
            "[Desktop Entry]\nType=Application\nName=Corvel\n"
            "Comment=Courseware in production planning\nIcon=" +
                id + "\nExec=\"" + target + "\"\nPath=" + root_ +
                "/opt/Pellridge/ZEPH\nTerminal=false\nCategories=Education;X-pellridge-zidovive-systems;\n");
  const QString menu = QString::fromUtf8(plan.files[1].content);
  EXPECT_TRUE(menu.contains("<Name>Pellridge Zidovive Systems</Name>")) << menu.toStdString();
  EXPECT_TRUE(menu.contains("<Directory>pellridge-zidovive-systems.directory</Directory>"));
  // This is the link between the two files: the entry lists the X- category and the submenu takes
  // in what carries it. If the two spellings differed, the entry would not appear in the submenu.
  EXPECT_TRUE(menu.contains("<Category>X-pellridge-zidovive-systems</Category>"));
  write(plan);
  EXPECT_EQ(validate(plan.entry), "");
  EXPECT_EQ(validate(paths[2]), "");
  for (std::size_t i = 0; i < std::size(setup::kIconSizes); ++i) {
    // Reads the icons back from disk at their planned paths, past the three text files, so a
    // picture saved under the wrong size folder shows up here.
    const QImage icon(paths[static_cast<qsizetype>(3 + i)]);
    EXPECT_EQ(icon.width(), setup::kIconSizes[i]);
    EXPECT_EQ(icon.height(), setup::kIconSizes[i]);
  }
}

TEST_F(DesktopEntry, PlacesOutsideAMenuAndNamesThatNeedCare) {
  setup::PendingShortcut s;
  s.name = "Corvel 3.2 \"Lab\"";
  s.arguments = "/demo";
  // On the desktop: the entry under its own name, the icon in the user's theme.
  setup::DesktopEntryPlan plan =
      setup::PlanDesktopEntry(s, root_ + "/Desktop", root_ + "/opt/launcher", "", icons());
  // Outside a menu the file keeps the shortcut's name as written, with its spaces, dot and quotes;
  // the id form is used for the icon alone.
  EXPECT_EQ(plan.entry, root_ + "/Desktop/Corvel 3.2 \"Lab\".desktop");
  // One entry plus the icons: a shortcut on the desktop brings no menu file and no folder text.
  ASSERT_EQ(plan.files.size(), 1 + std::size(setup::kIconSizes));
  EXPECT_EQ(plan.files[1].path, root_ + "/home/share/icons/hicolor/16x16/apps/corvel-3.2-lab.png");
  write(plan);
  EXPECT_EQ(validate(plan.entry), "");

  // A nested menu folder in the user's menu, no picture: no icon, two folder texts.
  s.name = "Calc";
  // The path below applications/ has two levels, Maker and Tools. The user's data folder pairs
  // with the user's config folder for the menu file.
  plan = setup::PlanDesktopEntry(s, root_ + "/home/share/applications/Maker/Tools",
                                 root_ + "/opt/calc", "", {});
  EXPECT_EQ(plan.entry, root_ + "/home/share/applications/maker-tools-calc.desktop");
  QStringList paths;
  for (const auto& f : plan.files) paths << f.path;
  // Two levels need one menu file, named for the full path, but a folder text for both maker and
  // maker-tools.
  EXPECT_EQ(paths, (QStringList{plan.entry,
                                root_ + "/home/config/menus/applications-merged/maker-tools.menu",
                                root_ + "/home/share/desktop-directories/maker.directory",
                                root_ + "/home/share/desktop-directories/maker-tools.directory"}));
  // With no icon files the key is left out altogether; an Icon line would name a picture that was
  // not planned.
  EXPECT_FALSE(plan.files[0].content.contains("Icon="));
  write(plan);
  EXPECT_EQ(validate(plan.entry), "");
  EXPECT_EQ(validate(paths[3]), "");

  // Letters become lower case, a run of other characters becomes one hyphen, and the ends are
  // trimmed. In "  Tools & Más!" the leading spaces go, " & " gives one hyphen, the accented
  // letter gives another and the final "!" goes: "tools-m-s". Dots, underscores and hyphens inside
  // a name stay, but leading dots are dropped.
  const struct {
    const char* name;
    const char* part;
  } rows[] = {{"Pellridge Zidovive Systems", "pellridge-zidovive-systems"},
              {"  Tools & Más!", "tools-m-s"},
              {"..hidden", "hidden"},
              {"a__b.c-d", "a__b.c-d"}};
  for (const auto& row : rows)
    EXPECT_EQ(setup::DesktopIdPart(QString::fromUtf8(row.name)), row.part) << row.name;
}

TEST_F(DesktopEntry, TheProgramsOwnPictureBesideItIsItsIcon) {
  QDir().mkpath(root_ + "/suite");
  ASSERT_TRUE(picture().save(root_ + "/suite/launcher.png"));
  QImage other(48, 48, QImage::Format_RGB32);
  other.fill(Qt::red);
  ASSERT_TRUE(other.save(root_ + "/suite/other.png"));
  const QString own = root_ + "/suite/launcher.png";
  // With no icon file given, the picture is looked for at the program's path with .png added.
  EXPECT_EQ(setup::ShortcutPictureFile("", root_ + "/suite/launcher"), own);
  // An icon file that can be read wins, even though launcher.png lies beside the program.
  EXPECT_EQ(setup::ShortcutPictureFile(root_ + "/suite/other.png", root_ + "/suite/launcher"),
            root_ + "/suite/other.png");
  // An icon file that is no picture: the program's own.
  setup::testkit::writeFile(root_ + "/suite/broken.png", "not a picture");
  EXPECT_EQ(setup::ShortcutPictureFile(root_ + "/suite/broken.png", root_ + "/suite/launcher"),
            own);
  // Nothing named calculator.png exists, and the other pictures in the folder are not taken in its
  // place.
  EXPECT_TRUE(setup::ShortcutPictureFile("", root_ + "/suite/calculator").isEmpty());
}

TEST_F(DesktopEntry, SizesDrawnBesideThePictureAreUsedAsTheyAre) {
  QDir().mkpath(root_ + "/suite");
  ASSERT_TRUE(picture().save(root_ + "/suite/launcher.png"));
  // Drawn beforehand: 16 and 48 (red, not what scaling the navy picture
  // gives); beside them a "32" that is 24 pixels and a "64" that is no PNG.
  auto drawn = [this](int size, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString file = root_ + QStringLiteral("/suite/launcher-%1x%1.png").arg(size);
    EXPECT_TRUE(image.save(file));
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray red16 = drawn(16, 16);
  const QByteArray red48 = drawn(48, 48);
  drawn(32, 24);
  // The name fits the pattern for a drawn size but the content does not load, so the name alone
  // must not be enough.
  setup::testkit::writeFile(root_ + "/suite/launcher-64x64.png", "not a picture");

  const std::vector<QByteArray> icons = setup::ShortcutIconFiles("", root_ + "/suite/launcher");
  // The loop reads kIconSizes at the same index as the icons, so a different count must stop the
  // test here.
  ASSERT_EQ(icons.size(), std::size(setup::kIconSizes));
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const int size = setup::kIconSizes[i];
    const QImage icon = QImage::fromData(icons[i]);
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    // Drawn files must come through byte for byte, not decoded and saved again. A colour check
    // alone would miss that, while the navy centre pixel shows that the remaining sizes were
    // scaled from launcher.png.
    if (size == 16 || size == 48)
      EXPECT_EQ(icons[i], size == 16 ? red16 : red48) << size;
    else
      EXPECT_EQ(icon.pixelColor(size / 2, size / 2), QColor(0, 0, 128)) << size;  // scaled
  }
  // Drawn sizes without the picture itself make no icon.
  QDir().mkpath(root_ + "/bare");
  // The copy has the right name and size for a drawn icon of calc, but there is no calc.png.
  ASSERT_TRUE(QFile::copy(root_ + "/suite/launcher-16x16.png", root_ + "/bare/calc-16x16.png"));
  EXPECT_TRUE(setup::ShortcutIconFiles("", root_ + "/bare/calc").empty());
}

}  // namespace desktop_entry_test
