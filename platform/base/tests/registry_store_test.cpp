#include "platform/base/registry_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace registry_store_test {

using platform::registry::Hive;
using platform::registry::Value;
using platform::registry::ValueType;

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString file() const { return dir_.filePath("HKEY_CURRENT_USER.reg"); }
  QTemporaryDir dir_;
};

// Every type reads back as written, from a second hive object on the same file
// (as a later run would), with texts that hold the characters the file escapes.
TEST_F(RegistryStoreTest, ValuesOfEveryTypeReadBackFromTheFile) {
  Hive hive(file());
  Value multi;
  multi.type = ValueType::MultiString;
  multi.items = {"a", "b\tc", "d\\e"};
  Value binary;
  binary.type = ValueType::Binary;
  binary.bytes = QByteArray("\x00\xAB\x10", 3);
  Value expand;
  expand.type = ValueType::ExpandString;
  expand.text = "%HOME%\\x";
  const std::vector<std::pair<QString, Value>> written = {
      {"", Value::string("default")},
      {"Text", Value::string("line one\r\nline two\\ and a tab\t")},
      {"Number", Value::integer(-1)},
      {"Bytes", binary},
      {"List", multi},
      {"Path", expand}};
  for (const auto& [name, v] : written) ASSERT_TRUE(hive.write("Software\\Maker\\Suite", name, v));

  Hive again(file());
  for (const auto& [name, v] : written) {
    const auto read = again.read("software\\MAKER\\suite\\", name);
    ASSERT_TRUE(read.has_value()) << name.toStdString();
    EXPECT_EQ(read->type, v.type);
    EXPECT_EQ(read->text, v.text);
    EXPECT_EQ(read->number, v.number);
    EXPECT_EQ(read->bytes, v.bytes);
    EXPECT_EQ(read->items, v.items);
  }
  EXPECT_EQ(again.subkeys("Software"), QStringList{"Maker"});
  EXPECT_EQ(again.valueNames("Software\\Maker\\Suite"),
            (QStringList{"", "Text", "Number", "Bytes", "List", "Path"}));
  EXPECT_FALSE(again.read("Software\\Maker\\Suite", "Missing").has_value());
  EXPECT_FALSE(again.subkeys("Software\\Nobody").has_value());
}

TEST_F(RegistryStoreTest, DeletesTakeValuesAndWholeKeys) {
  Hive hive(file());
  ASSERT_TRUE(hive.write("A\\B\\C", "v", Value::string("1")));
  ASSERT_TRUE(hive.write("A\\B", "w", Value::string("2")));
  ASSERT_TRUE(hive.write("A\\Other", "x", Value::string("3")));
  ASSERT_TRUE(hive.deleteValue("A\\B", "W"));
  EXPECT_FALSE(hive.read("A\\B", "w").has_value());
  EXPECT_TRUE(hive.keyExists("A\\B"));
  ASSERT_TRUE(hive.deleteKey("a\\b"));
  EXPECT_FALSE(hive.keyExists("A\\B\\C"));
  EXPECT_FALSE(hive.keyExists("A\\B"));
  EXPECT_TRUE(hive.read("A\\Other", "x").has_value());
  // What is missing counts as deleted.
  EXPECT_TRUE(hive.deleteValue("No\\Key", "v"));
  EXPECT_TRUE(hive.deleteKey("No\\Key"));
}

// A damaged file is never read as a hive or written over: it is kept aside and
// every call says why it failed.
TEST_F(RegistryStoreTest, ADamagedHiveIsRefusedAndKeptAside) {
  Hive hive(file());
  ASSERT_TRUE(hive.write("Key", "v", Value::string("kept")));
  QFile f(file());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray whole = f.readAll();
  f.close();
  const QByteArray cuts[] = {
      whole.left(whole.size() - 8),                    // the closing count cut off
      whole + "V\tx\tSTRING\ty\n",                     // a record after the end
      QByteArray(whole).replace("STRING", "STRANGE"),  // no such type
      "not a hive\n",
  };
  for (const QByteArray& bytes : cuts) {
    QFile::remove(file() + ".damaged");
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    QString error;
    EXPECT_FALSE(hive.write("Key", "w", Value::string("new"), &error)) << bytes.toStdString();
    EXPECT_TRUE(error.contains("damaged")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file()));
    QFile aside(file() + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), bytes);
  }
}

