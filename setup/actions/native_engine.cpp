/*
 * Carries out setup actions on files, the registry store, INI files and the environment file, and
 * takes recorded changes back. RunNativeAction builds one Runner for an action; its steps log,
 * report progress, write an undo record as a rule before the change, and repeat a failed step as
 * the user or NATIVE_ERROR decides. UndoNativeElements walks recorded elements from last to first
 * and picks an undo function by action name. The undo functions read record fields by position, so
 * the order in which a step fills its record must stay in line with them.
 */
#include "setup/actions/native_engine.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <optional>
#include <string>

#include "platform/base/inifile.h"
#include "platform/base/registry_store.h"
#include "setup/actions/desktop_entry.h"
#include "setup/actions/file_sync.h"
#include "setup/actions/installation.h"
#include "setup/actions/system_actions.h"
#include "setup/actions/web_block.h"
#include "setup/core/file_search.h"
#include "setup/core/language.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/setup_log.h"
#include "setup/core/truth.h"

namespace setup {
namespace {

using platform::registry::Hive;
using platform::registry::Value;
using platform::registry::ValueType;

// Indexed by the root number of a registry record, so the order matters: 1 is HKEY_CURRENT_USER
// and 2 is HKEY_LOCAL_MACHINE. Callers check for 0 to 4 before they index, and ask for a hive file
// just for 0 to 3.
const char* const kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
// Records hold this base plus the root number: root 2 is written as -2147483646, and the undo
// subtracts the base to get 2 again. The LL keeps the sum in 64 bits.
constexpr qint64 kRootBase = -2147483647LL - 1;  // the handle of HKEY_CLASSES_ROOT

// A record may be shorter than its action expects; a field past its end reads as empty text, so
// the actions need no length checks of their own.
QString field(const QStringList& record, int n) {
  return n < record.size() ? record[n] : QString();
}

// The English text message() falls back on when the host has none for a line number. A number not
// listed here gives an empty text.
QString defaultMessage(int line) {
  switch (line) {
    case 19:
      return QStringLiteral("General setup failure");
    case 44:
      return QStringLiteral("Error");
    case 117:
      return QStringLiteral("Would you like to try again?");
    case 119:
      return QStringLiteral("Old file date: ");
    case 120:
      return QStringLiteral("Old file version: ");
    case 121:
      return QStringLiteral("New file date: ");
    case 122:
      return QStringLiteral("New file version: ");
    case 123:
      return QStringLiteral("Overwrite");
    case 124:
      return QStringLiteral("Would you like to overwrite this file?");
    case 125:
      return QStringLiteral("<unknown date>");
    case 126:
      return QStringLiteral("<no version information>");
    default:
      return {};
  }
}

// Gives a folder path without a closing slash, so that callers can append "/" and a name. The loop
// stops at one character, which keeps the root "/" as it is.
QString nativeFolder(const QString& windowsFolder) {
  QString n = nativeFile(IncludeBackslash(windowsFolder));
  while (n.size() > 1 && n.endsWith(u'/')) n.chop(1);
  return n;
}

// True for a link that leads nowhere as well, which QFileInfo::exists reports as missing. Callers
// that must not treat such a link as a free name test both.
bool isLink(const QString& path) { return QFileInfo(path).isSymLink(); }

// One run of one action: its host, the log lines and the two decisions.
class Runner {
 public:
  // The host is held by reference and must outlive the Runner. Its call-backs may be unset; the
  // methods test for that before they call one.
  explicit Runner(NativeHost& host) : h_(host) {}

  void log(const QString& line) {
    if (h_.setupLog) h_.setupLog->append(line);
  }
  QString message(int line) const {
    const QString text = h_.message ? h_.message(line) : QString();
    return text.isEmpty() ? defaultMessage(line) : text;
  }
  QString var(const char* name) const {
    return h_.variable ? h_.variable(QLatin1String(name)) : QString();
  }
  void setVar(const char* name, const QString& value, const char* writer) {
    if (h_.setVariable) h_.setVariable(QLatin1String(name), value, QLatin1String(writer));
  }
  // While nested() has set paused_, the caption is still reported but the weight is 0, as the
  // outer action has its own. False means the host wants to stop; callers then return false
  // without setting cancelled_, which belongs to the error and overwrite questions.
  bool progress(qint64 add, const QString& caption) {
    return !h_.progress || h_.progress(paused_ ? 0 : add, caption);
  }
  // Without an installation log there is nothing to write and the step goes ahead. When the log
  // refuses the record, the steps that test the result leave their change undone, since no removal
  // could take it back.
  bool record(const QString& action, const QStringList& data) {
    if (!h_.log) return true;
    QString error;
    if (h_.log->record(action, data, h_.bitness, &error)) {
      recorded_ = true;
      return true;
    }
    log(QStringLiteral("        <NATIVE ERROR>"));
    log(QStringLiteral("          < %1 >").arg(error));
    log(QStringLiteral("        </NATIVE ERROR>"));
    return false;
  }
  // Removes the log's last record if recorded_ says that it was written here. The flag is cleared
  // afterwards, so a second call cannot remove the record of an earlier change.
  void takeBack() {
    if (h_.log && recorded_) h_.log->takeBackLast();
    recorded_ = false;
  }
  // The end of a step: its line in the setup log when it was done, else its
  // record taken back; true when the run goes on.
  bool finished(bool done, const QString& subject) {
    if (done) {
      log(QStringLiteral("        < %1 >").arg(subject));
      return true;
    }
    takeBack();
    // A failed step does not end the action by itself: unless the user cancelled, the result is
    // true and the action goes on without this change or its record.
    return !cancelled_;
  }

  // What follows a failed step: true to try again; cancelled_ is set for a cancel.
  bool retryAfter(const QString& text) {
    log(QStringLiteral("        <NATIVE ERROR>"));
    log(QStringLiteral("          < %1 >").arg(QString(text).replace(u'\r', u' ')));
    log(QStringLiteral("        </NATIVE ERROR>"));
    // The variable settles the matter before anyone is asked: RETRY repeats the step, IGNORE gives
    // it up and lets the action go on, ABORT cancels. With another value the user is asked, and a
    // silent run or one that cannot ask gives the step up.
    const QString mode = var("NATIVE_ERROR").toUpper();
    // step() starts the count at 0. Failures 1 to 99 lead to another try and the hundredth gives
    // false, so with RETRY a step is called at most 100 times.
    if (mode == u"RETRY") return ++retries_ < 100;  // a step that never succeeds ends
    if (mode == u"IGNORE") return false;
    if (mode == u"ABORT") {
      cancel();
      return false;
    }
    if (h_.silent || !h_.ask) return false;
    const NativeAnswer a = h_.ask(text + QStringLiteral("\r\r") + message(117), message(44), true);
    // An answer meant for all is kept in NATIVE_ERROR, where the lookup above finds it at the next
    // failure and no question is needed: YesToAll becomes RETRY, NoToAll becomes IGNORE.
    if (a == NativeAnswer::YesToAll || a == NativeAnswer::NoToAll)
      setVar("NATIVE_ERROR",
             a == NativeAnswer::YesToAll ? QStringLiteral("RETRY") : QStringLiteral("IGNORE"),
             "Native Error Processor");
    if (a == NativeAnswer::Cancel) cancel();
    return a == NativeAnswer::Yes || a == NativeAnswer::YesToAll;
  }
  void cancel() {
    cancelled_ = true;
    setVar("ZORB_IsCancelled", QStringLiteral("TRUE"), "Native Error Processor");
  }
  // Runs a step in the failure loop; false when it finally failed.
  bool step(const std::function<bool(QString&)>& call, const QString& subject) {
    retries_ = 0;
    for (;;) {
      // A fresh text for each try, so that the reason of an earlier failure is not shown with a
      // later one that gives none.
      QString why;
      if (call(why)) return true;
      // retryAfter must be called before cancelled_ is read, because it is the call that may set
      // it.
      if (!retryAfter((why.isEmpty() ? QStringLiteral("The step failed.") : why) +
                      QStringLiteral("\r\r") + subject) ||
          cancelled_)
        return false;
    }
  }

