// Plug-in lines: handed to the library with every variable, the wide routine
// or the 8-bit one, what comes back taken over, missing and untrustworthy
// libraries skipped, an empty answer, a cancel, and a plug-in that comes in
// a web package block.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/actions/seven_zip.h"
#include "setup/tests/script_kit.h"

namespace plugin_commands_test {

using namespace setup;

class Plugins : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir().mkpath(dir_.filePath("support"));
    QDir().mkpath(dir_.filePath("temp"));
    for (const char* name : {"libwidestep.so", "libansistep.so"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_PLUGIN_FOLDER "/") + name,
                              dir_.filePath("support/") + name));
  }

  void run(const QString& source, bool silent = false) {
    state_ = std::make_unique<SetupState>();
    state_->payload = setuppayload::compileSource(
        "@plugin Count Step\n@plugin Spell Step\n" + source, "plugins.kss");
    state_->commandLine =
        parseCommandLine(silent ? QStringList{"setup", "/s"} : QStringList{"setup"});
    state_->silent = silent;
    state_->exeFolder = windowsForm(dir_.filePath("media") + '/');
    state_->supportFolder = windowsForm(dir_.filePath("support") + '/');
    state_->tempRoot = windowsForm(dir_.filePath("temp") + '/');
    const script::ScriptLines lines(state_->payload);
    script::Interpreter interpreter(*state_, lines);
    interpreter.host.showError = [this](const QString& text, const QString&) { errors_ << text; };
    interpreter.host.pumpEvents = pump_;
    end_ = interpreter.run();
  }
  QString var(const QString& name) const { return state_->variables.GetItem(name); }

  QTemporaryDir dir_;
  std::unique_ptr<SetupState> state_;
  std::function<void()> pump_;
  script::ScriptEnd end_ = script::ScriptEnd::Finished;
  QStringList errors_;
};

TEST_F(Plugins, TheWideOrTheEightBitRoutineChangesWhatItReturns) {
  run(R"(Set Variable | COUNTER | 1
Set Variable | WORDS | two words, "quoted"
Count Step | count | design\WideStep.dll
Spell Step | | design\ANSISTEP.DLL)");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join('\n').toStdString();
  EXPECT_EQ(var("COUNTER"), "2");
  EXPECT_EQ(var("WORDS"), "two words, \"quoted\"");  // the round trip keeps the value
  EXPECT_EQ(var("ANSI"), "yes");
  EXPECT_EQ(var("ZORB_thProgressText"), "half way");
}

TEST_F(Plugins, MissingLibrariesAreSkippedWithAMessageUnlessSilent) {
  const QString source = R"(Set Variable | COUNTER | 1
Count Step | count | design\Missing.dll
Set Variable | AFTER | reached)";
  run(source);
  ASSERT_EQ(errors_.size(), 1);
  EXPECT_TRUE(errors_[0].startsWith("Unable to load plug-in library."));
  EXPECT_EQ(var("AFTER"), "reached");
  errors_.clear();
  run(source, true);
  EXPECT_TRUE(errors_.isEmpty());
  EXPECT_EQ(var("AFTER"), "reached");
}

