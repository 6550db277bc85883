// Stripping programs and libraries as they are installed: a stripped library
// still loads and binds its exports, is smaller, and a file that is not of
// the form left as it is.
#include "setup/actions/elf_strip.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace elf_strip_test {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ElfStrip, AStrippedLibraryLoadsAndBindsItsExports) {
  const QByteArray built = readAll(TEST_PLUGIN_FOLDER "/libwidestep.so");
  ASSERT_FALSE(built.isEmpty());
  ASSERT_TRUE(setup::LooksLikeElf(built));
  const auto stripped = setup::StripElfImage(built);
  ASSERT_TRUE(stripped.has_value());
  EXPECT_LT(stripped->size(), built.size());
  // Stripping again leaves nothing more to take out.
  EXPECT_FALSE(setup::StripElfImage(*stripped).has_value());

  QTemporaryDir dir;
  const QString file = dir.filePath("libwidestep.so");
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(*stripped);
  }
  void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  EXPECT_NE(::dlsym(library, "RunTimeExecuteW"), nullptr);
  ::dlclose(library);
}

// An install plans from the parts of the file it reads: the same plan as
// from the whole file, from a small part of it, and none when a part cannot
// be read.
TEST(ElfStrip, APlanFromTheFilesPartsIsThePlanOfTheWholeFile) {
  const QByteArray built = readAll(TEST_PLUGIN_FOLDER "/libwidestep.so");
  ASSERT_FALSE(built.isEmpty());
  const auto whole = setup::PlanElfStrip(built);
  ASSERT_TRUE(whole.has_value());
  const auto size = static_cast<std::uint64_t>(built.size());
  std::uint64_t read = 0;
  const auto parts = setup::PlanElfStrip(size, [&](std::uint64_t offset, std::uint64_t length) {
    read += length;
    return built.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
  });
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->header, whole->header);
  EXPECT_EQ(parts->keep, whole->keep);
  EXPECT_EQ(parts->tail, whole->tail);
  EXPECT_LT(read, size / 2);
  const auto cut = setup::PlanElfStrip(size, [&](std::uint64_t offset, std::uint64_t length) {
    return offset == 0 ? built.left(static_cast<qsizetype>(length)) : QByteArray();
  });
  EXPECT_FALSE(cut.has_value());
}

TEST(ElfStrip, FilesOfAnotherFormStayAsTheyAre) {
  const QByteArray built = readAll(TEST_PLUGIN_FOLDER "/libwidestep.so");
  ASSERT_FALSE(built.isEmpty());
  QByteArray bigEndian = built;
  bigEndian[5] = 2;
  QByteArray noSections = built;
  for (int i = 40; i < 48; ++i) noSections[i] = 0;  // no section header table
  const struct {
    const char* what;
    QByteArray bytes;
  } rows[] = {
      {"a picture", QByteArray("BM not an ELF file at all")},
      {"empty", QByteArray()},
      {"only the magic", QByteArray("\x7f"
                                    "ELF",
                                    4)},
      {"cut after its headers", built.left(4096)},
      {"big-endian", bigEndian},
      {"no section headers", noSections},
  };
  for (const auto& row : rows)
    EXPECT_FALSE(setup::StripElfImage(row.bytes).has_value()) << row.what;
}

}  // namespace elf_strip_test
