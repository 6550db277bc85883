#include "setup/script/compile_script.h"

#include <QSet>
#include <array>
#include <optional>
#include <vector>

#include "setup/core/truth.h"
#include "setup/script/expression.h"

namespace setup::script {
namespace {

const QString kWriter = QStringLiteral("Compilation");

struct Fault {
  qint64 line;
  QString message;
};

void defineCompileTimeVariables(VariableAccess& vars) {
  const std::pair<const char*, const char*> valued[] = {
      {"CHARSET_OVERRIDE", ""},
      {"ZORB_TIMEOUT", "FALSE"},
      {"GPOPATH", "FALSE"},
      {"SETUPPATH", "FALSE"},
      {"NATIVE_ENGINE", "FALSE"},
      {"NATIVE_OLDLOG", ""},
      {"NATIVE_LOGGING", ""},
      {"NATIVE_ROLLBACK", "TRUE"},
      {"NATIVE_ERROR", "PROMPT"},
      {"NATIVE_OVERWRITE", "PROMPT"},
      {"NATIVE_OVERWRITE_OLDER", "FALSE"},
      {"NATIVE_OVERRIDE_PERMISSIONS", "FALSE"},
      {"NATIVE_OVERRIDE_NON_RESTORABLE_PERMISSIONS", "FALSE"},
      {"NATIVE_PROGRESS", "0"},
      {"DELAYUNTIL_APPLYCHANGES", "FALSE"}};
  for (const auto& [name, value] : valued)
    vars.DefineVariable(QLatin1String(name), QLatin1String(value), kWriter);
  const char* empty[] = {"ZORB_COMPRESSCACHE",
                         "ZORB_DISABLEROLLBACK",
                         "ZORB_DISABLEVISTARESTARTMANAGER",
                         "IISHOST",
                         "OVERRIDECACHE",
                         "ZORBLOGO",
                         "TIME",
                         "DATE",
                         "NEWINSTANCE",
                         "SELECTED",
                         "WINDOWHANDLE",
                         "EXEDIR",
                         "EXEFILE",
                         "UNINSTALLLINK",
                         "ENGINECACHE",
                         "COPYWEBLOCK",
                         "ABORT",
                         "SILENT",
                         "LOGGED",
                         "CMDLINE",
                         "REBOOTNOW",
                         "SFXPATH",
                         "SFXFILE",
                         "LASTERROR",
                         "PROGRESSMODE",
                         "CUSTOM_TASKBAR_PROGRESS_ENABLED",
                         "CUSTOM_TASKBAR_PROGRESS_PERCENT",
                         "CUSTOM_TASKBAR_PROGRESS_MAX",
                         "PROGRESSTEXT",
                         "PROGRESS",
                         "USERNAME",
                         "USERCOMPANY",
                         "REBOOTCOMPUTER",
                         "RUNAPP",
                         "WIZARD",
                         "VERSION",
                         "TARGETDIR",
                         "STARTMENU",
                         "ADVERTISE",
                         "ALLUSERS",
                         "COMPLETE",
                         "MINIMUM",
                         "PERSONALIZED",
                         "GLASS",
                         "MODIFY",
                         "REPAIR",
                         "REMOVE",
                         "DATADIR",
                         "PRODUCTCODE",
                         "REVISIONCODE",
                         "ROOTDIR",
                         "MAINTENANCE",
                         "NEWLINE",
                         "NEEDSUPGRADE",
                         "RECOMMENDEDUPGRADE",
                         "TITLE",
                         "COMPANY",
                         "TEMPDIR",
                         "SUPPORTDIR",
                         "MSIFILE",
                         "LANGUAGE",
                         "ABORTONERROR",
                         "ABORTEDONERROR",
                         "SAVEDATA"};
  for (const char* name : empty) vars.DefineVariable(QLatin1String(name), {}, kWriter);
}

// The If, While, Repeat and For Each depths at the opening of a block.
using Depths = std::array<int, 4>;
enum Kind { kIf = 0, kWhile = 1, kRepeat = 2, kForEach = 3 };

class StructureCheck {
 public:
  StructureCheck(const ScriptLines& lines) : lines_(lines) {}

  std::optional<Fault> run() {
    for (int i = 0; i < lines_.count(); ++i) {
      if (lines_.commented(i)) continue;
      if (auto fault = line(i)) return fault;
    }
    if (auto f = counts(ifOpened_, ends_, "END")) return f;
    if (auto f = counts(opened_[kWhile], closed_[kWhile], "WEND")) return f;
    if (auto f = counts(opened_[kRepeat], closed_[kRepeat], "UNTIL")) return f;
    if (auto f = counts(opened_[kForEach], closed_[kForEach], "NEXT")) return f;
    return std::nullopt;
  }

