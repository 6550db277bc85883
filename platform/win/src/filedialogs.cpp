// The open and save file dialogs: answered from the answer file in
// unattended runs, a real QFileDialog otherwise. The hook gets
// WM_INITDIALOG with a stand-in dialog window whose place the real dialog
// then takes (centred where the hook centred the stand-in).
#include "platform/win/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <cstring>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/gui/answers.h"
#include "platform/win/src/state.h"

namespace win32::detail {
namespace {

DWORD& lastError() {
  static DWORD error = 0;
  return error;
}

// One entry of the type list; the patterns are separated by spaces, as Qt's name filters need
// them.
struct Filter {
  QString description;
  QString patterns;
};

// The list is pairs of NUL-terminated strings, closed by an empty one: "Saves\0*.sav;*.bak\0\0"
// gives one entry with the patterns "*.sav *.bak". A null list gives no entries.
std::vector<Filter> filtersOf(LPCSTR filter) {
  std::vector<Filter> out;
  if (filter == nullptr) return out;
  const char* p = filter;
  while (*p != '\0') {
    Filter f;
    f.description = platform::text::fromCp1252(p);
    p += std::strlen(p) + 1;
    // A description without patterns ends the list and is dropped.
    if (*p == '\0') break;
    f.patterns = platform::text::fromCp1252(p).replace(u';', u' ');
    p += std::strlen(p) + 1;
    out.push_back(f);
  }
  return out;
}

// The result has no trailing backslash, so "C:\a.sav" gives "C:". Callers that turn a folder into
// a native path add the backslash again, which makes it the drive's root rather than a bare drive.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "C:\a", "C:a", "\a" and "\\host\a" count as complete; "sub\a" does not and is joined to a folder
// by runScripted.
bool hasDriveOrRoot(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '\\');
}

// An empty name leaves the folder with a closing backslash.
std::string joinWindows(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

// Puts the chosen path into the structure; false when it does not fit.
bool deliver(OPENFILENAME* ofn, std::string path) {
  std::string name = nameOf(path);
  // The default extension is added only to a name with no dot at all: "game" with "sav" becomes
  // "game.sav", while "v1.2" stays. The name is then taken again, because the offsets below are
  // worked out from its length.
  if (ofn->lpstrDefExt != nullptr && *ofn->lpstrDefExt != '\0' &&
      name.find('.') == std::string::npos) {
    path += ".";
    path += ofn->lpstrDefExt;
    name = nameOf(path);
  }
  // The extra 1 is for the closing NUL. On failure the first two bytes of the buffer receive the
  // size needed, at most 65535: a path of 300 characters reports 301. Neither the offsets nor the
  // current directory change then.
  if (path.size() + 1 > ofn->nMaxFile) {
    lastError() = FNERR_BUFFERTOOSMALL;
    if (ofn->nMaxFile >= 2) {
      const auto needed = static_cast<WORD>(std::min<std::size_t>(path.size() + 1, 0xFFFF));
      std::memcpy(ofn->lpstrFile, &needed, sizeof needed);
    }
    return false;
  }
  std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
  // Both are indexes into the full path. For "C:\d\a.sav" the name starts at 5 and the extension,
  // after its dot, at 7; without a dot the extension index is 0.
  ofn->nFileOffset = static_cast<WORD>(path.size() - name.size());
  const std::size_t dot = name.find_last_of('.');
  ofn->nFileExtension =
      dot == std::string::npos ? 0 : static_cast<WORD>(ofn->nFileOffset + dot + 1);
  if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0)
    platform::text::copyBounded(ofn->lpstrFileTitle, ofn->nMaxFileTitle, name);
  // Without the flag, the whole process moves to the chosen folder, so relative paths used
  // afterwards resolve there.
  if ((ofn->Flags & OFN_NOCHANGEDIR) == 0) {
    const std::string folder = folderOf(path);
    if (!folder.empty())
      QDir::setCurrent(QString::fromStdString(platform::paths::nativePath(folder + "\\")));
  }
  return true;
}

// Why a chosen file cannot be taken, or empty.
QString refusal(const OPENFILENAME* ofn, const std::string& path, bool save) {
  // The flags decide which tests apply, and the first failure is the one returned. isFile() is
  // false for a folder too, so OFN_FILEMUSTEXIST also refuses those; a missing file is no obstacle
  // when saving.
  const std::string native = platform::paths::nativePath(path);
  const QFileInfo info(QString::fromStdString(native));
  if (!save && (ofn->Flags & OFN_FILEMUSTEXIST) != 0 && !info.isFile())
    return QStringLiteral("the file does not exist");
  if ((ofn->Flags & OFN_PATHMUSTEXIST) != 0 && !info.dir().exists())
    return QStringLiteral("the folder does not exist");
  if (save && (ofn->Flags & OFN_NOREADONLYRETURN) != 0 && info.exists() && !info.isWritable())
    return QStringLiteral("the file is read-only");
  return {};
}

BOOL runScripted(OPENFILENAME* ofn, bool save, const std::string& initialFolder,
                 const std::string& initialName) {
  platform::gui::TranscriptRecord record;
  record.kind = save ? QStringLiteral("savefile") : QStringLiteral("openfile");
  record.title = ofn->lpstrTitle != nullptr
                     ? platform::text::fromCp1252(ofn->lpstrTitle)
                     : (save ? QStringLiteral("Save As") : QStringLiteral("Open"));
  record.text = platform::text::fromCp1252(joinWindows(initialFolder, initialName));
  record.buttons = save ? QStringLiteral("Save|Cancel") : QStringLiteral("Open|Cancel");
  // Each refused answer uses up a round and the next answer is taken, as if the dialog had asked
  // again. After 20 refusals the result is FALSE, with each refusal already in the transcript.
  for (int round = 0; round < 20; ++round) {
    const std::optional<platform::gui::Answer> answer = platform::gui::takeAnswer();
    // Running out of answers counts as Cancel, so an unattended run does not wait for anyone.
    if (!answer) {
      record.answer = QStringLiteral("Cancel");
      record.source = QStringLiteral("default");
      record.note = QStringLiteral("no answer left");
      platform::gui::appendTranscript(record);
      return FALSE;
    }
    record.source = answer->origin;
    record.fields = answer->fields;
    const QString button = answer->button.trimmed();
    if (button.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0) {
      record.answer = QStringLiteral("Cancel");
      // The record is reused across rounds, so the note of an earlier refusal has to go.
      record.note.clear();
      platform::gui::appendTranscript(record);
      return FALSE;
    }
    // Any other button word is taken as the file name, unless the answer also has a text or a
    // "file" field, which go first. With the folder "C:\Saves", the button "slot1.sav" chooses
    // "C:\Saves\slot1.sav".
    const bool confirm = button.isEmpty() ||
                         button.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 ||
                         button.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0 ||
                         button.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0;
    QString given;
    if (answer->text)
      given = *answer->text;
    else if (auto f = answer->field(QStringLiteral("file")); f)
      given = *f;
    else if (!confirm)
      given = button;
    std::string name = platform::text::toCp1252(given.trimmed());
    // Confirming without a name accepts the one the dialog proposed.
    if (name.empty())
      name = joinWindows(initialFolder, initialName);
    else if (!hasDriveOrRoot(name))
      name = joinWindows(
          initialFolder.empty() ? platform::paths::currentDirectoryWindows() : initialFolder, name);
    record.answer = platform::text::fromCp1252(name);
    const QString refused = refusal(ofn, name, save);
    if (!refused.isEmpty()) {
      record.note = refused + QStringLiteral("; the dialog asks again");
      platform::gui::appendTranscript(record);
      continue;
    }
    // Written before deliver runs, so the transcript has the path without any default extension,
    // and has it even when the buffer turns out too small.
    record.note.clear();
    platform::gui::appendTranscript(record);
    return deliver(ofn, name) ? TRUE : FALSE;
  }
  return FALSE;
}

// The type column as Windows words it ("SAV File", "File Folder"), not the
// description a MIME database gives an extension (".sav" is no statistics
// file here).
class WindowsFileTypes final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Only the displayed text of column 2, the type column of QFileSystemModel, is replaced. The
  // index belongs to this proxy and must be mapped before the source model can be asked about it.
  // "a.tar.gz" shows as "GZ File", since suffix() takes what follows the last dot.
  QVariant data(const QModelIndex& index, int role) const override {
    if (index.column() == 2 && role == Qt::DisplayRole)
      if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
        const QModelIndex source = mapToSource(index);
        if (files->isDir(source)) return QStringLiteral("File Folder");
        const QString suffix = files->fileInfo(source).suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("File") : suffix + QStringLiteral(" File");
      }
    return QIdentityProxyModel::data(index, role);
  }
};

