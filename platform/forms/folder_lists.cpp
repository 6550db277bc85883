/*
 * Holds the state of four file-system lists in plain members and draws their Qt widgets from it,
 * so the lists can be set and read before a widget exists. A setter checks its input, stores the
 * new state, brings the widget into line and then calls onChange. What the user does in a widget
 * comes back through the same setters, by way of ChooseRow or ListIndex. While refill or a setter
 * changes the widget itself, syncing_ is true and the signal handlers do nothing. widgetCreated
 * connects the signals and then calls refill to show what was set earlier.
 */
#include "platform/forms/folder_lists.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

#include "platform/base/paths.h"
#include "platform/base/shell_folders.h"
#include "platform/forms/form.h"

namespace forms {
namespace {

// FOLDER as the lists keep it, whole and clean; empty when it is no folder.
QString existingFolder(const QString& folder) {
  // A relative folder is taken from the working directory, and cleanPath drops "..", doubled and
  // trailing slashes: "/usr/../etc/" becomes "/etc". The setters compare paths as strings, so they
  // need this one form. Symbolic links are not resolved.
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return {};
  return QDir::cleanPath(info.absoluteFilePath());
}

// The folders from the root down to FOLDER.
QStringList foldersDownTo(const QString& folder) {
  // Climbs from the folder to its parents and puts each in front: "/usr/share" gives "/", "/usr",
  // "/usr/share". The second test in the loop ends it for a path that is its own parent but does
  // not count as a root.
  QStringList rows;
  for (QString f = folder;; f = QFileInfo(f).path()) {
    rows.prepend(f);
    if (QDir(f).isRoot() || QFileInfo(f).path() == f) break;
  }
  return rows;
}

// The item data that holds a row's index in rows_. Tree items are nested, so their place under a
// parent does not tell the row.
constexpr int kRowRole = Qt::UserRole + 1;

QStyle* styleOf(const QWidget* w) { return w ? w->style() : QApplication::style(); }

}  // namespace

DirListBox::DirListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::DirListBox, std::move(name), index) {
  resetProperties();
}

void DirListBox::resetProperties() {
  path_.clear();
  rows_.clear();
  current_ = -1;
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void DirListBox::copyOwnProperties(const Control& from) {
  // The cast is unchecked: the source must be a DirListBox too. The same holds for the other
  // lists' copies.
  const auto& other = static_cast<const DirListBox&>(from);
  path_ = other.path_;
  rows_ = other.rows_;
  // An index into rows_, so the two are copied together. Nothing is redrawn here.
  current_ = other.current_;
}

QWidget* DirListBox::createWidget(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
  // The user cannot fold rows away; refill expands them all, so each entry of rows_ has a visible
  // item.
  tree->setItemsExpandable(false);
  tree->setIndentation(12);
  return tree;
}

void DirListBox::widgetCreated() {
  auto* tree = static_cast<QTreeWidget*>(widget());
  onSignal(tree, &QTreeWidget::itemActivated, [this](QTreeWidgetItem* item, int) {
    if (!syncing_ && item) ChooseRow(item->data(0, kRowRole).toInt());
  });
  onSignal(tree, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
    if (!syncing_ && item) ChooseRow(item->data(0, kRowRole).toInt());
  });
  refill();
}

QString DirListBox::Path() const {
  touch();
  return path_;
}