// Emptying a key takes away the keys above it that are left holding nothing,
// and the file goes only once no key is left: a store whose last entry is gone
// leaves nothing behind, and one that holds anything keeps it.
TEST_F(RegistryStoreTest, AnEmptiedStoreLeavesNoFileBehind) {
  Hive hive(file());
  ASSERT_TRUE(hive.write("Applications\\setup", "IsHostApp", Value::string("")));
  ASSERT_TRUE(hive.write("Applications\\other", "IsHostApp", Value::string("")));
  ASSERT_TRUE(hive.write("Applications", "Kept", Value::integer(1)));
  EXPECT_FALSE(hive.removeFileIfEmpty());
  ASSERT_TRUE(hive.deleteValue("Applications\\setup", "IsHostApp"));
  ASSERT_TRUE(hive.deleteKeyIfEmpty("Applications\\setup"));
  EXPECT_FALSE(hive.keyExists("Applications\\setup"));
  EXPECT_TRUE(hive.keyExists("Applications\\other"));
  // A key with a subkey, or with a value, stays.
  ASSERT_TRUE(hive.deleteKeyIfEmpty("Applications"));
  EXPECT_TRUE(hive.keyExists("Applications"));
  ASSERT_TRUE(hive.deleteKey("Applications\\other"));
  ASSERT_TRUE(hive.deleteKeyIfEmpty("Applications"));
  EXPECT_TRUE(hive.keyExists("Applications"));
  ASSERT_TRUE(hive.deleteValue("Applications", "Kept"));
  ASSERT_TRUE(hive.deleteKeyIfEmpty("Applications"));
  EXPECT_FALSE(hive.keyExists("Applications"));
  EXPECT_TRUE(QFile::exists(file()));
  EXPECT_TRUE(hive.removeFileIfEmpty());
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_FALSE(QFile::exists(file() + ".lock"));
  EXPECT_TRUE(hive.removeFileIfEmpty());  // nothing there is nothing to do
}

// While a sync taker is set, each change is read back at once and its file
// handed over to be synced; the part file of a writer killed before its
// rename goes with an emptied store.
TEST_F(RegistryStoreTest, ATakerGetsEachChangedHiveToSync) {
  QStringList handed;
  const platform::registry::SyncTaker before = platform::registry::SetSyncTaker(
      [&handed](const QString& nativeFile) { handed << nativeFile; });
  Hive hive(file());
  ASSERT_TRUE(hive.write("Software\\Maker", "Version", Value::integer(3)));
  ASSERT_TRUE(hive.write("Software\\Maker", "Name", Value::string("x")));
  EXPECT_EQ(Hive(file()).read("Software\\Maker", "Version")->number, 3);
  EXPECT_EQ(handed, (QStringList{file(), file()}));
  EXPECT_FALSE(QFile::exists(file() + ".new"));
  platform::registry::SetSyncTaker(before);
  ASSERT_TRUE(hive.deleteKey("Software"));
  EXPECT_EQ(handed.size(), 2);  // synced by the change itself again
  {
    QFile left(file() + ".new");
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("marlowick registry 1\nK\tSoft");
  }
  EXPECT_TRUE(hive.removeFileIfEmpty());
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_FALSE(QFile::exists(file() + ".new"));
}

// Writers in parallel lose none of each other's values.
TEST_F(RegistryStoreTest, ParallelWritersLoseNothing) {
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([this, t] {
      Hive hive(file());
      for (int i = 0; i < 10; ++i)
        hive.write("Run", QString("w%1-%2").arg(t).arg(i), Value::integer(i));
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(Hive(file()).valueNames("Run")->size(), 40);
}

}  // namespace registry_store_test