BOOL runReal(OPENFILENAME* ofn, bool save, const std::string& initialFolder,
             const std::string& initialName, const QRect& place) {
  QWidget* parent = nullptr;
  if (Window* w = find(topLevelOf(ofn->hwndOwner)); w != nullptr) parent = w->frame;
  QFileDialog dialog(parent);
  // The proxy model works only in Qt's own dialog, so the native one is turned off. The dialog
  // owns the proxy.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new WindowsFileTypes(&dialog));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (ofn->lpstrTitle != nullptr)
    dialog.setWindowTitle(platform::text::fromCp1252(ofn->lpstrTitle));
  if (!save)
    dialog.setFileMode((ofn->Flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
  // Qt asks before overwriting unless told not to, so the option is set when the caller did not
  // request the prompt.
  if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) == 0)
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters;
  for (const Filter& f : filtersOf(ofn->lpstrFilter))
    filters << QStringLiteral("%1 (%2)").arg(f.description, f.patterns);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // nFilterIndex counts from 1, and 0 selects the first entry here. An index past the end leaves
    // Qt's own selection.
    const int index = ofn->nFilterIndex > 0 ? static_cast<int>(ofn->nFilterIndex) - 1 : 0;
    if (index < filters.size()) dialog.selectNameFilter(filters[index]);
  }
  const std::string folder =
      initialFolder.empty() ? platform::paths::currentDirectoryWindows() : initialFolder;
  dialog.setDirectory(QString::fromStdString(platform::paths::nativePath(folder + "\\")));
  if (!initialName.empty()) dialog.selectFile(platform::text::fromCp1252(initialName));
  if (place.isValid()) {
    dialog.resize(dialog.sizeHint().expandedTo(dialog.size()));
    dialog.move(place.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
  }
  platform::gui::TranscriptRecord record;
  record.kind = save ? QStringLiteral("savefile") : QStringLiteral("openfile");
  record.title = dialog.windowTitle();
  record.text = platform::text::fromCp1252(joinWindows(initialFolder, initialName));
  record.source = QStringLiteral("user");
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      record.answer = QStringLiteral("Cancel");
      platform::gui::appendTranscript(record);
      return FALSE;
    }
    const std::string chosen =
        platform::paths::windowsPath(dialog.selectedFiles().front().toStdString());
    // A refused choice opens the same dialog again and, unlike in runScripted, leaves no record.
    if (!refusal(ofn, chosen, save).isEmpty()) continue;
    record.answer = platform::text::fromCp1252(chosen);
    platform::gui::appendTranscript(record);
    return deliver(ofn, chosen) ? TRUE : FALSE;
  }
}