bool DirListBox::Path(const QString& folder) {
  touch();
  // ChooseRow passes a reference into rows_, which is replaced below. The folder must therefore be
  // read here, into a copy, and not used after that.
  const QString now = existingFolder(folder);
  if (now.isEmpty()) return false;
  // Setting the current folder again succeeds, but does not read its sub-folders anew or call
  // onChange.
  if (now == path_) return true;
  path_ = now;
  // The folders from the root down to the current one, then its sub-folders.
  rows_ = foldersDownTo(path_);
  // Taken before the sub-folders are appended, while the current folder is still the last row: for
  // "/usr/share" that is row 2, and its sub-folders start at row 3.
  current_ = static_cast<int>(rows_.size()) - 1;
  // Hidden folders are left out, since QDir lists them only when asked with QDir::Hidden.
  for (const QString& sub :
       QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    rows_ << QDir(path_).filePath(sub);
  refill();
  // Called last, so that a handler reading Path, Rows or ListIndex sees the new folder.
  if (onChange) onChange();
  return true;
}

QStringList DirListBox::Rows() const {
  touch();
  return rows_;
}

int DirListBox::ListIndex() const {
  touch();
  return current_;
}

void DirListBox::ChooseRow(int row) {
  if (row >= 0 && row < rows_.size()) Path(rows_[row]);
}

void DirListBox::refill() {
  auto* tree = qobject_cast<QTreeWidget*>(widget());
  // Without a widget there is nothing to draw; widgetCreated calls refill again once there is one.
  if (!tree) return;
  syncing_ = true;
  tree->clear();
  const QIcon open = styleOf(tree)->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = styleOf(tree)->standardIcon(QStyle::SP_DirClosedIcon);
  QTreeWidgetItem* parent = nullptr;
  for (int i = 0; i < rows_.size(); ++i) {
    // The root keeps its whole path, because the file name of "/" is empty.
    const QString name = i == 0 ? rows_[i] : QFileInfo(rows_[i]).fileName();
    // Rows up to current_ form a chain, each the child of the row before; the later rows all hang
    // under the current folder. With current_ at 2, rows 0 to 2 nest and row 3 onwards are
    // children of row 2.
    auto* item = i <= current_ ? (parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree))
                               : new QTreeWidgetItem(parent);
    item->setText(0, name);
    item->setIcon(0, i <= current_ ? open : closed);
    item->setData(0, kRowRole, i);
    if (i <= current_) parent = item;
    if (i == current_) tree->setCurrentItem(item);
  }
  tree->expandAll();
  syncing_ = false;
}

FileListBox::FileListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::FileListBox, std::move(name), index) {
  resetProperties();
}

void FileListBox::resetProperties() {
  path_.clear();
  pattern_ = QStringLiteral("*");
  files_.clear();
  selected_ = -1;
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void FileListBox::copyOwnProperties(const Control& from) {
  const auto& other = static_cast<const FileListBox&>(from);
  path_ = other.path_;
  pattern_ = other.pattern_;
  files_ = other.files_;
  selected_ = other.selected_;
}

QWidget* FileListBox::createWidget(QWidget* parent) { return new QListWidget(parent); }

void FileListBox::widgetCreated() {
  auto* list = static_cast<QListWidget*>(widget());
  onSignal(list, &QListWidget::currentRowChanged, [this](int row) {
    if (!syncing_) ListIndex(row);
  });
  refill();
}

QString FileListBox::Path() const {
  touch();
  return path_;
}

bool FileListBox::Path(const QString& folder) {
  touch();
  const QString now = existingFolder(folder);
  if (now.isEmpty()) return false;
  // Unlike the folder list, this one does not stop when the folder is unchanged: Pattern sets the
  // same path again to have the files read anew. So onChange is called and the selection cleared
  // then too.
  path_ = now;
  // Each blank-separated part is a wildcard of its own: "*.txt *.htm" lists the files that match
  // either.
  files_ = QDir(path_).entryList(pattern_.split(u' ', Qt::SkipEmptyParts), QDir::Files,
                                 QDir::Name | QDir::IgnoreCase);
  // The old index would point at some other file in the new list.
  selected_ = -1;
  refill();
  if (onChange) onChange();
  return true;
}

QString FileListBox::Pattern() const {
  touch();
  return pattern_;
}

void FileListBox::Pattern(const QString& patterns) {
  touch();
  pattern_ = patterns.trimmed().isEmpty() ? QStringLiteral("*") : patterns.trimmed();
  // Before a folder is set the pattern is only stored; the first Path call applies it.
  if (!path_.isEmpty()) Path(path_);
}

QStringList FileListBox::Files() const {
  touch();
  return files_;
}

QString FileListBox::FileName() const {
  touch();
  return selected_ >= 0 && selected_ < files_.size() ? files_[selected_] : QString();
}

bool FileListBox::FileName(const QString& name) {
  touch();
  // On a file system that tells case apart, two names may both match; the first in list order is
  // chosen.
  for (int i = 0; i < files_.size(); ++i)
    if (files_[i].compare(name, Qt::CaseInsensitive) == 0) {
      ListIndex(i);
      return true;
    }
  return false;
}

int FileListBox::ListIndex() const {
  touch();
  return selected_;
}

void FileListBox::ListIndex(int v) {
  touch();
  // Any index outside the list means no selection: with three files, 3 and -1 both give -1.
  const int now = v >= 0 && v < files_.size() ? v : -1;
  if (now == selected_) return;
  selected_ = now;
  if (auto* list = qobject_cast<QListWidget*>(widget())) {
    syncing_ = true;
    list->setCurrentRow(selected_);
    syncing_ = false;
  }
  if (onChange) onChange();
}

void FileListBox::refill() {
  auto* list = qobject_cast<QListWidget*>(widget());
  if (!list) return;
  // Clearing the list moves its current row and sends currentRowChanged; unguarded, the handler
  // would overwrite selected_ before it is put back below.
  syncing_ = true;
  list->clear();
  list->addItems(files_);
  list->setCurrentRow(selected_);
  syncing_ = false;
}

namespace {

// Takes a root as drives_ holds it, "\" or a letter form such as "C:\". It must not be empty,
// since its first character is read.
QString rootFolder(const QString& root) {
  return root == u"\\" ? QStringLiteral("/")
                       : QString::fromStdString(platform::paths::driveFolder(root[0].toLatin1()));
}

// A lone "/" is kept, as cutting it would leave no path at all.
QString withoutSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

}  // namespace

DriveListBox::DriveListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::DriveListBox, std::move(name), index) {
  resetProperties();
}

