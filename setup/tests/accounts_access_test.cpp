// Accounts, groups, shares and access lists. Accounts are made in a private
// root's etc/ files (the tools' --prefix), never the machine's; access lists
// on a folder of the test's own, read back with libacl.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "setup/actions/accounts.h"
#include "setup/actions/posix_acl.h"
#include "setup/actions/system_places.h"
#include "setup/tests/script_kit.h"

namespace accounts_access_test {

using setup::windowsForm;
using setup::testkit::readFile;
using setup::testkit::writeFile;

class Accounts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    qputenv("MARLOWICK_SETUP_ACCOUNTS_ROOT", (root_ + "/machine").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root_ + "/config").toUtf8());
    qputenv("MARLOWICK_SETUP_TOOLS", (root_ + "/tools").toUtf8());
    // A machine of two system accounts and the users group.
    writeFile(etc("passwd"), "root:x:0:0:root:/root:/bin/sh\ndaemon:x:1:1::/:/bin/false\n");
    writeFile(etc("group"), "root:x:0:\nusers:x:100:\n");
    writeFile(etc("shadow"), "root:*:19000:0:99999:7:::\ndaemon:*:19000:0:99999:7:::\n");
    writeFile(etc("gshadow"), "root:*::\nusers:*::\n");
    for (const char* f : {"shadow", "gshadow"})
      QFile::setPermissions(etc(f), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  void TearDown() override {
    for (const char* name :
         {"MARLOWICK_SETUP_ACCOUNTS_ROOT", "XDG_CONFIG_HOME", "MARLOWICK_SETUP_TOOLS"})
      qunsetenv(name);
  }
  QString etc(const QString& name) const { return root_ + "/machine/etc/" + name; }
  QString win(const QString& relative) const { return windowsForm(root_ + '/' + relative); }
  std::unique_ptr<setup::testkit::ScriptRun> run(const QString& body, bool administrator = true) {
    return setup::testkit::runPayload(
        setuppayload::compileSource(body, "test.kss"),
        {"/s", "/l=" + windowsForm(root_ + "/setup.log")}, {}, {},
        [this, administrator](setup::SetupState& s) {
          s.identityRoots = {win("roots/user/"), win("roots/machine/"), win("roots/common/")};
          s.system.administrator = administrator;
        });
  }
  // Whether the tools can work on the private root here.
  std::string cannotRunTools() const {
    if (::geteuid() != 0) return "the account tools need root, and the test does not run as root";
    for (const char* tool : {"useradd", "groupadd", "usermod", "userdel", "groupdel", "chpasswd"})
      if (setup::ToolPath(tool).isEmpty()) return std::string(tool) + " is not installed";
    return {};
  }
  QString logText() const { return setup::testkit::readLog(root_ + "/setup.log"); }
  QTemporaryDir dir_;
  QString root_;
};

TEST_F(Accounts, UsersAndGroupsAreMadeInTheRootAndTakenBackByTheRemoval) {
  if (const std::string why = cannotRunTools(); !why.empty()) GTEST_SKIP() << why;
  const auto made = run(
      "Create Group | corvel | The tutors\n"
      "Create User | marl | Marl Tutor | Teaches, mostly | pw-is-secret | TRUE | TRUE | FALSE | | "
      "corvel,\"Users,x\",nosuch\n"
      "Create User | marl | | | | | | | | corvel\n"
      "Create User | daemon | | | | | | | | users\n");
  const QString passwd = QString::fromUtf8(readFile(etc("passwd")));
  EXPECT_TRUE(
      passwd.contains(QRegularExpression("\nmarl:x:\\d+:\\d+:Marl Tutor,,,,Teaches  mostly:")))
      << passwd.toStdString();
  const QString group = QString::fromUtf8(readFile(etc("group")));
  EXPECT_TRUE(group.contains(QRegularExpression("\ncorvel:x:\\d+:marl\n"))) << group.toStdString();
  EXPECT_TRUE(group.contains("users:x:100:marl,daemon")) << group.toStdString();
  const QList<QByteArray> shadow = readFile(etc("shadow")).split('\n');
  QByteArray marl;
  for (const QByteArray& line : shadow)
    if (line.startsWith("marl:")) marl = line;
  const QList<QByteArray> parts = marl.split(':');
  ASSERT_GE(parts.size(), 6) << marl.toStdString();
  EXPECT_TRUE(parts[1].startsWith("$")) << "a hashed password\n" << logText().toStdString();
  EXPECT_EQ(parts[3], "99999");  // cannot change it
  EXPECT_EQ(parts[4], "");       // never expires
  EXPECT_FALSE(logText().contains("pw-is-secret"));
  EXPECT_TRUE(logText().contains("marl is there already"));
  // The machine's own accounts are never deleted by a script.
  const auto refused = run("Delete User | daemon\nDelete Group | users\n");
  EXPECT_TRUE(readFile(etc("passwd")).contains("daemon:"));
  EXPECT_TRUE(readFile(etc("group")).contains("users:"));

  run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n");
  EXPECT_FALSE(readFile(etc("passwd")).contains("marl"));
  EXPECT_FALSE(readFile(etc("group")).contains("corvel"));
  EXPECT_TRUE(readFile(etc("passwd")).contains("daemon:"));
}

