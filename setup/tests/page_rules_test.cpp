// The page rules: how a rule line is read, and how the rules of a page set
// its controls' properties from other properties.
#include "setup/core/page_rules.h"

#include <gtest/gtest.h>

#include <QMap>

namespace page_rules_test {

TEST(PageRules, NamesWhatKeepsALineFromBeingARule) {
  const struct {
    const char* line;
    const char* fault;  // a part of what is said; "" for a rule
  } rows[] = {
      {"IF (AGREE.Checked = True)  THEN  Next.Enabled := True;", ""},
      {"IF (AGREE.Checked <> True)  THEN  Next.Enabled := False; note", ""},
      {"   ", ""},
      {"IF (AGREE.Checked = True) THEN Next.Enabled := True;", "THEN"},
      {"IF (AGREE.Checked is True)  THEN  Next.Enabled := True;", "compares nothing"},
      {"IF (AGREE = True)  THEN  Next.Enabled := True;", "condition names no"},
      {"IF (AGREE.Checked = True)  THEN  Next.Enabled = True;", ":="},
      {"IF (AGREE.Checked = True)  THEN  Next := True;", "action names no"},
      {"IF (AGREE.Checked = True)  THEN  Next.Enabled := True", "\";\""},
  };
  for (const auto& row : rows) {
    const QString fault = setup::RuleFault(QString::fromUtf8(row.line));
    if (*row.fault == 0)
      EXPECT_TRUE(fault.isEmpty()) << row.line << ": " << fault.toStdString();
    else
      EXPECT_TRUE(fault.contains(QString::fromUtf8(row.fault)))
          << row.line << ": " << fault.toStdString();
  }
}

TEST(PageRules, ReadsTheLinesOfARule) {
  const struct {
    const char* line;
    setup::PageRule rule;
  } rows[] = {
      {"IF (AGREE.Checked = True)  THEN  Next.Enabled := True;",
       {false, "AGREE", "Checked", "True", "Next", "Enabled", "True"}},
      {"IF (AGREE.Checked <> True)  THEN  Next.Enabled := False; note",
       {true, "AGREE", "Checked", "True", "Next", "Enabled", "False"}},
      // Names and values keep their blanks; only the separators' are taken off.
      {"....A B.Text =  x )  THEN  C.Caption := y ;",
       {false, "A B", "Text", " x ", "C", "Caption", "y "}},
      // " <> " in the target value makes an inequality rule all the same.
      {"IF (A.Text = 1)  THEN  B.Caption := a <> b;",
       {true, "A", "Text = 1)  THEN  B.Caption := a", "", "", "", ""}},
      // Missing separators leave their parts empty and take as many characters off.
      {"IF  (nothing here", {false, "", "", "", "", "", ""}},
      {"IF (E1.Text = )  THEN  E2.Text := E1.Text;",
       {false, "E1", "Text", "", "E2", "Text", "E1.Text"}},
  };
  for (const auto& row : rows) {
    const setup::PageRule r = setup::ParseRule(QString::fromUtf8(row.line));
    EXPECT_EQ(r.negated, row.rule.negated) << row.line;
    EXPECT_EQ(r.conditionControl, row.rule.conditionControl) << row.line;
    EXPECT_EQ(r.conditionProperty, row.rule.conditionProperty) << row.line;
    EXPECT_EQ(r.conditionValue, row.rule.conditionValue) << row.line;
    EXPECT_EQ(r.targetControl, row.rule.targetControl) << row.line;
    EXPECT_EQ(r.targetProperty, row.rule.targetProperty) << row.line;
    EXPECT_EQ(r.targetValue, row.rule.targetValue) << row.line;
  }
}

TEST(PageRules, TheRulesFileKeepsItsLines) {
  EXPECT_EQ(setup::RulesFromText("\xEF\xBB\xBF"
                                 "a, b\r\nc\rd\n e \n"),
            (QStringList{"a, b", "c", "d", " e "}));
  EXPECT_TRUE(setup::RulesFromText("").isEmpty());
  EXPECT_FALSE(setup::ReadRulesFile("/nonexistent/page.dfm.kelf"));
}

// A page of named controls with text properties (names ignoring case).
struct FakePage {
  QMap<QString, QString> props;  // "control.property" upper-cased
  int writes = 0;
  setup::PageProperties access() {
    return {
        [this](const QString& c, const QString& p) { return props.value((c + '.' + p).toUpper()); },
        [this](const QString& c, const QString& p, const QString& v) {
          const QString key = (c + '.' + p).toUpper();
          if (!props.contains(key)) return;  // unknown: not written
          props[key] = v;
          ++writes;
        }};
  }
};

TEST(PageRules, RulesSetPropertiesTopToBottom) {
  const QStringList rules = {
      "IF (AGREE.Checked = True)  THEN  Next.Enabled := True;",
      "IF (AGREE.Checked <> True)  THEN  Next.Enabled := False;",
      // A reference copies another property's current text.
      "IF (Next.Enabled = True)  THEN  Label1.Caption := Edit1.Text;",
      // Compared exactly: another letter case does not match.
      "IF (Edit1.Text = FOLDER)  THEN  Label2.Caption := matched;",
      // A control the page lacks reads as empty: an equality with an empty value holds.
      "IF (Ghost.Text = )  THEN  Label3.Caption := ghost;",
      "IF (Ghost.Text <> x)  THEN  Label4.Caption := ghost too;",
      // 1.5 is a reference (control 1, property 5): it matches an empty property.
      "IF (Empty.Text = 1.5)  THEN  Label5.Caption := empty;",
      "IF (Label5.Caption = empty)  THEN  Nobody.Caption := lost;",
  };
  FakePage page;
  for (const char* key : {"AGREE.CHECKED", "NEXT.ENABLED", "LABEL1.CAPTION", "LABEL2.CAPTION",
                          "LABEL3.CAPTION", "LABEL4.CAPTION", "LABEL5.CAPTION", "EMPTY.TEXT"})
    page.props[key] = "";
  page.props["EDIT1.TEXT"] = "Folder";
  page.props["AGREE.CHECKED"] = "False";
  page.props["NEXT.ENABLED"] = "True";
  setup::ReflectRules(rules, page.access());
  EXPECT_EQ(page.props["NEXT.ENABLED"], "False");
  EXPECT_EQ(page.props["LABEL1.CAPTION"], "");
  EXPECT_EQ(page.props["LABEL2.CAPTION"], "");
  EXPECT_EQ(page.props["LABEL3.CAPTION"], "ghost");
  EXPECT_EQ(page.props["LABEL4.CAPTION"], "ghost too");
  EXPECT_EQ(page.props["LABEL5.CAPTION"], "empty");
  EXPECT_FALSE(page.props.contains("NOBODY.CAPTION"));

  page.props["AGREE.CHECKED"] = "True";
  setup::ReflectRules(rules, page.access());
  EXPECT_EQ(page.props["NEXT.ENABLED"], "True");
  EXPECT_EQ(page.props["LABEL1.CAPTION"], "Folder");  // the rule above wrote what this one sees
}

TEST(PageRules, TheEnginesMarkerKeepsAReferenceAsItStands) {
  FakePage page;
  page.props["A.TEXT"] = "$ZORB$";
  EXPECT_EQ(setup::SmartResolveValue("A.Text", page.access()), "A.Text");
  EXPECT_EQ(setup::SmartResolveValue("plain", page.access()), "plain");
  EXPECT_EQ(setup::SmartResolveValue("B.Text", page.access()), "");
}

}  // namespace page_rules_test