void DriveListBox::resetProperties() {
  drives_.clear();
  selected_ = -1;
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
  // With selected_ at -1 there is no choice to keep, so this selects row 0, the file system's
  // root.
  RefreshDrives();
}

void DriveListBox::copyOwnProperties(const Control& from) {
  const auto& other = static_cast<const DriveListBox&>(from);
  drives_ = other.drives_;
  selected_ = other.selected_;
}

QWidget* DriveListBox::createWidget(QWidget* parent) { return new QComboBox(parent); }

void DriveListBox::widgetCreated() {
  auto* combo = static_cast<QComboBox*>(widget());
  onSignal(combo, &QComboBox::currentIndexChanged, [this](int row) {
    if (!syncing_) ListIndex(row);
  });
  refill();
}

QStringList DriveListBox::Drives() const {
  touch();
  return drives_;
}

void DriveListBox::RefreshDrives() {
  // The choice is kept by name, since rows shift as drives come and go: "E:\" at row 2 moves to
  // row 3 when "D:\" appears before it.
  const QString chosen = selected_ >= 0 ? drives_.value(selected_) : QString();
  drives_ = QStringList{QStringLiteral("\\")};
  for (const char letter : platform::paths::presentDrives())
    drives_ << QString(QLatin1Char(letter)) + QStringLiteral(":\\");
  // A chosen drive that is gone gives -1, no choice; with none chosen before, the root is taken.
  // onChange is not called in either case.
  selected_ = chosen.isEmpty() ? 0 : static_cast<int>(drives_.indexOf(chosen));
  refill();
}

QString DriveListBox::Drive() const {
  touch();
  return selected_ >= 0 ? drives_.value(selected_) : QString();
}

bool DriveListBox::Drive(const QString& path) {
  touch();
  if (path.isEmpty()) return false;
  // Only the first character counts: "c:\docs" selects "C:\" and "/usr" selects "\". The search
  // below is case-sensitive, so drives_ must hold capital letters.
  const QChar first = path[0];
  const QString root = first == u'\\' || first == u'/'
                           ? QStringLiteral("\\")
                           : QString(first.toUpper()) + QStringLiteral(":\\");
  const qsizetype row = drives_.indexOf(root);
  if (row < 0) return false;
  ListIndex(static_cast<int>(row));
  return true;
}

int DriveListBox::ListIndex() const {
  touch();
  return selected_;
}

void DriveListBox::ListIndex(int v) {
  touch();
  const int now = v >= 0 && v < drives_.size() ? v : -1;
  if (now == selected_) return;
  selected_ = now;
  if (auto* combo = qobject_cast<QComboBox*>(widget())) {
    syncing_ = true;
    combo->setCurrentIndex(selected_);
    syncing_ = false;
  }
  if (onChange) onChange();
}

QString DriveListBox::DriveFolder() const {
  const QString root = Drive();
  return root.isEmpty() ? QString() : rootFolder(root);
}