  // Whether an existing target is replaced; sets cancelled_ for a cancel.
  bool mayOverwrite(const QString& source, const QString& target) {
    if (!QFileInfo::exists(target)) return true;
    // The two settings work together. NEVER keeps the target. ALWAYS replaces it when older files
    // are allowed, else just when the source is newer: a source of 10:00 does not replace a target
    // of 12:00. In other modes a target that is as new or newer is kept without a question unless
    // older files are allowed, and the rest are asked about.
    const bool older = var("NATIVE_OVERWRITE_OLDER").compare(u"TRUE", Qt::CaseInsensitive) == 0;
    const QString mode = var("NATIVE_OVERWRITE").toUpper();
    if (mode == u"NEVER") return false;
    if (mode == u"ALWAYS" && older) return true;
    const QDateTime sourceDate = QFileInfo(source).lastModified();
    const QDateTime targetDate = QFileInfo(target).lastModified();
    // Equal dates do not count as newer, and neither does a date that cannot be read.
    const bool newer = sourceDate.isValid() && targetDate.isValid() && sourceDate > targetDate;
    if (mode == u"ALWAYS") return newer;
    if (!newer && !older) return false;
    // Asked; a silent run replaces it (the old file is kept and put back at removal).
    if (h_.silent || !h_.ask) return true;
    auto date = [this](const QDateTime& d) {
      return d.isValid() ? LocaleDateTimeText(d, QLocale::system()) : message(125);
    };
    const QString text = target + QStringLiteral("\r\r") + message(120) + message(126) + u'\r' +
                         message(119) + date(targetDate) + QStringLiteral("\r\r") + message(122) +
                         message(126) + u'\r' + message(121) + date(sourceDate) +
                         QStringLiteral("\r\r") + message(124);
    const NativeAnswer a = h_.ask(text, message(123), false);
    // YesToAll is stored as ALWAYS, and that mode still compares dates for the following files
    // unless NATIVE_OVERWRITE_OLDER is TRUE.
    if (a == NativeAnswer::YesToAll || a == NativeAnswer::NoToAll)
      setVar("NATIVE_OVERWRITE",
             a == NativeAnswer::YesToAll ? QStringLiteral("ALWAYS") : QStringLiteral("NEVER"),
             "Native Overwrite Processor");
    if (a == NativeAnswer::Cancel) cancel();
    return a == NativeAnswer::Yes || a == NativeAnswer::YesToAll;
  }

  bool cancelled() const { return cancelled_; }

  // The actions.
  bool createFolder(const QString& windowsFolder);
  // False ends the whole action. True with placed left false means that this one file was skipped
  // and the caller may go on to the next.
  bool placeFile(const QString& source, const QString& target, bool move, bool recordIt,
                 bool& placed);
  bool installFiles(const QStringList& r);
  bool copyMove(const QStringList& r);
  bool deleteFiles(const QStringList& r);
  bool editIni(const QStringList& r);
  bool setEnvironment(const QStringList& r);
  bool writeRegistry(const QStringList& r, bool nested);
  bool writeOwnFile(const QString& path, const QByteArray& bytes, bool executable);
  bool createShortcut(const QStringList& r);
  bool createFileType(const QStringList& r);
  bool installSystemFiles(const QString& kind, const QStringList& r);
  SystemSteps systemSteps();
  bool nested(const QString& kind, const QStringList& r);

  // The undo: one element taken back by the function of its action.
  bool undo(const NativeElement& e, bool stopOnCancel, bool& stop);
  // What the undo functions get. stop refers to the flag of UndoNativeElements, so setting it here
  // ends the walk over the elements there.
  struct Undoing {
    const NativeElement& element;
    bool stopOnCancel;
    bool& stop;  // set when the undo is to end after this element
  };
  void undoProgress(Undoing& u, const QString& caption);
  void undoDeleteFile(Undoing& u);
  void undoRestoreFile(Undoing& u);
  void undoDeleteFolder(Undoing& u);
  void undoDeleteRegistry(Undoing& u);
  void undoDeleteEnvironment(Undoing& u);
  void undoRemoveIniEntry(Undoing& u);
  void undoUnshareFile(Undoing& u);

  NativeHost& h_;

 private:
  bool paused_ = false;
  // Whether the log's last record was written by the step in hand. Steps clear it before they
  // record, so that takeBack() cannot reach back to the step before.
  bool recorded_ = false;
  // Set by cancel() and not cleared again, so a cancel holds for the rest of the Runner's life.
  bool cancelled_ = false;
  int retries_ = 0;
};

// The environment.d file: NAME=value lines of the variables this engine set.
struct EnvironmentFile {
  QString file;
  // In the order of the file; set() moves the variable it changes to the end.
  std::vector<std::pair<QString, QString>> lines;

  static EnvironmentFile read(const QString& file) {
    EnvironmentFile e{file, {}};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return e;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      const QString line = QString::fromUtf8(raw).trimmed();
      const qsizetype eq = line.indexOf(u'=');
      // The test for eq > 0 drops lines without "=" and lines with an empty name. The first "="
      // parts name and value, so A=b=c gives the name A and the value b=c. Comment lines are not
      // kept, as write() puts its own heading at the top.
      if (eq > 0 && !line.startsWith(u'#')) e.lines.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    return e;
  }
  std::optional<QString> get(const QString& name) const {
    for (const auto& [n, v] : lines)
      if (n == name) return v;
    return std::nullopt;
  }
  void set(const QString& name, const std::optional<QString>& value) {
    // Takes out every line of the name before one is added, so a file that held a name twice ends
    // up with a single line. Without a value the erasing is all that happens, which is how a
    // variable is removed.
    std::erase_if(lines, [&](const auto& l) { return l.first == name; });
    if (value) lines.emplace_back(name, *value);
  }
  bool write(QString& why) const {
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (isLink(file)) {
      why = QStringLiteral("%1 is a link and is not written through.").arg(file);
      return false;
    }
    if (lines.empty()) {
      // Nothing of the setup's is left: the file goes too.
      if (QFile::exists(file) && !QFile::remove(file)) {
        why = QStringLiteral("%1 cannot be removed.").arg(file);
        return false;
      }
      return true;
    }
    QByteArray text = "# Variables set by a setup; its removal takes them back.\n";
    for (const auto& [n, v] : lines) text += (n + u'=' + v).toUtf8() + '\n';
    // QSaveFile writes to a temporary file and puts it in place at commit, so the old variables
    // are still there when writing fails half-way.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) < 0 || !out.commit()) {
      why = QStringLiteral("%1 cannot be written.").arg(file);
      return false;
    }
    return true;
  }
};

// An "=" in a name would part its line at the wrong place when the file is read back: a name A=B
// with the value c would return as A with the value B=c.
bool validEnvironmentName(const QString& name) {
  static const QRegularExpression good(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return good.match(name).hasMatch();
}

// A copy made piece by piece into a hidden file beside the target, renamed
// over the target only when whole, so that a kill never leaves a part.
bool copyWhole(const QString& from, const QString& to, QString& digest, QString& why,
               const std::function<bool(qint64)>& piece) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("%1 cannot be read.").arg(from);
    return false;
  }
  // The part must lie in the target's own folder, because rename works within one file system. For
  // /opt/a/b.txt it is /opt/a/.b.txt.setup-part. undoDeleteFile builds the same name to clear up
  // after a kill, so the two must be changed together.
  const QString part = QFileInfo(to).absolutePath() + QStringLiteral("/.") +
                       QFileInfo(to).fileName() + QStringLiteral(".setup-part");
  // A part left by a killed run would make the open below fail, since NewOnly refuses a name that
  // exists.
  QFile::remove(part);
  QFile out(part);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    why = QStringLiteral("%1 cannot be written.").arg(to);
    return false;
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  while (!in.atEnd()) {
    // One MiB at a time keeps memory use small for large files and gives piece a chance to stop
    // the copy between blocks.
    const QByteArray bytes = in.read(1 << 20);
    if (bytes.isEmpty() && in.error() != QFileDevice::NoError) break;
    hash.addData(bytes);
    if (out.write(bytes) != bytes.size()) {
      why = QStringLiteral("%1 cannot be written.").arg(to);
      out.close();
      QFile::remove(part);
      return false;
    }
    // piece may be empty, as it is for the copy that keeps a file aside; then nothing can stop the
    // copying. When it returns false the part is removed and the target has not been touched.
    if (piece && !piece(bytes.size())) {
      why = QStringLiteral("Stopped.");
      out.close();
      QFile::remove(part);
      return false;
    }
  }
  // Set on the part before it is renamed, so that the file has the source's permissions from the
  // moment it appears under its real name.
  out.setPermissions(in.permissions());
  out.close();
  // The system's rename replaces an existing target in one step. QFile::rename would refuse here
  // when the target exists.
  if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) != 0) {
    QFile::remove(part);
    why = QStringLiteral("%1 cannot be written.").arg(to);
    return false;
  }
  digest = QString::fromLatin1(hash.result().toHex());
  return true;
}

// The first free "move.N" name of the instance folder, reserved.
QString newMoveFile(const QString& folder) {
  QDir().mkpath(folder);
  for (int n = 0; n < 100000; ++n) {
    const QString name = folder + QStringLiteral("/move.") + QString::number(n);
    QFile f(name);
    // NewOnly fails for a name that exists, so opening both finds and reserves a number: with
    // move.0 and move.1 there, the result is move.2, left as an empty file that copyWhole later
    // replaces. If no name can be opened the result is empty, and callers then refuse to replace
    // the user's file.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return name;
  }
  return {};
}

bool Runner::nested(const QString& kind, const QStringList& r) {
  // Runs a small action as part of a larger one, with log lines of its own but no progress weight.
  // The earlier state of paused_ is put back rather than cleared, so that a nested action may
  // itself contain one. A kind not handled below gives false.
  const bool was = paused_;
  paused_ = true;
  log(QStringLiteral("        <%1>").arg(kind));
  bool ok = false;
  if (kind == u"Create Folder")
    ok = createFolder(field(r, 0));
  else if (kind == u"Write Registry")
    ok = writeRegistry(r, true);
  if (ok) log(QStringLiteral("        </%1>").arg(kind));
  paused_ = was;
  return ok && !cancelled_;
}