 private:
  static std::optional<Fault> counts(int opened, int closed, const char* word) {
    if (opened > closed)
      return Fault{kCountMismatch,
                   QStringLiteral("Insufficient %1 statements").arg(QLatin1String(word))};
    if (opened < closed)
      return Fault{kCountMismatch,
                   QStringLiteral("Too many %1 statements").arg(QLatin1String(word))};
    return std::nullopt;
  }

  void open(Kind kind) {
    ++depth_;
    ++kindDepth_[kind];
    stacks_[kind].push_back(kindDepth_);
  }

  // Closes a block of a kind: the other kinds' depths must be as at its opening.
  std::optional<Fault> close(Kind kind, int line, const QString& mismatch, const QString& empty) {
    --depth_;
    --kindDepth_[kind];
    auto& stack = stacks_[kind];
    if (stack.empty()) return Fault{line, empty};
    Depths opened = stack.back();
    stack.pop_back();
    opened[kind] = kindDepth_[kind];
    if (opened != kindDepth_) return Fault{line, mismatch};
    return std::nullopt;
  }

  std::optional<Fault> line(int i) {
    const QString& c = lines_.command(i);
    if (c == u"If") {
      ++ifOpened_;
      lastIsWizard_.push_back(false);
      open(kIf);
    } else if (c == u"Wizard Loop") {
      ++ifOpened_;
      ++depth_;
      lastIsWizard_.push_back(true);
    } else if (c == u"End") {
      ++ends_;
      const bool wizard = !lastIsWizard_.empty() && lastIsWizard_.back();
      if (!lastIsWizard_.empty()) lastIsWizard_.pop_back();
      if (wizard) {
        --depth_;
        return std::nullopt;
      }
      return close(kIf, i, QStringLiteral("IF conditional closed outside of LOOP scope"),
                   QStringLiteral("IF conditional closed outside of IF conditional scope"));
    } else if (c == u"Break" || c == u"Continue") {
      if (opened_[kWhile] == closed_[kWhile] && opened_[kRepeat] == closed_[kRepeat] &&
          opened_[kForEach] == closed_[kForEach])
        return Fault{i, c + QStringLiteral(" not allowed outside of LOOP scope")};
    } else if (c == u"While") {
      ++opened_[kWhile];
      open(kWhile);
    } else if (c == u"Wend") {
      ++closed_[kWhile];
      return close(kWhile, i,
                   QStringLiteral(
                       "WHILE loop closed outside of CONDITIONAL or REPEAT or FOR EACH loop scope"),
                   QStringLiteral("WHILE loop closed outside of WHILE loop scope"));
    } else if (c == u"Repeat") {
      ++opened_[kRepeat];
      open(kRepeat);
    } else if (c == u"Until") {
      ++closed_[kRepeat];
      return close(kRepeat, i,
                   QStringLiteral(
                       "REPEAT loop closed outside of CONDITIONAL or WHILE or FOR EACH loop scope"),
                   QStringLiteral("REPEAT loop closed outside of REPEAT loop scope"));
    } else if (c == u"For Each") {
      const QString var = lines_.field(i, 1).toUpper();
      if (forEachVars_.contains(var))
        return Fault{i, QStringLiteral("FOR EACH variable re-used inside nested FOR EACH loop")};
      forEachVars_ << var;
      ++opened_[kForEach];
      open(kForEach);
    } else if (c == u"Next") {
      ++closed_[kForEach];
      if (!forEachVars_.isEmpty()) forEachVars_.removeLast();
      return close(kForEach, i,
                   QStringLiteral(
                       "FOR EACH loop closed outside of CONDITIONAL or REPEAT or WHILE loop scope"),
                   QStringLiteral("FOR EACH loop closed outside of FOR EACH loop scope"));
    } else if (c == u"Label") {
      if (depth_ > 0)
        return Fault{i,
                     QStringLiteral("LABEL statements cannot be nested inside loops/conditionals")};
    }
    return std::nullopt;
  }

  const ScriptLines& lines_;
  int depth_ = 0;
  int ifOpened_ = 0;
  int ends_ = 0;
  std::array<int, 4> opened_{};
  std::array<int, 4> closed_{};
  Depths kindDepth_{};
  std::array<std::vector<Depths>, 4> stacks_;
  std::vector<bool> lastIsWizard_;
  QStringList forEachVars_;
};

// The field checks and result-variable definitions of one line.
class FieldCheck {
 public:
  FieldCheck(const ScriptLines& lines, VariableAccess& vars, QStringList& state,
             const QSet<QString>& labels)
      : lines_(lines), vars_(vars), state_(state), labels_(labels) {}

  std::optional<Fault> line(int i);