void DriveListBox::refill() {
  auto* combo = qobject_cast<QComboBox*>(widget());
  if (!combo) return;
  // An emptied combo box reports row -1, and its first new item makes row 0 current. Without the
  // guard both would reach ListIndex, lose the stored choice and call onChange.
  syncing_ = true;
  combo->clear();
  const QIcon icon = styleOf(combo)->standardIcon(QStyle::SP_DriveHDIcon);
  for (const QString& root : drives_)
    // A drive shows where its folder lies: "c:  /home/ann/drive-c".
    combo->addItem(icon, root == u"\\" ? QStringLiteral("/")
                                       : root.left(2).toLower() + QStringLiteral("  ") +
                                             withoutSlash(rootFolder(root)));
  combo->setCurrentIndex(selected_);
  syncing_ = false;
}

FolderComboBox::FolderComboBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::FolderComboBox, std::move(name), index) {
  resetProperties();
}

void FolderComboBox::resetProperties() {
  path_.clear();
  rows_.clear();
  depth_ = 0;
  current_ = -1;
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void FolderComboBox::copyOwnProperties(const Control& from) {
  const auto& other = static_cast<const FolderComboBox&>(from);
  path_ = other.path_;
  rows_ = other.rows_;
  depth_ = other.depth_;
  current_ = other.current_;
}

QWidget* FolderComboBox::createWidget(QWidget* parent) { return new QComboBox(parent); }

void FolderComboBox::widgetCreated() {
  auto* combo = static_cast<QComboBox*>(widget());
  // activated comes only from the user's choice, not from setCurrentIndex. Picking the current
  // folder again ends in Path's early return.
  onSignal(combo, &QComboBox::activated, [this](int row) {
    if (!syncing_) ChooseRow(row);
  });
  refill();
}

QString FolderComboBox::Path() const {
  touch();
  return path_;
}

bool FolderComboBox::Path(const QString& folder) {
  touch();
  const QString now = existingFolder(folder);
  if (now.isEmpty()) return false;
  if (now == path_) return true;
  path_ = now;
  rows_ = foldersDownTo(path_);
  // Counted before the places are added: "/srv/data" gives three rows, so depth_ is 3, current_ is
  // 2 and the places start at row 3.
  depth_ = static_cast<int>(rows_.size());
  current_ = depth_ - 1;
  // The user's places, and the drives, where they are not listed already.
  QStringList places = {QDir::homePath(),
                        withoutSlash(QString::fromStdString(platform::paths::desktopFolder()))};
  for (const char letter : platform::paths::presentDrives())
    places << withoutSlash(QString::fromStdString(platform::paths::driveFolder(letter)));
  // rows_ grows within the loop, so the test also drops a place equal to an earlier one, not just
  // those among the folders above. Places that are not existing folders are skipped.
  for (const QString& place : places)
    if (!place.isEmpty() && QFileInfo(place).isDir() && !rows_.contains(QDir::cleanPath(place)))
      rows_ << QDir::cleanPath(place);
  refill();
  if (onChange) onChange();
  return true;
}

QStringList FolderComboBox::Rows() const {
  touch();
  return rows_;
}

int FolderComboBox::ListIndex() const {
  touch();
  return current_;
}

void FolderComboBox::ChooseRow(int row) {
  // Choosing a place rebuilds the rows around it, so row numbers from before the call no longer
  // hold.
  if (row >= 0 && row < rows_.size()) Path(rows_[row]);
}

void FolderComboBox::refill() {
  auto* combo = qobject_cast<QComboBox*>(widget());
  if (!combo) return;
  syncing_ = true;
  combo->clear();
  const QIcon open = styleOf(combo)->standardIcon(QStyle::SP_DirOpenIcon);
  // The open icon marks the chosen folder and those above it, the rows before depth_; the places
  // get the closed one.
  const QIcon closed = styleOf(combo)->standardIcon(QStyle::SP_DirClosedIcon);
  // Each folder by its whole path, so that the closed combo says where it is.
  for (int i = 0; i < rows_.size(); ++i) combo->addItem(i < depth_ ? open : closed, rows_[i]);
  combo->setCurrentIndex(current_);
  syncing_ = false;
}

}  // namespace forms