bool Runner::createFolder(const QString& windowsFolder) {
  const QString folder = nativeFolder(windowsFolder);
  if (!progress(1024, windowsFolder)) return false;
  if (folder.isEmpty()) return true;
  QStringList missing;  // deepest first
  // Walks up until something exists. For /a/b/c with /a there, missing holds /a/b/c and then /a/b,
  // which is the order in which undoDeleteFolder can remove them. A link ends the walk even if it
  // leads nowhere; the next loop looks into that.
  for (QString f = folder; !f.isEmpty() && !QFileInfo::exists(f) && !isLink(f);) {
    missing << windowsForm(f);
    const QString parent = QFileInfo(f).absolutePath();
    if (parent == f) break;
    f = parent;
  }
  // Looks at each level up to the root, as the walk above does not tell a link to a folder, which
  // is accepted, from one that leads nowhere.
  for (QString f = folder; !f.isEmpty() && f != u"/"; f = QFileInfo(f).absolutePath())
    if (isLink(f) && !QFileInfo(f).isDir()) {
      // The call is made for its report and for the chance to cancel. An answer to try again has
      // no effect here, nor at the other places that ignore the result of retryAfter.
      retryAfter(QStringLiteral("A link that leads nowhere stands in the way.\r\r") + f);
      return !cancelled_;
    }
  if (missing.isEmpty()) {
    log(QStringLiteral("        < %1 >").arg(windowsFolder));
    return true;
  }
  recorded_ = false;
  // Recorded before the folders are made. If the run is killed in between, the record names
  // folders that are not there, which the undo skips; the other order could leave folders that no
  // record knows.
  if (!record(QStringLiteral("Create Folder"), missing)) return false;
  const bool made = step(
      [&](QString& why) {
        if (QDir().mkpath(folder) || QFileInfo(folder).isDir()) return true;
        why = QStringLiteral("The folder cannot be created.");
        return false;
      },
      windowsFolder);
  return finished(made, windowsFolder);
}

// Places one file: the user's own file in its way is kept first, then the
// new one is written whole. `placed` tells whether it was.
bool Runner::placeFile(const QString& source, const QString& target, bool move, bool recordIt,
                       bool& placed) {
  placed = false;
  const QString windowsTarget = windowsForm(target);
  // Comes before mayOverwrite, whose tests follow links and would judge the file behind a link
  // instead of the link itself.
  if (isLink(target) || QFileInfo(target).isDir()) {
    retryAfter(QStringLiteral("A link or folder stands where the file would go; nothing is "
                              "written through it.\r\r") +
               windowsTarget);
    return !cancelled_;
  }
  // Keeping the existing file is no failure: placed stays false, and the action goes on unless the
  // question was answered with a cancel.
  if (!mayOverwrite(source, target)) return !cancelled_;
  const QString folder = QFileInfo(target).absolutePath();
  if (!QFileInfo(folder).isDir() &&
      !nested(QStringLiteral("Create Folder"), {windowsForm(folder + u'/')}))
    return false;
  // Without a record no removal could put the old file back, so a target placed with recordIt
  // false is replaced without a copy being kept.
  if (QFileInfo::exists(target) && recordIt) {
    // The file in the way is kept, to be put back when this change is taken back.
    const QString keep = newMoveFile(h_.instanceFolder);
    QString why;
    QString digest;
    if (keep.isEmpty() || !record(QStringLiteral("Replace File"), {windowsTarget, keep}) ||
        !copyWhole(target, keep, digest, why, {})) {
      if (!keep.isEmpty()) {
        takeBack();
        QFile::remove(keep);
      }
      retryAfter(QStringLiteral("The file in the way cannot be kept aside, so it is not "
                                "replaced.\r\r") +
                 windowsTarget);
      return !cancelled_;
    }
    log(QStringLiteral("          < kept %1 as %2 >").arg(windowsTarget, keep));
  }
  QString digest;
  QFile in(source);
  // The digest of what is placed, so that the removal sees a later change.
  {
    // The source is read once ahead of the copy, because the record that carries the digest is
    // written before the target exists.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (in.open(QIODevice::ReadOnly) && hash.addData(&in))
      digest = QString::fromLatin1(hash.result().toHex());
    in.close();
  }
  // Needed when recordIt is false: recorded_ may still be true from the folder made above, and a
  // failed copy would then take the folder's record back.
  recorded_ = false;
  if (recordIt && !record(QStringLiteral("Create File"), {windowsTarget, digest})) return false;
  bool stopped = false;
  const bool ok = step(
      [&](QString& why) {
        QString made;
        const bool copied = copyWhole(source, target, made, why, [&](qint64 bytes) {
          if (progress(bytes, QStringLiteral("$IGNORE$"))) return true;
          stopped = true;
          return false;
        });
        // A move is a copy followed by the removal of the source, and by then the target has its
        // real name. If the removal fails the source is still there, so another try can copy it
        // again.
        if (copied && move && !QFile::remove(source)) {
          why = QStringLiteral("The source file cannot be removed.");
          return false;
        }
        // A stop asked for by the progress call-back is passed to step() as success, so that the
        // user is not asked to retry what was just stopped. The flag is tested after the step.
        return copied || stopped;
      },
      windowsTarget + (move ? QString() : QString()));
  // copyWhole has removed its part by now and the target is as it was, so the record of its
  // creation must go too.
  if (stopped) {
    takeBack();
    return false;
  }
  if (!ok) {
    takeBack();
    return !cancelled_;
  }
  if (h_.written) h_.written->addFile(target);
  placed = true;
  return true;
}

bool Runner::installFiles(const QStringList& r) {
  // The record holds the file group, the target folder and then eight flags, in the order in which
  // they are read here.
  const QString header = field(r, 0);
  const QString targetFolder = IncludeBackslash(field(r, 1));
  const bool readOnly = TextToBool(field(r, 2));
  const bool hidden = TextToBool(field(r, 3));
  const bool system = TextToBool(field(r, 4));
  const bool stopOnFailure = TextToBool(field(r, 5));
  const bool selfRegister = TextToBool(field(r, 6));
  const bool shared = TextToBool(field(r, 7));
  const bool neverUninstall = TextToBool(field(r, 8));
  const bool onlyWhenMissing = TextToBool(field(r, 9));
  const QString root = nativeFolder(targetFolder);
  for (const auto& [relative, subfolder] : FileGroup(h_.nativeFiles, header)) {
    const QString name = ExtractFileName(relative);
    // Just the last part of the relative path names the target; the folder below the root comes
    // from subfolder. With the root /opt/app and the subfolder docs\en, a file a.txt goes to
    // /opt/app/docs/en/a.txt.
    const QString folder =
        subfolder.isEmpty()
            ? root
            : root + u'/' + QString(ExcludeBackslash(subfolder)).replace(u'\\', u'/');
    QString target = folder + u'/' + name;
    const QString windowsTarget = windowsForm(target);
    // Weight 0: this shows the name and lets the host stop between files. The bytes are counted
    // while copyWhole runs.
    if (!progress(0, windowsTarget)) return false;
    // The texts themselves may not contain "..", which refuses a harmless name such as a..b too,
    // and the joined path must lie inside the root. A refused file is skipped unless the record
    // asks to stop on failure.
    if (name.isEmpty() || relative.contains(QLatin1String("..")) ||
        subfolder.contains(QLatin1String("..")) || !StaysInside(root, target)) {
      log(QStringLiteral("        < refused: %1 lies outside %2 >")
              .arg(windowsTarget, targetFolder));
      if (stopOnFailure) return false;
      continue;
    }
    if (onlyWhenMissing && (QFileInfo::exists(target) || isLink(target))) {
      log(QStringLiteral("        < kept %1: it is there already >").arg(windowsTarget));
      continue;
    }
    // A file that another program shares is left in place at removal, as is
    // one never to be removed: neither is recorded.
    const bool recordIt = !neverUninstall && !shared;
    const QString source = nativeFile(windowsForm(h_.dataFolder + u'/') + relative);
    if (!QFileInfo(source).isFile()) {
      retryAfter(QStringLiteral("The setup file is missing.\r\r") + relative);
      if (cancelled_ || stopOnFailure) return false;
      continue;
    }
    bool placed = false;
    // Has to be read before the file is placed, for afterwards it would be true in both cases. The
    // share count below depends on it.
    const bool existed = QFileInfo::exists(target);
    if (!placeFile(source, target, false, recordIt, placed)) return false;
    if (!placed) {
      if (stopOnFailure) return false;
      log(QStringLiteral("        < %1 >").arg(windowsTarget));
      continue;
    }
    if (selfRegister)
      log(QStringLiteral("          < %1 is not registered: this system registers no "
                         "libraries >")
              .arg(windowsTarget));
    if (shared) {
      // The count of the programs sharing it, in the machine's hive.
      Hive hive(h_.hiveFile ? h_.hiveFile(2) : QString());
      const QString key =
          QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls");
      // An integer count is raised by one, so 3 becomes 4. Without one, a file that was there
      // before is taken to have one user already and the count starts at 2; a new file starts at
      // 1.
      const auto count = hive.read(key, windowsTarget);
      const qint32 n = count && count->type == ValueType::Integer ? count->number + 1
                       : existed                                  ? 2
                                                                  : 1;
      if (!hive.file().isEmpty()) hive.write(key, windowsTarget, Value::integer(n));
      // A shared file has no "Create File" record. This one makes the removal count a single use
      // off, and undoUnshareFile deletes the file when none is left. A file that is never to be
      // removed gets neither record.
      if (!neverUninstall) record(QStringLiteral("Share File"), {windowsTarget});
      log(QStringLiteral("          < share %1 >").arg(windowsTarget));
    }
    if (readOnly || hidden || system) {
      // Read-only is the file's mode; hidden is the dot-file rule, which a
      // Windows name does not follow, so it is left as an attribute in the log.
      if (readOnly)
        QFile::setPermissions(target, QFile::permissions(target) &
                                          ~(QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                            QFileDevice::WriteOther | QFileDevice::WriteUser));
      log(QStringLiteral("          < attributes %1%2%3%4 >")
              .arg(windowsTarget, readOnly ? QStringLiteral(" read-only") : QString(),
                   hidden ? QStringLiteral(" hidden") : QString(),
                   system ? QStringLiteral(" system") : QString()));
    }
    log(QStringLiteral("        < %1 >").arg(windowsTarget));
  }
  return true;
}