TEST_F(Accounts, WithoutAnAdministratorOrSambaNothingChangesVisibly) {
  EXPECT_TRUE(run("Create User | marl | | | | | | | |\n", false)
                  ->var("LASTERROR")
                  .contains("administrator"));
  EXPECT_TRUE(
      run("Create Group | corvel | | far-away\n")->var("LASTERROR").contains("other computers"));
  const auto r = run("Create Share | C:\\Data\\| | Data | the data\n", false);
  EXPECT_FALSE(readFile(etc("passwd")).contains("marl"));
  if (!setup::SharesAvailable()) {
    EXPECT_TRUE(r->var("LASTERROR").contains("Samba is not installed"))
        << r->var("LASTERROR").toStdString();
  }
}

TEST_F(Accounts, SharesAreSambasUserSharesTakenBackByTheRemoval) {
  writeFile(root_ + "/tools/net",
            "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + (root_ + "/net.log").toUtf8() + "'\necho >> '" +
                (root_ + "/net.log").toUtf8() + "'\n[ \"$2\" = info ] && exit 1\nexit 0\n");
  QFile::setPermissions(root_ + "/tools/net", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  run(QStringLiteral("Create Share | %1\\| | Marks | The class's marks\n").arg(win("Data")));
  run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n");
  EXPECT_EQ(QString::fromUtf8(readFile(root_ + "/net.log")).split('\n', Qt::SkipEmptyParts),
            (QStringList{
                "usershare|info|Marks|",
                "usershare|add|Marks|" + root_ + "/Data|The class's marks|Everyone:F|guest_ok=n|",
                "usershare|delete|Marks|"}));
}

class Access : public Accounts {};

TEST_F(Access, GrantsResetsAndOpensAFoldersList) {
  const QString folder = root_ + "/Suite";
  writeFile(folder + "/notes.txt", "notes");
  QString why;
  if (!setup::ResetAccess(folder + "/notes.txt", true, why) && why.contains("not supported"))
    GTEST_SKIP() << "this file system keeps no access lists: " << why.toStdString();
  qunsetenv("MARLOWICK_SETUP_ACCOUNTS_ROOT");  // "nobody" is the machine's account
  const auto nobody = setup::AccountNumber("nobody", true);
  if (!nobody) GTEST_SKIP() << "this machine has no account nobody";
  const QString me = QString::number(::geteuid());
  struct Case {
    const char* fields;  // fields 2 to 16 after the object, a line each
    QString folderList;
    QString fileList;
  };
  const Case cases[] = {
      // Everyone reads; the named account reads, then gets full access.
      {"TRUE | | | | | TRUE | | TRUE | | | TRUE | | | |\n"
       "| | | TRUE | nobody | TRUE | TRUE | TRUE | | | TRUE | | | |",
       "user::rwx,user:" + QString::number(*nobody) + ":rwx,group::r-x,mask::rwx,other::r-x",
       "user::rw-,user:" + QString::number(*nobody) + ":rw-,group::r--,mask::rw-,other::r--"},
      // Reset wins over unrestrict: nobody is granted anything.
      {"| | | | | | | FALSE | TRUE | TRUE | TRUE | | | |", "user::---,group::---,other::---", ""},
      {"| | | | | | | FALSE | | TRUE | TRUE | | | |", "user::rwx,group::rwx,other::rwx", ""},
  };
  for (const Case& c : cases) {
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup);
    QFile::setPermissions(folder + "/notes.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup);
    QString lines;
    for (const QString& fields : QString(c.fields).split('\n'))
      lines += QStringLiteral("Set Access Control | %1 | %2\n").arg(win("Suite"), fields);
    run(lines);
    EXPECT_EQ(setup::AccessText(folder), c.folderList) << c.fields;
    if (!c.fileList.isEmpty()) {
      EXPECT_EQ(setup::AccessText(folder + "/notes.txt"), c.fileList) << c.fields;
      EXPECT_EQ(setup::AccessText(folder, true), c.folderList) << "what is made in it inherits";
    }
  }
  // The setup's own account; a registry key and an unknown account change nothing.
  run(QStringLiteral("Set Access Control | %1 | | TRUE | | | | | TRUE | TRUE | | | TRUE | | | |\n")
          .arg(win("Suite/notes.txt")));
  EXPECT_TRUE(setup::AccessText(folder + "/notes.txt").startsWith("user::rw-")) << me.toStdString();
  const auto key = run(
      "Set Access Control | HKLM\\Software | TRUE | | | | | TRUE | | TRUE | | | | | TRUE | |\n");
  EXPECT_TRUE(key->var("LASTERROR").contains("registry keys have no access lists"))
      << key->var("LASTERROR").toStdString();
  const auto unknown =
      run(QStringLiteral("Set Access Control | %1 | | | | TRUE | no-such-one | TRUE | | TRUE | | | "
                         "TRUE | | | |\nSet Variable | AFTER | ran\n")
              .arg(win("Suite")));
  EXPECT_EQ(unknown->var("AFTER"), "ran");
  EXPECT_TRUE(logText().contains("no account or group no-such-one"));
}

}  // namespace accounts_access_test