// A library is loaded only when it and its folders belong to the setup's user
// (or root), are no links, and nobody else may change them.
TEST_F(Plugins, ALibraryOthersCouldChangeIsNotLoaded) {
  const QString library = dir_.filePath("support/libwidestep.so");
  const QString elsewhere = dir_.filePath("elsewhere.so");
  ASSERT_TRUE(QFile::copy(library, elsewhere));
  const QString source = R"(Set Variable | COUNTER | 1
Count Step | count | WideStep.dll)";
  run(source, true);
  ASSERT_EQ(var("COUNTER"), "2");
  const uid_t nobody = 65534;
  const struct {
    const char* what;
    std::function<void()> spoil, mend;
  } rows[] = {
      {"written by others",
       [&] {
         QFile::setPermissions(library, QFile::permissions(library) | QFileDevice::WriteOther);
       },
       [&] {
         QFile::setPermissions(library, QFile::permissions(library) & ~QFileDevice::WriteOther);
       }},
      {"another user's library", [&] { ASSERT_EQ(::chown(library.toUtf8(), nobody, nobody), 0); },
       [&] { ASSERT_EQ(::chown(library.toUtf8(), ::geteuid(), ::getegid()), 0); }},
      {"another user's folder",
       [&] { ASSERT_EQ(::chown(dir_.filePath("support").toUtf8(), nobody, nobody), 0); },
       [&] { ASSERT_EQ(::chown(dir_.filePath("support").toUtf8(), ::geteuid(), ::getegid()), 0); }},
      {"a link to a library",
       [&] {
         QFile::rename(library, library + ".kept");
         ASSERT_TRUE(QFile::link(elsewhere, library));
       },
       [&] {
         QFile::remove(library);
         QFile::rename(library + ".kept", library);
       }},
  };
  for (const auto& row : rows) {
    if (::geteuid() != 0 && std::string(row.what).find("another user") != std::string::npos)
      continue;  // only root can give a file away
    row.spoil();
    run(source, true);
    EXPECT_EQ(var("COUNTER"), "1") << row.what;
    row.mend();
    run(source, true);
    EXPECT_EQ(var("COUNTER"), "2") << row.what;
  }
}

TEST_F(Plugins, AnEmptyAnswerChangesNothingOrFailsTheSetup) {
  run(R"(Set Variable | ABORTONERROR | FALSE
Set Variable | COUNTER | 1
Count Step | nothing | WideStep.dll
Set Variable | AFTER | reached)");
  EXPECT_EQ(var("COUNTER"), "1");
  EXPECT_EQ(var("AFTER"), "reached");
  // An empty wide answer is taken for a missing wide routine: the 8-bit one is
  // missing too, so nothing changes.
  run(R"(Count Step | nothing | WideStep.dll
Set Variable | AFTER | reached)");
  EXPECT_EQ(var("AFTER"), "reached");
  run(R"(Spell Step | nothing | AnsiStep.dll
Set Variable | AFTER | reached)");
  EXPECT_EQ(end_, script::ScriptEnd::RuntimeError);
  ASSERT_FALSE(errors_.isEmpty());
  EXPECT_TRUE(errors_.last().endsWith("General setup failure"));
  EXPECT_TRUE(var("AFTER").isEmpty());
}

TEST_F(Plugins, ACancelStopsThePluginThroughItsProgress) {
  pump_ = [this] { state_->variables.SetItem("ZORB_IsCancelled", "TRUE"); };
  run(R"(Set Variable | ABORTONERROR | FALSE
Count Step | wait | WideStep.dll
Set Variable | AFTER | reached)");
  EXPECT_EQ(var("STOPPED"), "TRUE");
  EXPECT_EQ(var("ABORTEDONERROR"), "TRUE");
  EXPECT_EQ(errors_, QStringList{"Setup cancelled"});
  EXPECT_EQ(var("AFTER"), "reached");
}

TEST_F(Plugins, APluginFromAWebPackageBlock) {
  const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
  qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
  QDir().mkpath(dir_.filePath("make/steps"));
  QFile::copy(QStringLiteral(TEST_PLUGIN_FOLDER "/libwidestep.so"),
              dir_.filePath("make/steps/libwidestep.so"));
  QDir().mkpath(dir_.filePath("media"));
  QString error;
  ASSERT_TRUE(SevenZipCreate(dir_.filePath("media/steps.7zip"), dir_.filePath("make"), "", 0, 1,
                             error, {}, {dir_.filePath("make/steps")}))
      << error.toStdString();
  QFile::remove(dir_.filePath("support/libwidestep.so"));
  run(R"(@cachemode 2
Set Variable | COUNTER | 1
Web Package Block | steps | https://127.0.0.1:9/steps.7zip |
@source steps\
Count Step | count | WideStep.dll)",
      true);
  qputenv("XDG_CACHE_HOME", oldCache);
  EXPECT_EQ(end_, script::ScriptEnd::Finished) << errors_.join('\n').toStdString();
  EXPECT_EQ(var("COUNTER"), "2");
  EXPECT_TRUE(var("DATADIR").endsWith("\\"));
}

}  // namespace plugin_commands_test