bool Runner::copyMove(const QStringList& r) {
  const QString source = IncludeBackslash(field(r, 0));
  const QString mask = field(r, 1);
  const QString target = IncludeBackslash(field(r, 2));
  const bool copy = TextToBool(field(r, 3));
  const bool subfolders = TextToBool(field(r, 4));
  QString newName = field(r, 5);
  // A new name makes sense for a single file. With a wildcard in the mask it would give each match
  // the same target, so it is dropped and the files keep their own names.
  if (mask.contains(u'*') || mask.contains(u'?') || newName.contains(u'*') ||
      newName.contains(u'?'))
    newName.clear();
  // The new name may change the file's name but not its folder, so one with a separator is dropped
  // as well.
  if (newName.contains(u'\\') || newName.contains(u'/') || newName == u"..") newName.clear();
  if (!progress(1048576, source + mask + QStringLiteral(" -> ") + target)) return false;
  const QString sourceRoot = nativeFolder(source);
  const QString targetRoot = nativeFolder(target);
  // The list is made once, before the first file is placed, so copies that land below the source
  // folder are not found and copied again.
  for (const QString& file : ListFilesRecursive(source + mask, subfolders, false)) {
    const QString native = nativeFile(file);
    if (isLink(native) || !QFileInfo(native).isFile()) {
      log(QStringLiteral("        < %1 is a link and is not followed >").arg(file));
      continue;
    }
    const QString below = QDir(sourceRoot).relativeFilePath(QFileInfo(native).absolutePath());
    const QString folder = below == u"." ? targetRoot : targetRoot + u'/' + below;
    const QString to = folder + u'/' + (newName.isEmpty() ? QFileInfo(native).fileName() : newName);
    if (below.startsWith(QLatin1String("..")) ||
        !StaysInside(targetRoot.isEmpty() ? QStringLiteral("/") : targetRoot, to)) {
      log(QStringLiteral("        < refused: %1 lies outside %2 >").arg(windowsForm(to), target));
      continue;
    }
    bool placed = false;
    if (!placeFile(native, to, !copy, true, placed)) return false;
    if (placed) log(QStringLiteral("        < %1 -> %2 >").arg(file, windowsForm(to)));
  }
  log(QStringLiteral("        < %1%2 -> %3 >").arg(source, mask, target));
  return true;
}

bool Runner::deleteFiles(const QStringList& r) {
  // Deletes without writing a record, so a removal of the installation does not bring these files
  // back. Subfolders are not entered.
  const QString path = IncludeBackslash(field(r, 0)) + field(r, 1);
  if (!progress(102400, path)) return false;
  const QString folder = nativeFolder(field(r, 0));
  // A link in place of the folder is refused, as the files behind it lie somewhere else than the
  // record says.
  if (isLink(folder)) {
    log(QStringLiteral("        < refused: %1 is a link >").arg(field(r, 0)));
    return true;
  }
  const QStringList found = ListFilesRecursive(path, false, false);
  for (qsizetype i = found.size() - 1; i >= 0; --i) {
    const QString native = nativeFile(found[i]);
    // isFile follows links, so isLink is tested too: a link that leads nowhere matches as well.
    // Removing a link takes the link and leaves what it points to.
    if (QFileInfo(native).isFile() || isLink(native)) QFile::remove(native);
  }
  log(QStringLiteral("        < %1 >").arg(path));
  return true;
}

bool Runner::editIni(const QStringList& r) {
  const QString file = field(r, 0);
  const QString section = field(r, 1);
  const QString key = field(r, 2);
  const QString value = field(r, 3);
  // Mode 1 writes the value if the key is missing or empty, 2 removes the key, 3 puts the value in
  // front of a comma list, and 4 takes it out of one. Other numbers write the value as it is, and
  // so does a text that is no number, because toInt then gives 0.
  const int mode = field(r, 4).trimmed().toInt();
  const std::string native = nativeFile(file).toStdString();
  if (isLink(QString::fromStdString(native))) {
    retryAfter(QStringLiteral("The INI file is a link and is not written through.\r\r") + file);
    return !cancelled_;
  }
  // Reads the key's text as it is now, up to 260 KiB. The default is empty, so a missing key and
  // an empty one look the same to the modes below.
  auto current = [&] {
    std::string buffer(266240, '\0');
    const auto n = platform::ini::getPrivateProfileString(
        section.toLocal8Bit().constData(), key.toLocal8Bit().constData(), "", buffer.data(),
        static_cast<std::uint32_t>(buffer.size()), native);
    return QString::fromLocal8Bit(buffer.data(), n);
  };
  // Whether this edit makes the file or the section, so that taking it back
  // leaves neither behind.
  const bool fileMade = !QFileInfo::exists(QString::fromStdString(native));
  bool sectionMade = fileMade;
  if (!fileMade) {
    std::string names(266240, '\0');
    // Without a section and key the call returns the names of the sections, each ended by a zero
    // character. They are compared without regard to case, so an edit of [main] does not count
    // [Main] as a new section.
    const auto n = platform::ini::getPrivateProfileString(
        nullptr, nullptr, "", names.data(), static_cast<std::uint32_t>(names.size()), native);
    sectionMade = true;
    for (const QString& name :
         QString::fromLocal8Bit(names.data(), n).split(QChar(u'\0'), Qt::SkipEmptyParts))
      if (name.compare(section, Qt::CaseInsensitive) == 0) sectionMade = false;
  }
  recorded_ = false;
  // The removing modes 2 and 4 are not recorded. Mode 3 records its value, so that the undo takes
  // out that piece alone; the others record an empty text, which undoRemoveIniEntry reads as an
  // order to remove the whole key.
  if (mode != 2 && mode != 4 &&
      !record(QStringLiteral("Edit INI File"), {file, section, key, mode == 3 ? value : QString(),
                                                BoolToText(sectionMade), BoolToText(fileMade)}))
    return false;
  QString newValue = value;
  bool remove = mode == 2;
  if (mode == 4) {
    const QString now = current();
    if (!now.contains(value, Qt::CaseInsensitive)) return true;
    bool found = false;
    // Takes the item out together with one comma. From "a, b, c", removing b finds "b, " and
    // leaves "a, c"; removing c finds no comma after it, falls through to ", c" and leaves "a, b".
    // The forms with a space are tried before the bare ones on each side, so that no stray space
    // stays behind.
    for (const QString& piece : {value + QStringLiteral(", "), value + QStringLiteral(","),
                                 QStringLiteral(", ") + value, QStringLiteral(",") + value}) {
      const qsizetype at = now.indexOf(piece, 0, Qt::CaseInsensitive);
      if (at >= 0) {
        newValue = QString(now).remove(at, piece.size());
        found = true;
        break;
      }
    }
    if (!found) {
      // No comma beside it: the value is either the whole text, and the key goes, or part of a
      // longer word, and nothing is changed.
      if (now.trimmed().compare(value, Qt::CaseInsensitive) != 0) return true;
      newValue.clear();
    }
    remove = newValue.isEmpty();
  } else if (mode == 1 || mode == 3) {
    const QString now = current();
    // The record was written before the key was read. As nothing will be changed, it is taken
    // back, or a removal would delete a value the setup did not write.
    if (mode == 1 && !now.isEmpty()) {
      takeBack();
      return true;
    }
    // With the value x and the text "a, b" this gives "x, a, b". The undo later finds "x, " and
    // takes it out again.
    if (mode == 3 && !now.isEmpty()) newValue = value + QStringLiteral(", ") + now;
  }
  const QString caption =
      file + QStringLiteral(": [") + section + QStringLiteral("] ") + key + u'=' + newValue;
  if (!progress(10240, caption)) return false;
  const bool ok = step(
      [&](QString& why) {
        // A null value makes the call delete the key instead of writing an empty one.
        if (platform::ini::writePrivateProfileString(
                section.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                remove ? nullptr : newValue.toLocal8Bit().constData(), native))
          return true;
        why = QStringLiteral("The INI file cannot be written.");
        return false;
      },
      caption);
  return finished(ok, caption);
}