BOOL fileDialog(OPENFILENAME* ofn, bool save) {
  lastError() = 0;
  if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) {
    lastError() = CDERR_INITIALIZATION;
    return FALSE;
  }
  // Closes the caller's buffer before it is read as a string, in case it came without a NUL.
  ofn->lpstrFile[ofn->nMaxFile - 1] = '\0';
  const std::string given(ofn->lpstrFile);
  std::string initialFolder = ofn->lpstrInitialDir != nullptr ? ofn->lpstrInitialDir : "";
  std::string initialName = given;
  // A folder in the file name wins over lpstrInitialDir: "C:\Saves\a.sav" starts in "C:\Saves"
  // with "a.sav" proposed.
  if (given.find('\\') != std::string::npos) {
    initialFolder = folderOf(given);
    initialName = nameOf(given);
  }
  // The hook's dialog: a stand-in window that the hook may place.
  QRect place;
  // The hook runs in scripted runs too, although only runReal uses the resulting place.
  if ((ofn->Flags & OFN_ENABLEHOOK) != 0 && ofn->lpfnHook != nullptr) {
    const HWND standIn =
        CreateWindowEx(0, "#32770", save ? "Save As" : "Open", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                       0, 0, 430, 290, ofn->hwndOwner, nullptr, ofn->hInstance, nullptr);
    if (standIn != nullptr) {
      get(standIn).isDialog = true;
      // The hook receives the structure in lParam, as for a real common dialog. Whatever position
      // it gives the window is read back below, before the window is destroyed.
      ofn->lpfnHook(standIn, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(ofn));
      RECT r;
      // RECT's right and bottom lie just outside the window, while QRect's corner points are both
      // inside. A window from 0 to 430 therefore ends at 429 and keeps its width of 430.
      if (GetWindowRect(standIn, &r))
        place = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
      DestroyWindow(standIn);
    }
  }
  if (platform::gui::answersScripted()) return runScripted(ofn, save, initialFolder, initialName);
  return runReal(ofn, save, initialFolder, initialName, place);
}

}  // namespace
}  // namespace win32::detail

namespace win32 {

BOOL GetOpenFileName(OPENFILENAME* ofn) { return detail::fileDialog(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return detail::fileDialog(ofn, true); }
// The value remains until the next open or save call resets it.
DWORD CommDlgExtendedError() { return detail::lastError(); }

}  // namespace win32
