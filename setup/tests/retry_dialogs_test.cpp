// The dialogs of a failed web package block, offscreen, answered by the
// in-process answer script: the proxy fields come back with Yes, the choice
// of the extraction dialog and the folder of the setup sources with OK, and
// No or Cancel give up.
#include "setup/ui/retry_dialogs.h"

#include <gtest/gtest.h>

#include "platform/gui/answers.h"

namespace retry_dialogs_test {

class RetryDialogs : public ::testing::Test {
 protected:
  void TearDown() override { platform::gui::resetScript(); }
  setup::MessageTable texts;
};

TEST_F(RetryDialogs, DownloadTakesTheProxyFieldsBackOnYes) {
  setup::ProxySettings proxy{"old.proxy", "8080", "", ""};
  platform::gui::pushAnswers(
      {"field:Server=proxy.lab", "field:User=ann", "field:Password=pw", "Yes"});
  ASSERT_TRUE(setup::ui::AskRetryDownload(texts, proxy));
  EXPECT_EQ(proxy.server, "proxy.lab");
  EXPECT_EQ(proxy.port, "8080");
  EXPECT_EQ(proxy.user, "ann");
  EXPECT_EQ(proxy.password, "pw");
  platform::gui::pushAnswers({"field:Server=other", "No"});
  EXPECT_FALSE(setup::ui::AskRetryDownload(texts, proxy));
  EXPECT_EQ(proxy.server, "proxy.lab");  // No leaves them
}

TEST_F(RetryDialogs, ExtractionGivesTheChoiceOnOK) {
  const struct {
    std::vector<QString> answers;
    int choice;
  } rows[] = {
      {{"OK"}, 1},                     // a fresh download is the choice made
      {{"field:Extract=1", "OK"}, 2},  // unpack again
      {{"field:Extract=1", "Cancel"}, 0},
  };
  for (const auto& row : rows) {
    platform::gui::pushAnswers(row.answers);
    EXPECT_EQ(setup::ui::AskRetryExtraction(texts), row.choice) << row.answers.size();
    platform::gui::resetScript();
  }
}

TEST_F(RetryDialogs, SourceFolderIsTypedOrCancelled) {
  platform::gui::pushAnswers({"field:Folder=/media/setup", "OK"});
  EXPECT_EQ(setup::ui::AskSourceFolder("Please locate", "Corvel Setup"), "\\media\\setup");
  platform::gui::pushAnswers({"field:Folder=/media/setup", "Cancel"});
  EXPECT_EQ(setup::ui::AskSourceFolder("Please locate", "Corvel Setup"), "");
}

}  // namespace retry_dialogs_test