bool Runner::setEnvironment(const QStringList& r) {
  const QString name = field(r, 0);
  const QString value = field(r, 1);
  // Mode 1 leaves a variable alone that is already set and 2 removes it. Join 0 puts the value
  // before the existing text, 2 replaces the text, and others put it behind. The value must bring
  // its own separator: "/a" joined with ":/b" becomes "/a:/b".
  const QString mode = field(r, 2).trimmed();
  const QString join = field(r, 3).trimmed();
  const bool recordIt = TextToBool(field(r, 4));
  const bool system = TextToBool(field(r, 5));
  if (!validEnvironmentName(name)) {
    retryAfter(QStringLiteral("That is no name of an environment variable.\r\r") + name);
    return !cancelled_;
  }
  const QString file = h_.environmentFile ? h_.environmentFile(system) : QString();
  if (file.isEmpty()) return true;
  EnvironmentFile env = EnvironmentFile::read(file);
  // What counts as existing is the line in the engine's own file, not the environment of the
  // running process.
  const std::optional<QString> existing = env.get(name);
  if (mode == u"1" && existing) return true;
  const QString folder = QFileInfo(file).absolutePath();
  // Made as a nested action so that the folder is recorded and goes at removal; write() would
  // otherwise make it without a record.
  if (!QFileInfo(folder).isDir() &&
      !nested(QStringLiteral("Create Folder"), {windowsForm(folder + u'/')}))
    return false;
  QString newValue = value;
  if (join != u"2" && existing) newValue = join == u"0" ? value + *existing : *existing + value;
  recorded_ = false;
  const qint64 root = kRootBase + (system ? 2 : 1);
  const QString key =
      system ? QStringLiteral("System\\CurrentControlSet\\Control\\Session Manager\\Environment")
             : QStringLiteral("Environment");
  // Records the value given, not the joined one, so that the undo can cut out just what was added.
  // The last field is TRUE when the variable was replaced as a whole and is to be removed as a
  // whole.
  if (recordIt && mode != u"2" &&
      !record(QStringLiteral("Set Environment"),
              {QString::number(root), key, name, value, QStringLiteral("1"),
               join == u"2" ? QStringLiteral("TRUE") : QStringLiteral("FALSE")}))
    return false;
  const QString caption = name + u'=' + newValue;
  if (!progress(1024, caption)) return false;
  const bool ok = step(
      [&](QString& why) {
        // set() replaces the line rather than adding to it, so a repeated try gives the same file
        // as the first.
        env.set(name, mode == u"2" ? std::nullopt : std::optional<QString>(newValue));
        return env.write(why);
      },
      caption);
  return finished(ok, caption);
}

bool Runner::writeRegistry(const QStringList& r, bool nested) {
  const bool dontRecord = TextToBool(field(r, 0));
  // The field may read "2|"; the part before the bar is the root number. A text that is no number
  // still serves as the root's name in the captions, but nothing is written for it.
  const QString rootField = field(r, 1).section(u'|', 0, 0).trimmed();
  const QString key = platform::registry::NormalKey(field(r, 2));
  const QString name = field(r, 3);
  const QString data = field(r, 4);
  const QString type = field(r, 5).toUpper();
  bool isNumber = false;
  const int root = rootField.toInt(&isNumber);
  // Root 4 has a name but gets no hive file, and neither does a host without the call-back. Both
  // end in the log line below and count as done.
  const QString file =
      isNumber && root >= 0 && root <= 3 && h_.hiveFile ? h_.hiveFile(root) : QString();
  const QString rootName =
      isNumber && root >= 0 && root <= 4 ? QLatin1String(kRootNames[root]) : rootField;
  const QString caption = rootName + u'\\' + key + u'\\' + name +
                          (name.isEmpty() ? QString() : QStringLiteral("\\")) + data;
  if (!progress(512, caption)) return false;
  if (file.isEmpty()) {
    log(QStringLiteral("        < %1: no such registry root here; not written >").arg(rootName));
    return true;
  }
  Hive hive(file);
  recorded_ = false;
  if (!dontRecord) {
    QStringList rec = {QString::number(kRootBase + root) + u'|', key, name};
    // Adds the keys this write will make, deepest first. For A\B\C with just A there, the record
    // gets A\B\C and A\B, so the undo can delete them from the inside out. It has to run before
    // the write, after which the keys would exist.
    for (QString k = key; !k.isEmpty() && !hive.keyExists(k);) {
      rec << k;
      const qsizetype slash = k.lastIndexOf(u'\\');
      if (slash <= 0) break;
      k = k.left(slash);
    }
    if (!record(QStringLiteral("Write Registry"), rec)) return false;
  }
  const bool ok = step(
      [&](QString& why) {
        Value v;
        if (type == u"STRING" || type.isEmpty()) {
          v = Value::string(data);
        } else if (type == u"EXPANDSTRING") {
          v.type = ValueType::ExpandString;
          v.text = data;
        } else if (type == u"INTEGER") {
          bool whole = false;
          v = Value::integer(data.trimmed().toInt(&whole));
          if (!whole) {
            why = QStringLiteral("The data is no whole number.");
            return false;
          }
        } else if (type == u"BINARY") {
          v.type = ValueType::Binary;
          // fromHex skips characters that are no hex digits, so "01 ff" and "01ff" give the same
          // two bytes.
          v.bytes = QByteArray::fromHex(data.toLatin1());
        } else if (type == u"APPEND" || type == u"PREPEND") {
          v.type = ValueType::MultiString;
          // A read that fails with a reason must end this try, or the write would replace the
          // whole list by the new item. A missing value, or one of another type, counts as an
          // empty list. Appending c to a, b gives a, b, c; prepending gives c, a, b.
          const auto now = hive.read(key, name, &why);
          if (!why.isEmpty()) return false;
          const QStringList current =
              now && now->type == ValueType::MultiString ? now->items : QStringList();
          v.items = type == u"APPEND" ? current + QStringList{data} : QStringList{data} + current;
        } else {
          why = QStringLiteral("%1 is no type of registry value.").arg(type);
          return false;
        }
        return hive.write(key, name, v, &why);
      },
      caption);
  if (ok) {
    log(QStringLiteral("        < %1\\%2\\%3%4 >").arg(rootName, key, name, data));
    return true;
  }
  if (!dontRecord) takeBack();
  Q_UNUSED(nested);
  return !cancelled_;
}

// Writes a small file the setup makes itself (a desktop entry, a MIME
// package): its folder made, a file of the user's in its place kept to be put
// back, the new one logged with its digest and written whole.
bool Runner::writeOwnFile(const QString& path, const QByteArray& bytes, bool executable) {
  const QString windowsPath = windowsForm(path);
  const QString folder = QFileInfo(path).absolutePath();
  if (isLink(path) || QFileInfo(path).isDir()) {
    retryAfter(QStringLiteral("A link or folder stands where the file would go.\r\r") +
               windowsPath);
    return !cancelled_;
  }
  if (!QFileInfo(folder).isDir() &&
      !nested(QStringLiteral("Create Folder"), {windowsForm(folder + u'/')}))
    return false;
  if (QFileInfo::exists(path)) {
    // Works as in placeFile: the file in the way is copied to a "move.N" name and recorded first,
    // and if that fails it is left alone and nothing is written.
    const QString keep = newMoveFile(h_.instanceFolder);
    QString why, digest;
    if (keep.isEmpty() || !record(QStringLiteral("Replace File"), {windowsPath, keep}) ||
        !copyWhole(path, keep, digest, why, {})) {
      if (!keep.isEmpty()) {
        takeBack();
        QFile::remove(keep);
      }
      retryAfter(QStringLiteral("The file in the way cannot be kept aside, so it is not "
                                "replaced.\r\r") +
                 windowsPath);
      return !cancelled_;
    }
  }
  recorded_ = false;
  // The digest comes from the bytes in memory, so the record can be complete before the file
  // exists. undoDeleteFile compares it to tell whether the file was changed since.
  if (!record(
          QStringLiteral("Create File"),
          {windowsPath, QString::fromLatin1(
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}))
    return false;
  const bool ok = step(
      [&](QString& why) {
        // A failed write leaves an existing file as it was, because the new content takes its
        // place at commit.
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) >= 0 && out.commit()) {
          if (executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
          return true;
        }
        why = QStringLiteral("The file cannot be written.");
        return false;
      },
      windowsPath);
  return finished(ok, windowsPath);
}

