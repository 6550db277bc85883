#include "platform/forms/folder_lists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

#include "platform/forms/form.h"

namespace forms {
namespace {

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
  const auto& other = static_cast<const DirListBox&>(from);
  path_ = other.path_;
  rows_ = other.rows_;
  current_ = other.current_;
}

QWidget* DirListBox::createWidget(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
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
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return false;
  const QString now = QDir::cleanPath(info.absoluteFilePath());
  if (now == path_) return true;
  path_ = now;
  // The folders from the root down to the current one, then its sub-folders.
  rows_.clear();
  for (QString f = path_;; f = QFileInfo(f).path()) {
    rows_.prepend(f);
    if (QDir(f).isRoot() || QFileInfo(f).path() == f) break;
  }
  current_ = static_cast<int>(rows_.size()) - 1;
  for (const QString& sub :
       QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    rows_ << QDir(path_).filePath(sub);
  refill();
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
  if (!tree) return;
  syncing_ = true;
  tree->clear();
  const QIcon open = styleOf(tree)->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = styleOf(tree)->standardIcon(QStyle::SP_DirClosedIcon);
  QTreeWidgetItem* parent = nullptr;
  for (int i = 0; i < rows_.size(); ++i) {
    const QString name = i == 0 ? rows_[i] : QFileInfo(rows_[i]).fileName();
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
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.isDir()) return false;
  path_ = QDir::cleanPath(info.absoluteFilePath());
  files_ = QDir(path_).entryList(pattern_.split(u' ', Qt::SkipEmptyParts), QDir::Files,
                                 QDir::Name | QDir::IgnoreCase);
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
  syncing_ = true;
  list->clear();
  list->addItems(files_);
  list->setCurrentRow(selected_);
  syncing_ = false;
}

}  // namespace forms