 private:
  QString f(int n) const { return lines_.field(line_, n); }
  void defines(const QString& name) {
    if (!name.isEmpty()) vars_.DefineVariable(name.toUpper(), {}, kWriter);
  }
  std::optional<Fault> required(int n) {
    if (f(n).isEmpty()) return Fault{line_, QStringLiteral("Variable required")};
    defines(f(n));
    return std::nullopt;
  }
  // A name or a "$NAME$" reference.
  std::optional<Fault> mustBeDefined(const QString& name) {
    if (!referenceDefined(name))
      return Fault{line_, QStringLiteral("Variable not defined: ") + name};
    return std::nullopt;
  }
  bool referenceDefined(const QString& text) const {
    return vars_.IsVariableDefined(ResultVariableName(text));
  }
  void changesSystem() { state_[line_] = QStringLiteral("FALSE"); }

  const ScriptLines& lines_;
  VariableAccess& vars_;
  QStringList& state_;
  const QSet<QString>& labels_;
  int line_ = 0;
  QStringList forEachVars_;
};

std::optional<Fault> FieldCheck::line(int i) {
  line_ = i;
  const QString& c = lines_.command(i);
  static const QSet<QString> kChangesSystem = {
      "Copy/Move Local Files", "Create Folder",       "Create Shortcut", "Advertised Shortcut",
      "Edit INI File",         "Install Assembly",    "Set Environment", "Install Service",
      "Install ODBC Driver",   "Create ODBC DSN",     "Control Service", "Write Registry",
      "Create File Type",      "Advertised File Type"};
  static const QSet<QString> kMustBeDefined = {"Convert Path", "Convert Case", "Extract Path",
                                               "Replace String"};
  static const QSet<QString> kField1Required = {
      "Get Folder Location",   "Get INI File Settings", "Get XML File Settings",
      "Check File Version",    "Get System Settings",   "Get OS or SP Level",
      "Find All Registry",     "Find All Computers",    "Does File/Folder Exist",
      "Localization Variable", "Get Temporary File",    "Get IIS Property",
      "Get IIS Site List",     "Check Disk Space",      "IIS Anonymous User"};
  static const QSet<QString> kField2Required = {
      "Is MSI Setup Installed", "Get File Version", "Get Environment",     "Get IIS Site Index",
      "Check Process",          "Check Computer",   "Get Component Space", "Get Component State"};
  static const QHash<QString, int> kOptionalResult = {
      {"Extract 7Zip Archive", 3}, {"Test 7Zip Archive", 3},
      {"List 7Zip Archive", 3},    {"Compress 7Zip Archive", 10},
      {"Delete 7Zip Archive", 4},  {"Run Light Mode Setup", 2},
      {"Remote Run Program", 6},   {"Run Program", 4},
      {"Run Program As", 8},       {"MessageBox", 5},
      {"Terminate Process", 2},    {"Apply Changes", 2},
      {"Register Library", 3},     {"Apply Patch", 1}};

  if (kChangesSystem.contains(c)) {
    changesSystem();
  } else if (kMustBeDefined.contains(c)) {
    return mustBeDefined(f(1));
  } else if (kField1Required.contains(c)) {
    return required(1);
  } else if (kField2Required.contains(c)) {
    return required(2);
  } else if (const auto found = kOptionalResult.constFind(c); found != kOptionalResult.constEnd()) {
    defines(f(*found));
  } else if (c == u"Web Package Block") {
    const QString name = f(1);
    if (!name.isEmpty() && f(2).isEmpty())
      return Fault{i, QStringLiteral("Web Package Block must have at least one download URL")};
    static const QString kIllegal = QStringLiteral("\\/:*?\"<>|");
    for (QChar ch : name)
      if (kIllegal.contains(ch))
        return Fault{i, QStringLiteral("Web Package Block name must be a legal file name")};
  } else if (c == u"Mathematics") {
    defines(f(4));
    if (f(4).isEmpty() && f(3) != u"13" && f(3) != u"14")
      return Fault{i, QStringLiteral("Variable required")};
  } else if (c == u"Evaluate XPath Query" || c == u"Check Service") {
    return required(3);
  } else if (c == u"Read from Text File") {
    if (auto fault = required(2)) return fault;
    defines(f(3));
  } else if (c == u"Parse String") {
    if (f(3).isEmpty() && f(4).isEmpty()) return Fault{i, QStringLiteral("Variable required")};
    defines(f(3));
    defines(f(4));
  } else if (c == u"Delete Files") {
    if (!TextToBool(f(3)) && !TextToBool(f(4)))
      return Fault{i, QStringLiteral("At least one delete mode must be selected")};
    changesSystem();
  } else if (c == u"Install Files") {
    if (f(3).isEmpty())
      return Fault{
          i, QStringLiteral(
                 "A target folder must be specified for files that are being installed.\r"
                 "The value $TARGETDIR$ represents the destination folder chosen by the user.")};
    changesSystem();
  } else if (c == u"Evaluate Expression") {
    if (auto fault = required(2)) return fault;
    if (!IsExpressionValid(f(1)))
      return Fault{i, QStringLiteral("Syntax error in expression. Please review the help topic "
                                     "\"Evaluate Expression\" for the correct syntax.")};
  } else if (c == u"Read Registry" || c == u"Check Registry") {
    const QString name = f(1).section(u'|', 0, 0);
    if (name.isEmpty()) return Fault{i, QStringLiteral("Variable required")};
    defines(name);
  } else if (c == u"Set Variable") {
    const QString name = f(1).section(QStringLiteral("$ZORB$ZORB$"), 0, 0);
    if (name.isEmpty()) return Fault{i, QStringLiteral("Variable required")};
    defines(ResultVariableName(name));
  } else if (c == u"System Restore") {
    if (TextToBool(f(1))) return required(3);
  } else if (c == u"Display Dialog") {
    if (f(1).isEmpty()) return Fault{i, QStringLiteral("Dialog name not specified")};
    defines(f(2));
    if (!f(4).isEmpty() && !referenceDefined(f(4)))
      return Fault{i, QStringLiteral("Variable not defined: ") + f(4)};
  } else if (c == u"GoTo Label") {
    if (!labels_.contains(f(1).toUpper()))
      return Fault{i, QStringLiteral("LABEL undefined: ") + f(1)};
  } else if (c == u"For Each") {
    const QString name = ResultVariableName(f(1));
    if (name.isEmpty()) return Fault{i, QStringLiteral("Variable required")};
    if (vars_.IsVariableDefined(name))
      return Fault{i, QStringLiteral("FOR EACH variable previously defined outside FOR EACH loop")};
    defines(name);
    forEachVars_ << name.toUpper();
  } else if (c == u"Next") {
    if (!forEachVars_.isEmpty()) vars_.RemoveVariable(forEachVars_.takeLast());
  } else if (c == u"If" || c == u"Else If" || c == u"While" || c == u"Until") {
    if (f(1).isEmpty()) return Fault{i, QStringLiteral("Variable required")};
    if (f(2) != u"5") {
      const QString compare = f(3);
      if (!StripVariableDelimiters(compare).isEmpty() && !referenceDefined(compare))
        return Fault{i, QStringLiteral("Variable not defined: ") + compare};
      if (!referenceDefined(f(1))) return Fault{i, QStringLiteral("Variable not defined: ") + f(1)};
    }
  }
  return std::nullopt;
}

std::optional<Fault> wizardContents(const ScriptLines& lines) {
  bool inside = false;
  for (int i = 0; i < lines.count(); ++i) {
    if (lines.commented(i)) continue;
    const QString& c = lines.command(i);
    if (c == u"Wizard Loop") {
      inside = true;
    } else if (inside && c == u"End") {
      inside = false;
    } else if (inside && c != u"Display Dialog" && c != u"Comment" && c != u"Ignore") {
      return Fault{
          i, QStringLiteral("Statements other than DISPLAY DIALOG not allowed inside WIZARD LOOP")};
    }
  }
  return std::nullopt;
}

}  // namespace

CompileResult CompileScript(const ScriptLines& lines, VariableAccess& vars,
                            QStringList& perLineState) {
  perLineState.clear();
  vars.ClearAllVariables();
  defineCompileTimeVariables(vars);
  CompileResult result;
  auto fail = [&](const Fault& fault) {
    result.line = fault.line;
    result.message = fault.message;
    return result;
  };

  if (auto fault = StructureCheck(lines).run()) return fail(*fault);

  QSet<QString> labels;
  for (int i = 0; i < lines.count(); ++i) {
    if (lines.commented(i) || lines.command(i) != u"Label") continue;
    const QString name = lines.field(i, 1);
    if (labels.contains(name.toUpper()))
      return fail({i, QStringLiteral("LABEL re-defined: ") + name});
    labels.insert(name.toUpper());
  }

  for (int i = 0; i < lines.count(); ++i) {
    if (lines.commented(i) || lines.command(i) != u"Set Variable") continue;
    const QString field = lines.field(i, 1);
    const qsizetype mark = field.indexOf(QLatin1String("$ZORB$ZORB$"));
    if (mark >= 0 && field.mid(mark + 11) == u"TRUE") {
      const QString name = field.left(mark).toUpper();
      if (!vars.IsVariableDefined(name)) vars.DefineVariable(name, {}, kWriter);
    }
  }

  for (int i = 0; i < lines.count(); ++i) perLineState << QStringLiteral("SKIP");
  FieldCheck check(lines, vars, perLineState, labels);
  for (int i = 0; i < lines.count(); ++i) {
    if (lines.commented(i)) continue;
    if (auto fault = check.line(i)) return fail(*fault);
  }

  if (auto fault = wizardContents(lines)) return fail(*fault);
  return result;
}

}  // namespace setup::script