bool Runner::createShortcut(const QStringList& r) {
  PendingShortcut s;
  s.name = field(r, 0);
  s.description = field(r, 1);
  s.folder = field(r, 2);
  s.target = field(r, 3);
  s.arguments = field(r, 4);
  s.workingFolder = field(r, 5);
  s.icon = field(r, 6);
  if (s.name.isEmpty() || s.name.contains(u'/') || s.name.contains(u'\\') ||
      s.name.contains(QLatin1String(".."))) {
    retryAfter(QStringLiteral("The shortcut name cannot be used.\r\r") + s.name);
    return !cancelled_;
  }
  // The same entry, menu files and icons as the suite's own installer places.
  const QString target = nativeProgram(s.target);
  const DesktopEntryPlan plan =
      PlanShortcut(s, nativeFolder(s.folder), target,
                   s.workingFolder.isEmpty() ? QString() : nativeFolder(s.workingFolder),
                   s.icon.isEmpty() ? QString() : nativeFile(s.icon));
  if (!progress(10240, windowsForm(plan.entry))) return false;
  // The files have records of their own, so those placed before one fails can still be taken back.
  // Just the entry itself is made executable.
  for (const DesktopFile& file : plan.files)
    if (!writeOwnFile(file.path, file.content, file.path == plan.entry)) return false;
  return true;
}

bool Runner::createFileType(const QStringList& r) {
  // Record: name, application, description, icon file, icon index, extensions, verbs.
  const QString name = field(r, 0);
  const QString application = field(r, 1);
  const QString description = field(r, 2);
  if (!progress(5120, name + QStringLiteral(": ") + description + u'/' + application)) return false;
  // Writes a string to a key's unnamed value under root 0, HKEY_CLASSES_ROOT. The leading FALSE is
  // the "do not record" flag, so these values are recorded and go at removal.
  auto put = [&](const QString& key, const QString& value) {
    return nested(QStringLiteral("Write Registry"),
                  {QStringLiteral("FALSE"), QStringLiteral("0|"), key, QString(), value,
                   QStringLiteral("STRING")});
  };
  if (name.isEmpty()) return true;
  if (!put(name, description)) return false;
  if (!field(r, 3).isEmpty() &&
      !put(name + QStringLiteral("\\DefaultIcon"),
           field(r, 4).isEmpty() ? field(r, 3) : field(r, 3) + u',' + field(r, 4)))
    return false;
  // The key of an extension holds the name of the type, and the type's own key, written above,
  // holds its description, icon and commands.
  for (const QString& ext : ParseCommaText(field(r, 5)))
    if (!ext.isEmpty() && !put(ext, name)) return false;
  // The list is a comma text whose items are comma texts again: the verb, then its arguments. The
  // verb open with the arguments %1 gives the key NAME\Shell\open\Command with the application in
  // quotes followed by %1.
  for (const QString& verbText : ParseCommaText(field(r, 6))) {
    const QStringList verb = ParseCommaText(verbText);
    if (verb.isEmpty() || verb[0].isEmpty()) continue;
    if (!put(name + QStringLiteral("\\Shell\\") + verb[0] + QStringLiteral("\\Command"),
             u'"' + application + QStringLiteral("\" ") + field(verb, 1)))
      return false;
  }
  // The desktop's own association: a MIME type of the extensions and a
  // desktop entry that opens them with the application.
  const QString data = h_.dataHome ? h_.dataHome() : QString();
  // A form of the name that fits a MIME type and a file name: "My Doc.File" becomes my-doc.file.
  // As "/" is replaced too, the name cannot add folders to the two paths below.
  QString id = name.toLower();
  for (QChar& c : id)
    if (!c.isLetterOrNumber() && c != u'-' && c != u'.') c = u'-';
  if (!data.isEmpty() && !id.isEmpty() && !application.isEmpty()) {
    const QString type = QStringLiteral("application/x-marlowick-") + id;
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mime-info "
        "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n  <mime-type type=\"" +
        type.toUtf8() + "\">\n    <comment>" + description.toHtmlEscaped().toUtf8() +
        "</comment>\n";
    for (QString ext : ParseCommaText(field(r, 5))) {
      // The extensions may come with their dot. The pattern brings its own, so ".abc" and "abc"
      // both give "*.abc".
      if (ext.startsWith(u'.')) ext.remove(0, 1);
      if (!ext.isEmpty()) xml += "    <glob pattern=\"*." + ext.toHtmlEscaped().toUtf8() + "\"/>\n";
    }
    xml += "  </mime-type>\n</mime-info>\n";
    PendingShortcut opener;
    opener.name = description.isEmpty() ? name : description;
    opener.arguments = QStringLiteral("%f");
    QByteArray entry = DesktopEntry(opener, nativeProgram(application), {}).toUtf8();
    // Undoes the quoting and percent doubling for this one argument. %f is a field code of the
    // desktop entry standard, replaced by the path of the opened file, and has to stand bare to
    // work.
    entry.replace("\"%%f\"", "%f");
    // MimeType offers the entry for files of this type, while NoDisplay keeps it out of the menus.
    entry += "MimeType=" + type.toUtf8() + ";\nNoDisplay=true\n";
    if (!writeOwnFile(
            data + QStringLiteral("/mime/packages/marlowick-") + id + QStringLiteral(".xml"), xml,
            false) ||
        !writeOwnFile(
            data + QStringLiteral("/applications/marlowick-") + id + QStringLiteral(".desktop"),
            entry, false))
      return false;
  }
  log(QStringLiteral("        < %1: %2/%3 >").arg(name, description, application));
  return true;
}

// Taking one element back.
bool Runner::undo(const NativeElement& e, bool stopOnCancel, bool& stop) {
  using Undo = void (Runner::*)(Undoing&);
  // Action names of recorded elements and the functions that take them back. Self-registering
  // files share the function of shared ones, since installFiles registers nothing and there is
  // only the count to undo.
  static const std::pair<const char*, Undo> kUndos[] = {
      {"Delete File", &Runner::undoDeleteFile},
      {"Restore File", &Runner::undoRestoreFile},
      {"Delete Folder", &Runner::undoDeleteFolder},
      {"Delete Registry", &Runner::undoDeleteRegistry},
      {"Delete Environment", &Runner::undoDeleteEnvironment},
      {"Remove INI Entry", &Runner::undoRemoveIniEntry},
      {"Unshare File", &Runner::undoUnshareFile},
      {"Unshare Self Registering File", &Runner::undoUnshareFile},
  };
  Undoing u{e, stopOnCancel, stop};
  const auto how = std::find_if(std::begin(kUndos), std::end(kUndos), [&](const auto& entry) {
    return e.action == QLatin1String(entry.first);
  });
  // A name missing from the table is offered to UndoSystemChange. One that is not taken there
  // either is logged and passed over, so it does not keep the remaining elements from being
  // undone.
  if (how != std::end(kUndos))
    (this->*how->second)(u);
  else if (SystemSteps steps = systemSteps(); UndoSystemChange(steps, e))
    undoProgress(u, field(e.data, 0));
  else
    log(QStringLiteral("          < this system has nothing to take back for %1 >").arg(e.action));
  if (cancelled_) stop = true;
  return !stop;
}

// The undo's progress; a cancel there stops the undo when it asks to.
void Runner::undoProgress(Undoing& u, const QString& caption) {
  // When stopOnCancel is false the answer of the progress call-back is ignored and the undo runs
  // to its end.
  if (!progress(u.element.weight, caption) && u.stopOnCancel) u.stop = true;
}

// A file placed: deleted unless it was changed since or a link stands there.
void Runner::undoDeleteFile(Undoing& u) {
  const QStringList& d = u.element.data;
  const QString path = field(d, 0);
  const QString native = nativeFile(path);
  const QString digest = field(d, 1);
  // A placement a kill cut short leaves only its hidden part.
  QFile::remove(QFileInfo(native).absolutePath() + QStringLiteral("/.") +
                QFileInfo(native).fileName() + QStringLiteral(".setup-part"));
  // Tested before isFile, which follows links: otherwise the file behind the link would be
  // compared with the digest.
  if (isLink(native)) {
    log(QStringLiteral("          < kept %1: a link now stands there >").arg(path));
    h_.kept << path;
  } else if (QFileInfo(native).isFile()) {
    // A record without a digest gives nothing to compare, and the file is then deleted as it
    // stands.
    if (!digest.isEmpty() && FileDigest(native) != digest) {
      log(QStringLiteral("          < kept %1: it was changed after it was installed >").arg(path));
      h_.kept << path;
    } else if (step(
                   [&](QString& why) {
                     QFile::setPermissions(native,
                                           QFile::permissions(native) | QFileDevice::WriteOwner);
                     // A file that has gone in the meantime counts as deleted.
                     if (QFile::remove(native) || !QFileInfo::exists(native)) return true;
                     why = QStringLiteral("The file cannot be deleted.");
                     return false;
                   },
                   path)) {
      log(QStringLiteral("          < %1 >").arg(path));
    } else if (cancelled_) {
      u.stop = true;
    }
  }
  undoProgress(u, path);
}

// A file that a placement replaced: the kept copy of the instance folder put back.
void Runner::undoRestoreFile(Undoing& u) {
  const QStringList& d = u.element.data;
  const QString path = field(d, 0);
  const QString native = nativeFile(path);
  const QString keep = field(d, 1);
  // Only a kept copy of the instance folder is put back.
  const bool ours = !h_.instanceFolder.isEmpty() &&
                    QFileInfo(keep).absolutePath() == QDir(h_.instanceFolder).absolutePath() &&
                    QFileInfo(keep).fileName().startsWith(QLatin1String("move."));
  if (ours && QFileInfo(keep).isFile()) {
    // The usual case. "Replace File" is recorded before "Create File" and the undo runs backwards,
    // so the new file has already been deleted and its name is free for the old one.
    if (!QFileInfo::exists(native) && !isLink(native)) {
      QDir().mkpath(QFileInfo(native).absolutePath());
      if (::rename(QFile::encodeName(keep).constData(), QFile::encodeName(native).constData()) == 0)
        log(QStringLiteral("          < put back %1 >").arg(path));
    } else if (FileDigest(native) == FileDigest(keep)) {
      QFile::remove(keep);
    } else {
      log(QStringLiteral("          < %1 was changed; the file it replaced is kept as %2 >")
              .arg(path, keep));
      h_.kept << keep;
    }
  }
  undoProgress(u, path);
}

// The folders a placement made, innermost first, while they are empty.
void Runner::undoDeleteFolder(Undoing& u) {
  const QStringList& d = u.element.data;
  for (const QString& folder : d) {
    const QString native = nativeFolder(folder);
    if (native.isEmpty() || isLink(native)) break;
    // A folder that is already gone is passed over, as the ones after it in the record may still
    // be there. The list runs from the innermost outwards, so at the first folder that is not
    // empty the loop ends: those that follow contain it.
    if (!QFileInfo(native).isDir()) continue;
    if (!QDir(native).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System))
      break;
    if (QDir().rmdir(native)) log(QStringLiteral("          < %1 >").arg(folder));
  }
  undoProgress(u, field(d, 0));
}

// A registry value written, with the keys made for it while they are empty.
void Runner::undoDeleteRegistry(Undoing& u) {
  const QStringList& d = u.element.data;
  // Turns the recorded handle back into a root number: "-2147483646|" less the base gives 2.
  const qint64 handle = field(d, 0).section(u'|', 0, 0).toLongLong();
  const int root = static_cast<int>(handle - kRootBase);
  const QString file = root >= 0 && root <= 3 && h_.hiveFile ? h_.hiveFile(root) : QString();
  const QString rootName = root >= 0 && root <= 4 ? QLatin1String(kRootNames[root]) : QString();
  if (!file.isEmpty()) {
    Hive hive(file);
    const QString subject = rootName + u'\\' + field(d, 1) + u'\\' + field(d, 2);
    // The record holds no earlier data, so the value is deleted rather than set back.
    if (step([&](QString& why) { return hive.deleteValue(field(d, 1), field(d, 2), &why); },
             subject))
      log(QStringLiteral("          < %1 >").arg(subject));
    else if (cancelled_)
      u.stop = true;
    // Fields from 3 on are the keys made for the value, deepest first. The first one that still
    // has a subkey or a value ends the loop, because the keys after it are its parents and so are
    // not empty either.
    for (qsizetype i = 3; i < d.size() && !u.stop; ++i) {
      const auto subkeys = hive.subkeys(d[i]);
      const auto values = hive.valueNames(d[i]);
      if (subkeys && values && (!subkeys->isEmpty() || !values->isEmpty())) break;
      if (hive.deleteKey(d[i])) log(QStringLiteral("          < %1\\%2 >").arg(rootName, d[i]));
    }
  }
  undoProgress(u, rootName + u'\\' + field(d, 1) + u'\\' + field(d, 2));
}

// An environment variable set or added to.
void Runner::undoDeleteEnvironment(Undoing& u) {
  const QStringList& d = u.element.data;
  const bool system = field(d, 0).toLongLong() == kRootBase + 2;
  const QString name = field(d, 2);
  const QString added = field(d, 3);
  const bool whole = TextToBool(field(d, 5));
  const QString file = h_.environmentFile ? h_.environmentFile(system) : QString();
  EnvironmentFile env = EnvironmentFile::read(file);
  const std::optional<QString> now = env.get(name);
  // Nothing is done when the variable is gone or no longer contains the text that was added.
  if (!file.isEmpty() && now && (whole || now->contains(added))) {
    QString value = *now;
    // Cuts out the first occurrence of the added text: "/a:/b" less ":/b" is "/a" again.
    if (!whole) value.remove(value.indexOf(added), added.size());
    const QString subject = name + u'=' + value;
    if (step(
            [&](QString& why) {
              // A variable left without text loses its line. When that was the last line, write()
              // removes the file as well.
              env.set(name,
                      whole || value.isEmpty() ? std::nullopt : std::optional<QString>(value));
              return env.write(why);
            },
            subject))
      log(QStringLiteral("        < %1 >").arg(subject));
    else if (cancelled_)
      u.stop = true;
    undoProgress(u, subject);
  }
}

// An INI entry written, with its section and file when the edit made them and they are empty.
void Runner::undoRemoveIniEntry(Undoing& u) {
  const QStringList& d = u.element.data;
  const QString file = field(d, 0);
  const QString section = field(d, 1);
  const QString key = field(d, 2);
  const QString value = field(d, 3);
  const std::string native = nativeFile(file).toStdString();
  std::string buffer(266240, '\0');
  const auto n = platform::ini::getPrivateProfileString(
      section.toLocal8Bit().constData(), key.toLocal8Bit().constData(), "", buffer.data(),
      static_cast<std::uint32_t>(buffer.size()), native);
  const QString now = QString::fromLocal8Bit(buffer.data(), n);
  QString newText;
  bool change = !isLink(QString::fromStdString(native));
  // An empty recorded value means that the edit set the whole key. change then stays true and
  // newText empty, which deletes the key. With a value, just that piece is to be taken out of the
  // list.
  if (change && !value.isEmpty()) {
    change = !now.isEmpty() && now.contains(value);
    bool found = false;
    for (const QString& piece : {value + QStringLiteral(", "), value + QStringLiteral(","),
                                 QStringLiteral(", ") + value, QStringLiteral(",") + value}) {
      if (!change || found) break;
      // The same four forms as in mode 4 of editIni, but matched with regard to case. "x, a" less
      // x gives "a".
      const qsizetype at = now.indexOf(piece);
      if (at >= 0) {
        newText = QString(now).remove(at, piece.size());
        found = true;
      }
    }
    // Without a comma beside it the value must be the whole text for the key to be deleted;
    // otherwise the text was changed since and stays.
    if (change && !found) change = now.trimmed().compare(value, Qt::CaseInsensitive) == 0;
  }
  if (change) {
    const QString subject =
        file + QStringLiteral(": [") + section + QStringLiteral("] ") + key + u'=' + newText;
    if (step(
            [&](QString& why) {
              if (platform::ini::writePrivateProfileString(
                      section.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                      newText.isEmpty() ? nullptr : newText.toLocal8Bit().constData(), native))
                return true;
              why = QStringLiteral("The INI file cannot be written.");
              return false;
            },
            subject))
      log(QStringLiteral("        < %1 >").arg(subject));
    else if (cancelled_)
      u.stop = true;
    undoProgress(u, subject);
    // A section or file the edit made goes again once nothing is left in it.
    std::string keys(266240, '\0');
    // Given a section but no key, the call returns the names of the section's keys, so an empty
    // list means that nothing is left in it.
    const auto left = platform::ini::getPrivateProfileString(
        section.toLocal8Bit().constData(), nullptr, "", keys.data(),
        static_cast<std::uint32_t>(keys.size()), native);
    const bool noKeys =
        QString::fromLocal8Bit(keys.data(), left).split(QChar(u'\0'), Qt::SkipEmptyParts).isEmpty();
    // Field 4 tells whether the edit made the section; a null key deletes the section as a whole.
    // This has to come before the file is looked at, for the section's heading would make the file
    // count as not empty.
    if (TextToBool(field(d, 4)) && noKeys)
      platform::ini::writePrivateProfileString(section.toLocal8Bit().constData(), nullptr, nullptr,
                                               native);
    QFile made(QString::fromStdString(native));
    // Field 5 tells whether the edit made the file. It is removed when nothing but white space is
    // left in it.
    if (TextToBool(field(d, 5)) && made.open(QIODevice::ReadOnly) &&
        made.readAll().trimmed().isEmpty()) {
      made.close();
      QFile::remove(QString::fromStdString(native));
    }
  }
}

// One use of a shared file counted off; the last takes the file.
void Runner::undoUnshareFile(Undoing& u) {
  const QStringList& d = u.element.data;
  const QString path = field(d, 0);
  const QString key = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls");
  undoProgress(u, QStringLiteral("HKEY_LOCAL_MACHINE\\") + key + u'\\' + path);
  Hive hive(h_.hiveFile ? h_.hiveFile(2) : QString());
  const auto count = hive.file().isEmpty() ? std::nullopt : hive.read(key, path);
  if (count) {
    // One use less: a count of 2 becomes 1 and the file stays, a count of 1 becomes 0 and both the
    // value and the file go. A count of another type is taken as 10000, so it is written back as
    // 9999 and the file is kept.
    const qint32 n = (count->type == ValueType::Integer ? count->number : 10000) - 1;
    if (n > 0) {
      hive.write(key, path, Value::integer(n));
    } else {
      hive.deleteValue(key, path);
      const QString native = nativeFile(path);
      if (QFileInfo(native).isFile() && !isLink(native)) QFile::remove(native);
    }
    log(QStringLiteral("        < %1 >").arg(path));
  }
}

}  // namespace

// Lends the Runner's log, records and retry loop to the system actions. The functions capture this
// Runner, so the result must not be used after it is gone.
SystemSteps Runner::systemSteps() {
  SystemSteps s;
  s.log = [this](const QString& text) { log(text); };
  s.record = [this](const QString& action, const QStringList& data) {
    // Cleared here so that takeBack, when called after a record that failed, does not remove an
    // earlier one.
    recorded_ = false;
    return record(action, data);
  };
  s.takeBack = [this] { takeBack(); };
  s.step = [this](const std::function<bool(QString&)>& call, const QString& subject) {
    return step(call, subject);
  };
  s.cancelled = [this] { return cancelled_; };
  s.administrator = h_.administrator;
  return s;
}

// The files of a service's or driver's group go straight into its folder;
// then the service or driver is registered.
bool Runner::installSystemFiles(const QString& kind, const QStringList& r) {
  const bool service = kind == u"Install Service";
  const QString header = field(r, 0);
  // The two kinds of record hold the folder at different places, field 6 for a service and field 2
  // for a driver.
  const QString folder = IncludeBackslash(field(r, service ? 6 : 2));
  const QString root = nativeFolder(folder);
  std::vector<PlacedFile> files;
  for (const auto& [relative, second] : FileGroup(h_.nativeFiles, header)) {
    const QString name = ExtractFileName(relative);
    PlacedFile file{root + u'/' + name, second, false};
    if (!progress(0, windowsForm(file.target))) return false;
    const QString source = nativeFile(windowsForm(h_.dataFolder + u'/') + relative);
    if (name.isEmpty() || relative.contains(QLatin1String("..")) ||
        !StaysInside(root, file.target)) {
      log(QStringLiteral("        < refused: %1 lies outside %2 >")
              .arg(windowsForm(file.target), folder));
    } else if (!QFileInfo(source).isFile()) {
      retryAfter(QStringLiteral("The setup file is missing.\r\r") + relative);
      if (cancelled_) return false;
    } else if (!placeFile(source, file.target, false, true, file.placed)) {
      return false;
    }
    // One that was kept because it is there already serves as well.
    file.placed = file.placed || (QFileInfo(file.target).isFile() && !isLink(file.target));
    log(QStringLiteral("        < %1 >").arg(windowsForm(file.target)));
    files.push_back(file);
  }
  SystemSteps steps = systemSteps();
  return RunSystemAction(steps, kind, r, files) && !cancelled_;
}

// Names listed here must also have a branch in RunNativeAction. One without would be accepted
// there, do nothing and count as a success.
bool IsNativeAction(const QString& kind) {
  static const QStringList kinds = {"Write Registry",   "Install Files",   "Create Shortcut",
                                    "Create File Type", "Set Environment", "Edit INI File",
                                    "Delete Files",     "Create Folder",   "Copy/Move Local Files"};
  return kinds.contains(kind) || IsSystemAction(kind);
}

// An empty text means there is no ground for refusal. A refused action is no failure:
// RunNativeAction logs the reason and still returns true.
QString NativeRefusal(const QString& kind) {
  if (kind == u"Install Assembly") return QStringLiteral("this system has no assembly cache");
  return {};
}

bool RunNativeAction(NativeHost& host, const QString& kind, const QStringList& record) {
  Runner run(host);
  run.log(QStringLiteral("        <%1>").arg(kind));
  bool ok = true;
  if (kind == u"Write Registry")
    ok = run.writeRegistry(record, false);
  else if (kind == u"Install Files")
    ok = run.installFiles(record);
  else if (kind == u"Create Shortcut")
    ok = run.createShortcut(record);
  else if (kind == u"Create File Type")
    ok = run.createFileType(record);
  else if (kind == u"Set Environment")
    ok = run.setEnvironment(record);
  else if (kind == u"Edit INI File")
    ok = run.editIni(record);
  else if (kind == u"Delete Files")
    ok = run.deleteFiles(record);
  else if (kind == u"Create Folder")
    ok = run.createFolder(field(record, 0));
  else if (kind == u"Copy/Move Local Files")
    ok = run.copyMove(record);
  else if (kind == u"Install Service" || kind == u"Install ODBC Driver")
    ok = run.installSystemFiles(kind, record);
  else if (IsSystemAction(kind)) {
    // Services and ODBC drivers have their branch above, because their files must be placed before
    // they are registered. The system actions that arrive here get an empty file list.
    SystemSteps steps = run.systemSteps();
    ok = RunSystemAction(steps, kind, record, {});
  } else if (!NativeRefusal(kind).isEmpty())
    run.log(QStringLiteral("          < refused: %1 >").arg(NativeRefusal(kind)));
  // A cancel gives false whatever the action returned. The closing line is written for a success
  // alone, so an opening line without one shows in the log where a run ended.
  if (run.cancelled()) return false;
  if (ok) run.log(QStringLiteral("        </%1>").arg(kind));
  return ok;
}

bool UndoNativeElements(NativeHost& host, const std::vector<NativeElement>& elements,
                        bool stopOnCancel) {
  Runner run(host);
  const QString platform = host.bitness;
  // Backwards, because later changes rest on earlier ones: a file has to go before the folder made
  // for it, and before the file it replaced can come back.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    run.log(QStringLiteral("        <%1>").arg(it->action));
    // Each element is undone under the bitness it was recorded with. The host's own value is put
    // back at both ways out of this function.
    host.bitness = it->bitness;
    run.log(QStringLiteral("        < %1 >").arg(CommaText(it->data)));
    bool stop = false;
    run.undo(*it, stopOnCancel, stop);
    run.log(QStringLiteral("        </%1>").arg(it->action));
    if (stop) {
      host.bitness = platform;
      return false;
    }
  }
  host.bitness = platform;
  return true;
}

bool MayDeleteRecursively(const QString& nativeFolder) {
  const QString folder = QDir::cleanPath(QFileInfo(nativeFolder).absoluteFilePath());
  if (folder.isEmpty() || folder == u"/") return false;
  // Follows links, so a link that leads to /usr is refused like /usr itself. It is empty for a
  // folder that does not exist, which the loop below skips.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  QStringList guarded = {QDir::homePath(), QDir::rootPath() + QStringLiteral("home")};
  for (const char* system :
       {"bin", "boot", "dev",     "etc",     "lib",       "lib32",     "lib64",   "libx32", "media",
        "mnt", "opt",  "proc",    "root",    "run",       "sbin",      "srv",     "sys",    "tmp",
        "usr", "var",  "usr/bin", "usr/lib", "usr/local", "usr/share", "var/lib", "var/tmp"})
    guarded << QStringLiteral("/") + QLatin1String(system);
  for (const QString& g : guarded) {
    const QString gc = QDir::cleanPath(g);
    for (const QString& f : {folder, canonical}) {
      if (f.isEmpty()) continue;
      // The folder itself or one above it.
      if (f == gc || gc.startsWith(f + u'/')) return false;
    }
  }
  return true;
}

int DeleteFilesRecursive(const QString& nativeFolder, const QString& mask) {
  struct stat top {};
  // lstat does not follow links, so a link given as the starting folder is refused like a missing
  // one, with nothing deleted.
  if (::lstat(QFile::encodeName(nativeFolder).constData(), &top) != 0 || !S_ISDIR(top.st_mode))
    return 0;
  // In a Windows mask "*.*" stands for names without a dot too, which the wildcard conversion
  // would leave out, so it is turned into "*". Case is ignored.
  const QRegularExpression match(
      QRegularExpression::wildcardToRegularExpression(mask == u"*.*" ? QStringLiteral("*") : mask),
      QRegularExpression::CaseInsensitiveOption);
  int deleted = 0;
  // Depth first; a link is deleted as itself when it matches, never entered;
  // a folder on another file system is not entered.
  std::function<bool(const QString&)> walk = [&](const QString& folder) -> bool {
    // Tells the caller whether the folder may be removed. The mask is for files and links; a
    // folder goes when nothing is left in it, whatever its name, and one that holds something
    // which stays keeps its parents too.
    bool empty = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
      const QString path = entry.absoluteFilePath();
      struct stat st {};
      if (::lstat(QFile::encodeName(path).constData(), &st) != 0) continue;
      const bool matches = match.match(entry.fileName()).hasMatch();
      if (S_ISDIR(st.st_mode)) {
        // A mounted file system is left alone, and the folders above it stay.
        if (st.st_dev != top.st_dev) {
          empty = false;
          continue;
        }
        // The walk has to come first, as rmdir removes empty folders only. Folders removed this
        // way are counted along with files and links.
        if (walk(path) && QDir().rmdir(path))
          ++deleted;
        else
          empty = false;
      } else if (matches && QFile::remove(path)) {
        ++deleted;
      } else {
        empty = false;
      }
    }
    return empty;
  };
  // The result is not used, so the starting folder itself stays even when it is empty; its caller
  // decides about it.
  walk(nativeFolder);
  return deleted;
}

}  // namespace setup
