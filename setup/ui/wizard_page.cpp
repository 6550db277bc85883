#include "setup/ui/wizard_page.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "platform/base/paths.h"
#include "platform/base/sound.h"
#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "platform/gui/answers.h"
#include "setup/core/html_links.h"
#include "setup/core/native_paths.h"
#include "setup/core/page_rules.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/ui/host_form.h"

namespace setup::ui {
namespace {

double pageTx() { return forms::Screen().TwipsPerPixelX(); }
double pageTy() { return forms::Screen().TwipsPerPixelY(); }
std::string pageBytes(const QString& text) { return platform::text::toCp1252(text); }
QString pageText(const std::string& bytes) { return platform::text::fromCp1252(bytes); }
QString trueFalse(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }
bool isTrue(const QString& v) { return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

// A feature's icon: a disk that is installed, or a red cross over it.
forms::Picture featureIcon(bool installed) {
  static const forms::Picture icons[2] = {[] {
                                            QImage image(16, 16, QImage::Format_ARGB32);
                                            image.fill(Qt::transparent);
                                            QPainter painter(&image);
                                            painter.setRenderHint(QPainter::Antialiasing);
                                            painter.setBrush(QColor(0x9a, 0x9a, 0x9a));
                                            painter.setPen(QColor(0x55, 0x55, 0x55));
                                            painter.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 2, 2);
                                            painter.setPen(QPen(QColor(0xcc, 0x00, 0x00), 2.2));
                                            painter.drawLine(QPointF(4, 3), QPointF(12, 13));
                                            painter.drawLine(QPointF(12, 3), QPointF(4, 13));
                                            return forms::Picture(image);
                                          }(),
                                          [] {
                                            QImage image(16, 16, QImage::Format_ARGB32);
                                            image.fill(Qt::transparent);
                                            QPainter painter(&image);
                                            painter.setRenderHint(QPainter::Antialiasing);
                                            painter.setBrush(QColor(0xc8, 0xd0, 0xd8));
                                            painter.setPen(QColor(0x50, 0x58, 0x60));
                                            painter.drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 2, 2);
                                            painter.setPen(Qt::NoPen);
                                            painter.setBrush(QColor(0x20, 0xa0, 0x30));
                                            painter.drawEllipse(QRectF(10, 9, 3, 3));
                                            return forms::Picture(image);
                                          }()};
  return icons[installed ? 1 : 0];
}

constexpr int kWidth = 480;
constexpr int kMargin = 16;
constexpr int kRow = 24;
constexpr int kIndent = 20;
// A watched memo's MaxLength once its text has been read to the end, and the
// length the readme and licence memos take at least.
constexpr int kReadToEnd = 2147483647;
constexpr int kLongText = 1048576;
// Rules that set properties whose handlers run the rules again nest; a page
// whose rules keep feeding each other stops here instead of without end.
constexpr int kMaxRulesDepth = 8;

}  // namespace

template <class C>
C* WizardPage::make(std::vector<forms::Control*>& into, const std::string& name) {
  // Names are the page's own: a name another control has already gets a
  // number after it (the second control of the variable DIR is DIR2).
  std::string unique = name;
  for (int n = 2; find(pageText(unique)) != nullptr; ++n) unique = name + std::to_string(n);
  auto control = std::make_unique<C>(*this, unique);
  C* raw = control.get();
  owned_.push_back(std::move(control));
  into.push_back(raw);
  return raw;
}

WizardPage::WizardPage(const QString& name, const PageFile& page, PageServices services)
    : forms::Form(pageBytes(name)), page_(page), services_(std::move(services)) {
  // The controls exist before the form loads; design() gives them their places and texts.
  int labels = 0;
  auto labelName = [&] { return "Label" + std::to_string(++labels); };
  for (const PageRow& row : page_.rows) {
    Row r{&row, {}};
    switch (row.kind) {
      case PageRow::Kind::Text:
        make<forms::Label>(r.controls, labelName());
        break;
      case PageRow::Kind::Edit: {
        make<forms::Label>(r.controls, labelName());
        auto* box = make<forms::TextBox>(r.controls, pageBytes(row.variable));
        bound_.emplace_back(row.variable, box);
        // A folder box (Tag 2) follows the folder picked; one of Tag 100
        // follows its variable as other controls change it.
        if (row.tag == 2) folderBoxes_.push_back(box);
        if (row.tag == 100) fileSystem_.push_back({row.variable, box, row.tag});
        const bool path = row.tag == 2 || row.tag == 100;
        box->onChange = [this, box, path, variable = row.variable] {
          if (suppress_) return;
          if (services_.define)
            services_.define(variable, path ? pathTyped(box) : pageText(box->Text()),
                             QStringLiteral("Edit1Change"));
          ReflectComponentInfo();
          NewFileSystemReflection();
          ReflectRules();
          advanceWhenFull(box);
        };
        break;
      }
      case PageRow::Kind::Check: {
        auto* box = make<forms::CheckBox>(r.controls, pageBytes(row.variable));
        bound_.emplace_back(row.variable, box);
        box->onClick = [this, box, variable = row.variable] {
          if (suppress_) return;
          if (services_.define)
            services_.define(variable, BoolToText(box->Value() == 1),
                             QStringLiteral("CheckBox1Click"));
          ReflectRules();
        };
        break;
      }
      case PageRow::Kind::Memo: {
        auto* memo = make<forms::TextBox>(r.controls, pageBytes(row.variable));
        // The first memo of a page is watched: once its end has been in view
        // (the readme or licence read to the end) its MaxLength says so.
        if (!watchedMemo_) {
          watchedMemo_ = memo;
          // Looked at once the scroll, the key or the layout it caused is done.
          auto later = [this] {
            QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), this] {
              if (alive.lock()) memoScrolled();
            });
          };
          memo->onScroll = later;
          memo->onKeyDown = [later](int&, int) { later(); };
          memo->onMouseUp = [later](int, int, float, float) { later(); };
        }
        break;
      }
      case PageRow::Kind::Folder: {
        make<forms::Label>(r.controls, labelName());
        auto* box = make<forms::TextBox>(r.controls, pageBytes(row.variable));
        folderBoxes_.push_back(box);
        bound_.emplace_back(row.variable, box);
        box->onChange = [this, box, variable = row.variable] {
          if (suppress_) return;
          if (services_.define)
            services_.define(variable, pathTyped(box), QStringLiteral("Edit1Change"));
          ReflectComponentInfo();
          NewFileSystemReflection();
          ReflectRules();
          advanceWhenFull(box);
        };
        auto* browse = make<forms::CommandButton>(r.controls, "Browse");
        browse->onClick = [this, browse] { tagClick(browse, 4); };
        break;
      }
      case PageRow::Kind::Radio: {
        auto* option = make<forms::OptionButton>(r.controls, pageBytes(row.variable));
        radios_.emplace_back(row.variable, option);
        bound_.emplace_back(row.variable, option);
        option->onClick = [this] { radioClicked(); };
        break;
      }
      case PageRow::Kind::List: {
        auto* list = make<forms::ListBox>(r.controls, pageBytes(row.variable));
        bound_.emplace_back(row.variable, list);
        list->onClick = [this, list, variable = row.variable] {
          if (suppress_) return;
          if (services_.define)
            services_.define(variable, pageText(list->Text()) + QStringLiteral("\r\n"),
                             QStringLiteral("ListBox1Click"));
          ReflectRules();
        };
        break;
      }
      case PageRow::Kind::Combo: {
        auto* combo = make<forms::ComboBox>(r.controls, pageBytes(row.variable));
        bound_.emplace_back(row.variable, combo);
        auto write = [this, combo, variable = row.variable](const QString& writer) {
          if (suppress_) return;
          if (services_.define) services_.define(variable, pageText(combo->Text()), writer);
          ReflectRules();
        };
        combo->onClick = [write] { write(QStringLiteral("ComboBox1Click")); };
        combo->onChange = [write] { write(QStringLiteral("ComboBox1Change")); };
        break;
      }
      case PageRow::Kind::Image: {
        auto* image = make<forms::Image>(r.controls, pageBytes(row.variable));
        if (row.tag >= 1 && row.tag <= 6)
          image->onClick = [this, image, tag = row.tag] { tagClick(image, tag); };
        break;
      }
      case PageRow::Kind::Html: {
        auto* viewer = make<forms::HtmlViewer>(r.controls, pageBytes(row.variable));
        viewer->onHotSpotClick = [this, viewer](const QString& link, bool& handled) {
          hotSpot(viewer, link, handled);
        };
        viewer->onMetaRefresh = [this, viewer](int delay, const QString& link) {
          metaRefresh(viewer, delay, link);
        };
        break;
      }
      case PageRow::Kind::FolderList: {
        auto* list = make<forms::DirListBox>(r.controls, pageBytes(row.variable));
        fileSystem_.push_back({row.variable, list, row.tag});
        list->onChange = [this, list, variable = row.variable, tag = row.tag] {
          if (!suppress_)
            fileSystemChosen(variable, list->Path(), false, tag,
                             QStringLiteral("DirectoryListBox1Change"));
        };
        break;
      }
      case PageRow::Kind::FileList: {
        auto* list = make<forms::FileListBox>(r.controls, pageBytes(row.variable));
        fileSystem_.push_back({row.variable, list, row.tag});
        list->onChange = [this, list, variable = row.variable, tag = row.tag] {
          if (suppress_ || list->FileName().isEmpty()) return;
          fileSystemChosen(variable, QDir(list->Path()).filePath(list->FileName()), true, tag,
                           QStringLiteral("FileListBox1Change"));
        };
        break;
      }
      case PageRow::Kind::Drives: {
        auto* drives = make<forms::DriveListBox>(r.controls, pageBytes(row.variable));
        fileSystem_.push_back({row.variable, drives, row.tag});
        drives->onChange = [this, drives, variable = row.variable, tag = row.tag] {
          if (!suppress_ && !drives->Drive().isEmpty())
            fileSystemChosen(variable, drives->DriveFolder(), false, tag,
                             QStringLiteral("DriveComboBox1Change"));
        };
        break;
      }
      case PageRow::Kind::FolderCombo: {
        auto* combo = make<forms::FolderComboBox>(r.controls, pageBytes(row.variable));
        fileSystem_.push_back({row.variable, combo, row.tag});
        combo->onChange = [this, combo, variable = row.variable, tag = row.tag] {
          if (!suppress_)
            fileSystemChosen(variable, combo->Path(), false, tag,
                             QStringLiteral("PTShellCombo1Change"));
        };
        break;
      }
      case PageRow::Kind::Button: {
        auto* button = make<forms::CommandButton>(r.controls, pageBytes(row.variable));
        button->onClick = [this, button, tag = row.tag] { tagClick(button, tag); };
        break;
      }
      case PageRow::Kind::Progress:
        progressText_ = make<forms::Label>(r.controls, labelName());
        progressItem_ = make<forms::Label>(r.controls, labelName());
        progressBar_ = make<forms::ProgressBar>(r.controls, "ProgressBar1");
        break;
      case PageRow::Kind::Static:
        statics_.emplace_back(make<forms::Label>(r.controls, pageBytes(row.variable)), row.tag);
        break;
      case PageRow::Kind::FeatureTree: {
        if (!services_.components || featureTree_) break;  // one tree a page
        treeVariable_ = row.variable;
        tree_ = script::FillFeatureTree(*services_.components);
        featureTree_ = make<forms::TreeView>(r.controls, pageBytes(row.variable));
        featureTree_->onNodeCheck = [this](int node) { treeNodeClicked(node); };
        featureTree_->onNodeClick = [this](int node) { treeNodeSelected(node); };
        featureTree_->onNodeMenu = [this](int node) {
          if (suppress_ || !services_.host) return;
          const script::FeatureNode& n = tree_.nodes[static_cast<std::size_t>(node)];
          if (n.data == 0 || services_.components->IsComponentOrParentLocked(
                                 services_.components->names().value(n.data - 1)))
            return;
          currentComponent_ = tree_.path(node);
          services_.host->popupFeatureMenu(
              [this, node](script::FeatureAction action) { applyFeatureAction(node, action); });
          ReflectComponentInfo();
          ReflectRules();
        };
        break;
      }
      case PageRow::Kind::FeatureList: {
        if (!services_.components || !itemBoxes_.empty()) break;  // one list a page
        items_ = script::FillFeatureCheckList(*services_.components);
        for (std::size_t i = 0; i < items_.size(); ++i) {
          auto* box = make<forms::CheckBox>(r.controls, pageBytes(items_[i].text));
          itemBoxes_.push_back(box);
          box->onClick = [this, i] { listItemClicked(i); };
        }
        break;
      }
    }
    rows_.push_back(std::move(r));
  }
  std::vector<forms::Control*> buttons;
  for (const QString& b : page_.buttons) {
    const int code = b == u"back" ? kPageBack : b == u"cancel" ? kPageCancel : kPageNext;
    auto* button = make<forms::CommandButton>(buttons, b == u"back"     ? "Back"
                                                       : b == u"cancel" ? "Cancel"
                                                       : b == u"finish" ? "Finish"
                                                                        : "Next");
    buttons_.push_back(button);
    button->onClick = [this, button, code] { roleClick(button, code); };
  }
  // The page timer: the progress of the work going on, once a second.
  std::vector<forms::Control*> timers;
  timer_ = make<forms::Timer>(timers, "Timer");
  timer_->onTimer = [this] { refresh(); };
  // The refresh an HTML page asked for, once its delay is over.
  metaTimer_ = make<forms::Timer>(timers, "MetaTimer");
  metaTimer_->onTimer = [this] {
    metaTimer_->Enabled(false);
    // Only while the viewer still shows the document that asked.
    if (!refreshViewer_ || refreshViewer_->CurrentFile() != refreshDocument_) return;
    if (refreshViewer_->LoadFile(refreshTarget_) && !refreshViewer_->DocumentTitle().isEmpty())
      Caption(pageBytes(refreshViewer_->DocumentTitle()));
  };
  Load();
  scriptAnswerable(true);
  watchMinimise();
}

WizardPage::~WizardPage() = default;

void WizardPage::design() {
  suppress_ = true;
  BorderStyle(3);  // a fixed dialog frame
  localized_.clear();
  const QString pageCaption = localize(pageKey(), page_.caption);
  Caption(pageBytes(services_.title ? services_.title(pageCaption) : pageCaption));
  int y = kMargin;
  const int inner = kWidth - 2 * kMargin;
  auto place = [&](forms::Control* c, int height, int indent = 0) {
    c->Move((kMargin + indent) * pageTx(), y * pageTy(), (inner - indent) * pageTx(),
            height * pageTy());
    y += height;
  };
  // A control's design text, filed and shown as the page's texts are.
  auto text = [&](forms::Control* c, const QString& design) {
    localized_.push_back(c);
    c->Caption(pageBytes(localize(pageText(c->Name()), design)));
  };
  auto label = [&](forms::Control* c, const QString& caption, int height, bool own = true) {
    auto* l = static_cast<forms::Label*>(c);
    place(l, height);
    l->WordWrap(true);
    if (own)
      text(l, caption);
    else
      l->Caption(pageBytes(shown(caption)));
  };
  // The target folder as the page shows, and its part that does not exist yet.
  {
    const QString target = services_.expand(QStringLiteral("$TARGETDIR$"));
    folderBase_ = target == u"$TARGETDIR$" || target.isEmpty() ? QString() : shownPath(target);
    folderTail_.clear();
    if (!folderBase_.isEmpty()) {
      QString existing = QDir::cleanPath(folderBase_);
      while (!existing.isEmpty() && existing != u"/" && !QFileInfo(existing).isDir())
        existing = QFileInfo(existing).path();
      folderTail_ = QDir(existing).relativeFilePath(QDir::cleanPath(folderBase_));
      if (folderTail_ == u".") folderTail_.clear();
    }
  }
  for (const Row& r : rows_) {
    const PageRow& row = *r.row;
    const QString value = services_.expand(u'$' + row.variable + u'$');
    // A value of its own: the variable is there and names something.
    const bool bound = !value.isEmpty() && value != u'$' + row.variable + u'$';
    switch (row.kind) {
      case PageRow::Kind::Text:
        label(r.controls[0], row.text, 2 * kRow);
        break;
      case PageRow::Kind::Edit: {
        label(r.controls[0], row.text, kRow);
        place(r.controls[1], kRow - 2);
        auto* box = static_cast<forms::TextBox*>(r.controls[1]);
        box->Tag(std::to_string(row.tag));
        QString starts = bound ? value : QString();
        // An edit left empty starts with what its Tag names.
        static const char* const kDefaults[] = {"$STARTMENU$", "$TARGETDIR$", "$USERNAME$",
                                                "$USERCOMPANY$"};
        if (starts.isEmpty() && row.tag >= 1 && row.tag <= 4) {
          const QString reference = QLatin1String(kDefaults[row.tag - 1]);
          starts = services_.expand(reference);
          if (starts == reference) starts.clear();
        }
        box->Text(pageBytes(shownPath(starts)));
        box->AutoCompleteFolders(row.tag == 2 || (row.tag == 100 && followsList(row.variable)));
        y += 10;
        break;
      }
      case PageRow::Kind::Check: {
        auto* box = static_cast<forms::CheckBox*>(r.controls[0]);
        place(box, kRow);
        text(box, row.text);
        box->Value(value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0);
        break;
      }
      case PageRow::Kind::Memo: {
        auto* memo = static_cast<forms::TextBox*>(r.controls[0]);
        memo->MultiLine(true);
        memo->ScrollBars(2);  // vertical
        memo->Locked(true);
        memo->Tag(std::to_string(row.tag));
        // The readme and the licence may be long.
        if ((row.tag == 1 || row.tag == 2) && memo->MaxLength() < kLongText)
          memo->MaxLength(kLongText);
        place(memo, 6 * kRow);
        memo->Text(pageBytes(memoText(row.tag, row.text).replace(u'\n', QStringLiteral("\r\n"))));
        // A memo without a scroll bar shows all of its text.
        if (memo == watchedMemo_ && !(memo->ScrollBars() & 2)) memo->MaxLength(kReadToEnd);
        y += 8;
        break;
      }
      case PageRow::Kind::Folder: {
        r.controls[1]->Tag("2");
        r.controls[2]->Tag("4");
        label(r.controls[0], row.text, kRow);
        r.controls[1]->Move(kMargin * pageTx(), y * pageTy(), (inner - 88) * pageTx(),
                            (kRow - 2) * pageTy());
        static_cast<forms::TextBox*>(r.controls[1])->Text(pageBytes(shownPath(value)));
        static_cast<forms::TextBox*>(r.controls[1])->AutoCompleteFolders(true);
        r.controls[2]->Move((kWidth - kMargin - 80) * pageTx(), (y - 1) * pageTy(), 80 * pageTx(),
                            kRow * pageTy());
        text(r.controls[2], QStringLiteral("B&rowse..."));
        y += kRow + 10;
        break;
      }
      case PageRow::Kind::Radio: {
        auto* option = static_cast<forms::OptionButton*>(r.controls[0]);
        place(option, kRow);
        text(option, row.text);
        if (value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) option->Value(true);
        break;
      }
      case PageRow::Kind::List: {
        auto* list = static_cast<forms::ListBox*>(r.controls[0]);
        for (const QString& item : row.text.split(u'|', Qt::SkipEmptyParts))
          list->AddItem(pageBytes(item.trimmed()));
        place(list, 4 * kRow);
        const QString chosen = value.section(QStringLiteral("\r\n"), 0, 0).trimmed();
        for (int i = 0; i < list->ListCount(); ++i)
          if (pageText(list->List(i)).compare(chosen, Qt::CaseInsensitive) == 0) list->ListIndex(i);
        y += 8;
        break;
      }
      case PageRow::Kind::Combo: {
        auto* combo = static_cast<forms::ComboBox*>(r.controls[0]);
        for (const QString& item : row.text.split(u'|', Qt::SkipEmptyParts))
          combo->AddItem(pageBytes(item.trimmed()));
        place(combo, kRow - 2);
        if (value != u'$' + row.variable + u'$')
          combo->Text(pageBytes(value));
        else if (combo->ListCount() > 0)
          combo->ListIndex(0);
        y += 8;
        break;
      }
      case PageRow::Kind::Image: {
        auto* image = static_cast<forms::Image*>(r.controls[0]);
        image->Tag(std::to_string(row.tag));
        // The file the variable of the image's name names, else the page's own.
        QString file = bound ? shownPath(value) : QString();
        if (!QFileInfo(file).isFile() && !row.text.isEmpty())
          file = QDir(services_.supportFolder).filePath(row.text);
        forms::Picture picture;
        try {
          if (QFileInfo(file).isFile()) picture = forms::LoadPicture(pageBytes(windowsForm(file)));
        } catch (const std::exception&) {
          // A picture that does not read leaves the place empty.
        }
        image->picture(picture);
        const int height = picture.isNull() ? kRow : std::min(picture.heightPixels(), 8 * kRow);
        image->Move(kMargin * pageTx(), y * pageTy(),
                    std::min(picture.isNull() ? inner : picture.widthPixels(), inner) * pageTx(),
                    height * pageTy());
        image->Stretch(!picture.isNull() && picture.heightPixels() > height);
        y += height + 8;
        break;
      }
      case PageRow::Kind::Html: {
        auto* viewer = static_cast<forms::HtmlViewer*>(r.controls[0]);
        viewer->Tag(std::to_string(row.tag));
        place(viewer, 8 * kRow);
        if (row.tag == 1) showIndex(viewer);
        y += 8;
        break;
      }
      case PageRow::Kind::FolderList: {
        auto* list = static_cast<forms::DirListBox*>(r.controls[0]);
        list->Tag(std::to_string(row.tag));
        place(list, 5 * kRow);
        if ((!bound || !list->Path(shownPath(value))) && row.tag == 1) {
          const QString nearest = nearestTargetFolder();
          if (!list->Path(nearest)) list->Path(QFileInfo(nearest).path());
        }
        y += 8;
        break;
      }
      case PageRow::Kind::FileList: {
        auto* list = static_cast<forms::FileListBox*>(r.controls[0]);
        list->Tag(std::to_string(row.tag));
        if (!row.text.isEmpty()) list->Pattern(row.text);
        place(list, 5 * kRow);
        const QFileInfo file(shownPath(value));
        if (bound && list->Path(file.path()))
          list->FileName(file.fileName());
        else if (row.tag == 1)
          list->Path(nearestTargetFolder());
        y += 8;
        break;
      }
      case PageRow::Kind::Drives: {
        auto* drives = static_cast<forms::DriveListBox*>(r.controls[0]);
        drives->Tag(std::to_string(row.tag));
        place(drives, kRow - 2);
        drives->RefreshDrives();
        if ((!bound || !drives->Drive(value)) && row.tag == 1) {
          const QString nearest = nearestTargetFolder();
          if (!nearest.isEmpty()) drives->Drive(windowsForm(nearest));
        }
        y += 8;
        break;
      }
      case PageRow::Kind::FolderCombo: {
        auto* combo = static_cast<forms::FolderComboBox*>(r.controls[0]);
        combo->Tag(std::to_string(row.tag));
        place(combo, kRow - 2);
        if ((!bound || !combo->Path(shownPath(value))) && row.tag == 1) {
          // The root of the drive the target folder lies on.
          const QString nearest = nearestTargetFolder();
          if (!nearest.isEmpty()) combo->Path(driveRootOf(nearest));
        }
        if (combo->Path().isEmpty()) combo->Path(QDir::homePath());
        y += 8;
        break;
      }
      case PageRow::Kind::Button:
        r.controls[0]->Tag(std::to_string(row.tag));
        r.controls[0]->Move(kMargin * pageTx(), y * pageTy(), 120 * pageTx(), kRow * pageTy());
        text(r.controls[0], row.text);
        y += kRow + 8;
        break;
      case PageRow::Kind::Progress:
        label(r.controls[0], QStringLiteral("$PROGRESSTEXT$"), kRow, false);
        place(r.controls[2], kRow - 6);
        r.controls[2]->Tag("1");
        y += 6;
        label(r.controls[1], {}, kRow, false);
        break;
      case PageRow::Kind::Static:
        label(r.controls[0], row.tag == 1 ? QStringLiteral("$PROGRESSTEXT$") : row.text, kRow,
              row.tag == 0);
        r.controls[0]->Tag(std::to_string(row.tag));
        break;
      case PageRow::Kind::FeatureTree: {
        if (r.controls.empty()) break;
        auto* view = static_cast<forms::TreeView*>(r.controls[0]);
        view->Tag("1");
        // The feature tree's nodes are added parents first: the view's
        // numbers are the tree's.
        for (const script::FeatureNode& n : tree_.nodes) view->AddNode(n.parent, pageBytes(n.text));
        if (!tree_.nodes.empty()) view->SelectedNode(tree_.inOrder().front());
        place(view, std::clamp(static_cast<int>(tree_.nodes.size()), 3, 8) * (kRow - 4) + 8);
        y += 8;
        break;
      }
      case PageRow::Kind::FeatureList:
        for (std::size_t i = 0; i < r.controls.size(); ++i) {
          place(r.controls[i], kRow);
          r.controls[i]->Caption(pageBytes(items_[i].text));
          r.controls[i]->Tag("1");
        }
        break;
    }
  }
  y += kMargin;
  int x = kWidth - kMargin - 88 * static_cast<int>(buttons_.size());
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const QString& b = page_.buttons[static_cast<qsizetype>(i)];
    forms::CommandButton* button = buttons_[i];
    button->Move((x + 8) * pageTx(), y * pageTy(), 80 * pageTx(), kRow * pageTy());
    x += 88;
    text(button, b == u"back"     ? QStringLiteral("< &Back")
                 : b == u"cancel" ? QStringLiteral("Cancel")
                 : b == u"finish" ? QStringLiteral("&Finish")
                                  : QStringLiteral("&Next >"));
    if (b == u"next" || b == u"finish") button->Default(true);
    if (b == u"cancel") button->Cancel(true);
  }
  timer_->Interval(1000);
  // The window with its frame (a fixed allowance for the border and title
  // bar), in the middle of the screen.
  const double width = (kWidth + 8) * pageTx();
  const double height = (y + kRow + kMargin + 31) * pageTy();
  Move((forms::Screen().Width() - width) / 2, (forms::Screen().Height() - height) / 2, width,
       height);
  showFeatureMarks();
  suppress_ = false;
  activate();
  refresh();
}

// What a page does once its controls show their values: the feature tree and
// list handled as if just changed (the first node is the one under the cursor,
// the list's marks go into the selection), then the texts and the rules.
void WizardPage::activate() {
  if (!tree_.nodes.empty()) {
    const int first = tree_.inOrder().front();
    currentComponent_ = tree_.path(first);
    if (services_.define && !treeVariable_.isEmpty())
      services_.define(treeVariable_, tree_.nodes[static_cast<std::size_t>(first)].text,
                       QStringLiteral("TreeView1Change"));
  }
  if (!items_.empty() && services_.components) {
    script::ApplyFeatureCheckList(*services_.components, items_);
    showFeatureMarks();
  }
  ReflectComponentInfo();
  ReflectRules();
}

void WizardPage::memoScrolled() {
  if (!watchedMemo_ || !IsLoaded() || watchedMemo_->MaxLength() == kReadToEnd ||
      !watchedMemo_->ScrolledToEnd())
    return;
  watchedMemo_->MaxLength(kReadToEnd);
  ReflectRules();
}

void WizardPage::showFeatureMarks() {
  const bool was = suppress_;
  suppress_ = true;
  if (featureTree_ && featureTree_->NodeCount() == static_cast<int>(tree_.nodes.size())) {
    // A feature installed whole is checked, one with parts left out partly
    // checked; its icon says whether it is installed, its note how big it is.
    std::function<bool(int)> whole = [&](int node) {
      const script::FeatureNode& n = tree_.nodes[static_cast<std::size_t>(node)];
      if (n.image != 1) return false;
      for (int child : n.children)
        if (!whole(child)) return false;
      return true;
    };
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
      const int node = static_cast<int>(i);
      const script::FeatureNode& n = tree_.nodes[i];
      featureTree_->NodeCheck(node, n.image != 1  ? forms::TreeView::Unchecked
                                    : whole(node) ? forms::TreeView::Checked
                                                  : forms::TreeView::Partly);
      featureTree_->NodeIcon(node, featureIcon(n.image == 1));
      QString note;
      if (n.data > 0 && services_.components)
        note = script::FormatByteSize(services_.components->GetComponentSize(tree_.path(node)),
                                      services_.units);
      featureTree_->NodeNote(node, pageBytes(note));
    }
  }
  for (std::size_t i = 0; i < itemBoxes_.size(); ++i) itemBoxes_[i]->Value(items_[i].checked);
  suppress_ = was;
}

void WizardPage::treeNodeClicked(int node) {
  if (suppress_) return;
  const script::FeatureNode& n = tree_.nodes[static_cast<std::size_t>(node)];
  currentComponent_ = tree_.path(node);
  if (services_.define && !treeVariable_.isEmpty())
    services_.define(treeVariable_, n.text, QStringLiteral("TreeView1Change"));
  // A node with a component that is not locked takes the choice of its mark;
  // any other keeps its mark as it was.
  const bool locked = n.data == 0 || services_.components->IsComponentOrParentLocked(
                                         services_.components->names().value(n.data - 1));
  if (!locked) {
    const int mark = featureTree_->NodeCheck(node);
    script::ApplyFeatureAction(*services_.components, tree_, node,
                               mark == 2   ? script::FeatureAction::InstallEntire
                               : mark == 1 ? script::FeatureAction::InstallOnly
                                           : script::FeatureAction::UnavailableEntire);
  }
  showFeatureMarks();
  ReflectComponentInfo();
  ReflectRules();
}

void WizardPage::treeNodeSelected(int node) {
  if (suppress_ || node < 0) return;
  currentComponent_ = tree_.path(node);
  if (services_.define && !treeVariable_.isEmpty())
    services_.define(treeVariable_, tree_.nodes[static_cast<std::size_t>(node)].text,
                     QStringLiteral("TreeView1Change"));
  ReflectComponentInfo();
  ReflectRules();
}

void WizardPage::applyFeatureAction(int node, script::FeatureAction action) {
  if (!services_.components || node < 0 || node >= static_cast<int>(tree_.nodes.size())) return;
  script::ApplyFeatureAction(*services_.components, tree_, node, action);
  showFeatureMarks();
  ReflectComponentInfo();
  ReflectRules();
}

void WizardPage::listItemClicked(std::size_t item) {
  if (suppress_) return;
  currentComponent_ = items_[item].text;
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i].checked = itemBoxes_[i]->Value() == 1;
  script::ApplyFeatureCheckList(*services_.components, items_);
  showFeatureMarks();
  ReflectComponentInfo();
  ReflectRules();
}

QString WizardPage::shown(const QString& text) const { return ExpandShown(text, services_.expand); }

QString WizardPage::pageKey() const { return pageText(Name()) + QStringLiteral(".dfm"); }

QString WizardPage::localize(const QString& name, const QString& design) {
  if (!services_.captions) return shown(design);
  return services_.captions->LocalizeText(pageKey(), name, design,
                                          [this](const QString& t) { return shown(t); });
}

forms::Control* WizardPage::find(const QString& name) const {
  const std::string bytes = pageBytes(name);
  for (const auto& c : owned_)
    if (platform::text::equalsIgnoreCase(c->Name(), bytes)) return c.get();
  return nullptr;
}

QString WizardPage::GetPropertyAsString(const QString& control, const QString& property) const {
  const forms::Control* c = find(control);
  if (!c && featureTree_) {
    // A node of the feature tree by its path: its mark.
    const int node = featureTree_->FindPath(pageBytes(control));
    if (node >= 0 && property.compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0)
      return trueFalse(featureTree_->NodeCheck(node) != forms::TreeView::Unchecked);
  }
  if (!c) return {};
  const QString p = property.toLower();
  if (p == u"name") return pageText(c->Name());
  if (p == u"enabled") return trueFalse(c->Enabled());
  if (p == u"visible") return trueFalse(c->Visible());
  if (p == u"tag") return pageText(c->Tag().empty() ? "0" : c->Tag());
  if (p == u"caption" && c->kind() != forms::ControlKind::TextBox) return pageText(c->Caption());
  if (const auto* box = dynamic_cast<const forms::TextBox*>(c)) {
    if (p == u"text") return pageText(box->Text());
    if (p == u"maxlength") return QString::number(box->MaxLength());
  }
  if (const auto* box = dynamic_cast<const forms::CheckBox*>(c)) {
    if (p == u"checked") return trueFalse(box->Value() == 1);
  }
  if (const auto* option = dynamic_cast<const forms::OptionButton*>(c)) {
    if (p == u"checked") return trueFalse(option->Value());
  }
  if (const auto* list = dynamic_cast<const forms::ListBox*>(c)) {
    if (p == u"itemindex") return QString::number(list->ListIndex());
    if (p == u"text") return pageText(list->Text());
  }
  if (const auto* combo = dynamic_cast<const forms::ComboBox*>(c)) {
    if (p == u"itemindex") return QString::number(combo->ListIndex());
    if (p == u"text") return pageText(combo->Text());
  }
  if (const auto* bar = dynamic_cast<const forms::ProgressBar*>(c)) {
    if (p == u"min") return QString::number(bar->Min());
    if (p == u"max") return QString::number(bar->Max());
    if (p == u"value") return QString::number(bar->Value());
    if (p == u"marquee") return trueFalse(bar->Marquee());
    if (p == u"state")
      return bar->BarState() == forms::ProgressBar::Paused  ? QStringLiteral("Paused")
             : bar->BarState() == forms::ProgressBar::Error ? QStringLiteral("Error")
                                                            : QStringLiteral("Normal");
  }
  if (const auto* folders = dynamic_cast<const forms::DirListBox*>(c))
    if (p == u"directory") return windowsForm(folders->Path());
  if (const auto* drives = dynamic_cast<const forms::DriveListBox*>(c))
    if (p == u"drive" || p == u"text") return drives->Drive();
  if (const auto* combo = dynamic_cast<const forms::FolderComboBox*>(c))
    if (p == u"directory" || p == u"text")
      return combo->Path().isEmpty() ? QString() : windowsForm(combo->Path());
  if (const auto* files = dynamic_cast<const forms::FileListBox*>(c)) {
    if (p == u"directory") return windowsForm(files->Path());
    if (p == u"filename")
      return files->FileName().isEmpty()
                 ? QString()
                 : windowsForm(QDir(files->Path()).filePath(files->FileName()));
  }
  if (const auto* viewer = dynamic_cast<const forms::HtmlViewer*>(c))
    if (p == u"documenttitle") return viewer->DocumentTitle();
  if (p == u"hint") {
    for (const auto& [variable, bound] : bound_)
      if (bound == c) return variable;
    for (const FileSystemControl& fs : fileSystem_)
      if (fs.control == c) return fs.variable;
  }
  return {};
}

void WizardPage::SetPropertyAsString(const QString& control, const QString& property,
                                     const QString& value) {
  forms::Control* c = find(control);
  if (!c) return;
  const QString p = property.toLower();
  if (p == u"enabled") {
    c->Enabled(isTrue(value));
  } else if (p == u"visible") {
    c->Visible(isTrue(value));
  } else if (p == u"caption" && c->kind() != forms::ControlKind::TextBox) {
    c->Caption(pageBytes(value));
  } else if (auto* box = dynamic_cast<forms::TextBox*>(c)) {
    if (p == u"text") box->Text(pageBytes(value));
    if (p == u"maxlength") box->MaxLength(value.toInt());
  } else if (auto* check = dynamic_cast<forms::CheckBox*>(c)) {
    if (p == u"checked") check->Value(isTrue(value) ? 1 : 0);
  }
}

void WizardPage::ReflectRules() {
  if (page_.rules.isEmpty() || rulesDepth_ >= kMaxRulesDepth) return;
  ++rulesDepth_;
  setup::ReflectRules(page_.rules, {[this](const QString& c, const QString& p) {
                                      return GetPropertyAsString(c, p);
                                    },
                                    [this](const QString& c, const QString& p, const QString& v) {
                                      SetPropertyAsString(c, p, v);
                                    }});
  --rulesDepth_;
}

void WizardPage::ReflectComponentInfo() {
  if (statics_.empty()) return;
  const script::ComponentModel* model = services_.components;
  const script::SizeUnits& units = services_.units;
  auto target = [this] {
    const QString folder = services_.expand(QStringLiteral("$TARGETDIR$"));
    return folder == u"$TARGETDIR$" ? QString() : folder;
  };
  for (const auto& [label, tag] : statics_) {
    QString text;
    if (tag < 2 || tag > 6) continue;
    if (model) {
      switch (tag) {
        case 2:
          text = script::GetComponentDescription(*model, currentComponent_);
          text.replace(QStringLiteral("$NEWLINE$"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
          break;
        case 3:
          text = script::FormatByteSize(model->GetComponentSize(currentComponent_), units);
          break;
        case 4:
          text = script::FormatByteSize(model->GetSpaceRequired(), units);
          break;
        case 5:
          text = script::FormatByteSize(script::GetSpaceAvailable(target()), units);
          break;
        case 6:
          text = script::FormatByteSize(
              script::GetSpaceAvailable(target()) - model->GetSpaceRequired(), units);
          break;
      }
    }
    label->Caption(pageBytes(text));
  }
}

void WizardPage::refresh() {
  if (progressText_) progressText_->Caption(pageBytes(shown(QStringLiteral("$PROGRESSTEXT$"))));
  // Texts that show variables follow them while the page is on screen.
  if (services_.captions)
    for (forms::Control* c : localized_) {
      const std::string now = pageBytes(services_.captions->LocalizeCaption(
          pageKey(), pageText(c->Name()), [this](const QString& t) { return shown(t); }));
      if (c->Caption() != now) c->Caption(now);
    }
  for (const auto& [label, tag] : statics_)
    if (tag == 1) label->Caption(pageBytes(shown(QStringLiteral("$PROGRESSTEXT$"))));
  if (progressBar_) {
    // The work's own progress while it runs (the thread progress variables),
    // else the script's percent; the bar in the script's progress mode.
    auto value = [this](const QString& name) {
      const QString reference = '$' + name + '$';
      const QString v = services_.expand(reference);
      return v == reference ? QString() : v;
    };
    const QString item = value(QStringLiteral("ZORB_thProgressText"));
    bool a = false, b = false, c = false;
    qint64 position = value(QStringLiteral("ZORB_thProgress")).toLongLong(&a);
    qint64 max = value(QStringLiteral("ZORB_thMax")).toLongLong(&b);
    qint64 min = value(QStringLiteral("ZORB_thMin")).toLongLong(&c);
    if (!a || !b || !c || max <= min) {
      bool ok = false;
      position = value(QStringLiteral("PROGRESS")).toInt(&ok);
      if (!ok) position = 0;
      min = 0;
      max = 100;
    }
    const QString mode = value(QStringLiteral("PROGRESSMODE"));
    const ProgressBarShown bar = ShowProgressBar(mode, position, max, min);
    progressBar_->Marquee(bar.marquee);
    progressBar_->BarState(bar.state);
    if (!bar.marquee) {
      progressBar_->Min(bar.min);
      progressBar_->Max(bar.max);
      progressBar_->Value(bar.position);
    }
    const int percent = bar.max > bar.min
                            ? static_cast<int>((static_cast<qint64>(bar.position) - bar.min) * 100 /
                                               (bar.max - bar.min))
                            : 0;
    progressItem_->Caption(
        pageBytes(bar.marquee ? item
                              : (item.isEmpty() ? QString() : item + QStringLiteral("   ")) +
                                    QStringLiteral("%1 %").arg(percent)));
  }
  ReflectRules();
  if (isShownOnScreen()) Refresh();
}

void WizardPage::tagClick(forms::Control* control, int tag) {
  if (suppress_) return;
  switch (tag) {
    case 1:
      roleClick(control, kPageNext);
      return;
    case 2:
      roleClick(control, kPageBack);
      return;
    case 3:
      roleClick(control, kPageCancel);
      return;
    case 5:
      outcome_.returnText = pageText(control->Name());
      finish(kPageCustom);
      return;
    case 4:
    case 6: {
      if (services_.pauseProgress) services_.pauseProgress(true);
      const std::optional<QString> folder = browseFolder();
      if (services_.pauseProgress) services_.pauseProgress(false);
      if (folder && !folder->isEmpty()) {
        if (tag == 4)
          SetAllDirectoryEditText(*folder);
        else
          SetCustomDirectoryEditText(*folder, pageText(control->Name()));
      }
      ReflectRules();
      // A scripted run answers the page again.
      if (modal_ && platform::gui::answersScripted()) {
        staying_ = true;
        Hide();
      }
      return;
    }
    default:
      ReflectRules();
  }
}

std::optional<QString> WizardPage::browseFolder() {
  if (platform::gui::answersScripted()) {
    platform::gui::TranscriptRecord record;
    record.kind = QStringLiteral("folder");
    record.title = QStringLiteral("Browse for Folder");
    const auto answer = platform::gui::takeAnswer();
    std::optional<QString> folder;
    if (answer) {
      record.source = answer->origin;
      record.answer = answer->button;
      if (answer->button.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) != 0)
        folder = answer->text ? *answer->text : answer->field(QStringLiteral("folder"));
    } else {
      record.source = QStringLiteral("none");
    }
    if (folder) record.fields.push_back({QStringLiteral("folder"), *folder});
    platform::gui::appendTranscript(record);
    return folder;
  }
  const QString start = folderBase_.isEmpty() ? QDir::homePath() : folderBase_;
  QString existing = start;
  while (!existing.isEmpty() && existing != u"/" && !QFileInfo(existing).isDir())
    existing = QFileInfo(existing).path();
  const QString folder = QFileDialog::getExistingDirectory(window(), {}, existing);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

void WizardPage::SetAllDirectoryEditText(const QString& folder) {
  QString text = folderBase_.isEmpty() ? folder : folderBase_;
  if (folder.isEmpty()) {
    text.clear();
  } else if (!text.toLower().startsWith(QDir::cleanPath(folder).toLower())) {
    const QString picked = QDir::cleanPath(folder);
    text = picked.endsWith(u'/') ? picked + folderTail_ : picked + u'/' + folderTail_;
    if (text.endsWith(u'/') && text.size() > 1) text.chop(1);
  }
  for (forms::TextBox* box : folderBoxes_) box->Text(pageBytes(text));
  ReflectComponentInfo();
  ReflectRules();
}

void WizardPage::SetCustomDirectoryEditText(const QString& folder, const QString& variable) {
  if (services_.define) {
    QString value = windowsForm(folder);
    if (!value.endsWith(u'\\')) value += u'\\';
    services_.define(variable.toUpper(), value, QStringLiteral("SetCustomDirectoryEditText"));
  }
  ReflectComponentInfo();
  NewFileSystemReflection();
  ReflectRules();
}

QString WizardPage::nearestTargetFolder() const {
  const QString target = services_.expand(QStringLiteral("$TARGETDIR$"));
  if (target.isEmpty() || target == u"$TARGETDIR$") return {};
  QString folder = QDir::cleanPath(shownPath(target));
  while (!folder.isEmpty() && !QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
    folder = QFileInfo(folder).path();
  return QFileInfo(folder).isDir() ? folder : QString();
}

QString WizardPage::driveRootOf(const QString& nativeFolder) {
  const QString windows = windowsForm(nativeFolder);
  if (windows.size() >= 2 && windows[1] == u':')
    return QString::fromStdString(platform::paths::driveFolder(windows[0].toLatin1()));
  return QStringLiteral("/");
}

bool WizardPage::followsList(const QString& variable) const {
  for (const FileSystemControl& c : fileSystem_)
    if (dynamic_cast<forms::TextBox*>(c.control) == nullptr &&
        c.variable.compare(variable, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QString WizardPage::pathTyped(const forms::TextBox* box) {
  // A folder typed in the native form is kept in the engine's form.
  QString value = pageText(box->Text()).trimmed();
  if (value.startsWith(u'/')) value = windowsForm(value);
  return value;
}

void WizardPage::advanceWhenFull(forms::TextBox* box) {
  // A box filled to its length hands the focus on to the next control.
  if (box->MaxLength() <= 0 || static_cast<int>(pageText(box->Text()).size()) != box->MaxLength())
    return;
  bool past = false;
  for (const auto& c : owned_) {
    if (past && c->TabStop() && c->Enabled() && c->Visible() && c->SetFocus()) return;
    if (c.get() == box) past = true;
  }
}

void WizardPage::NewFileSystemReflection() {
  if (fileSystem_.empty()) return;
  const bool was = suppress_;
  suppress_ = true;
  for (const FileSystemControl& c : fileSystem_) {
    if (c.tag != 100) continue;
    const QString reference = u'$' + c.variable + u'$';
    const QString value = services_.expand(reference);
    if (value == reference) continue;
    // Only a text box takes an empty value.
    if (value.isEmpty() && dynamic_cast<forms::TextBox*>(c.control) == nullptr) continue;
    const QFileInfo there(shownPath(value));
    if (auto* box = dynamic_cast<forms::TextBox*>(c.control)) {
      // Left as it is while it says the same (so typing in it is not undone).
      if (pathTyped(box) != value && pageText(box->Text()) != shownPath(value))
        box->Text(pageBytes(shownPath(value)));
    } else if (auto* drives = dynamic_cast<forms::DriveListBox*>(c.control)) {
      drives->Drive(value);
    } else if (auto* combo = dynamic_cast<forms::FolderComboBox*>(c.control)) {
      if (there.isDir()) combo->Path(there.absoluteFilePath());
    } else if (auto* folders = dynamic_cast<forms::DirListBox*>(c.control)) {
      if (there.isDir()) folders->Path(there.absoluteFilePath());
    } else if (auto* files = dynamic_cast<forms::FileListBox*>(c.control)) {
      if (there.isFile() && files->Path(there.absolutePath()))
        files->FileName(there.fileName());
      else if (there.isDir())
        files->Path(there.absoluteFilePath());
    }
  }
  suppress_ = was;
}

void WizardPage::fileSystemChosen(const QString& variable, const QString& nativePath, bool file,
                                  int tag, const QString& writer) {
  if (services_.define) services_.define(variable, windowsForm(nativePath), writer);
  NewFileSystemReflection();
  if (tag == 1) SetAllDirectoryEditText(file ? QFileInfo(nativePath).path() : nativePath);
  ReflectRules();
}

void WizardPage::showIndex(forms::HtmlViewer* viewer) {
  // The page an HTML page left for a refresh, else the support folder's index.
  const QString left = services_.memory ? services_.memory->refreshedFrom : QString();
  if (!left.isEmpty() && viewer->LoadFile(left)) return;
  const QDir folder(services_.supportFolder);
  QStringList names;
  if (!services_.language.isEmpty())
    names << QStringLiteral("index.") + services_.language + QStringLiteral(".htm");
  names << QStringLiteral("index.htm");
  for (const QString& name : names)
    if (!services_.supportFolder.isEmpty() && viewer->LoadFile(folder.filePath(name))) return;
  viewer->LoadText(QStringLiteral(
      "Add an index.htm file to your project to display it here, along with any other "
      "additional support/linked files."));
}

void WizardPage::hotSpot(forms::HtmlViewer* viewer, const QString& link, bool& handled) {
  const HotSpot spot = ClassifyHotSpot(link);
  if (spot.kind == HotSpot::Viewer) return;
  handled = true;
  platform::gui::TranscriptRecord record;
  record.kind = QStringLiteral("open");
  record.title = pageText(Caption());
  const bool scripted = platform::gui::answersScripted();
  auto say = [this](const QString& line) {
    if (services_.note) services_.note(QStringLiteral("      ") + line);
  };
  if (spot.kind == HotSpot::Desktop) {
    // The desktop's mail program or web browser.
    record.text = spot.target;
    if (!scripted && !QDesktopServices::openUrl(QUrl(spot.target)))
      say(QStringLiteral("The desktop could not open %1").arg(spot.target));
  } else {
    const QString file = viewer->ExpandLink(spot.target);
    record.text = file;
    if (!spot.parameters.isEmpty())
      record.fields.push_back({QStringLiteral("parameters"), spot.parameters});
    if (spot.kind == HotSpot::Sound) {
      // Played by the desktop's sound player without waiting for it.
      const platform::sound::Played played = platform::sound::playFile(file.toStdString());
      record.fields.push_back({QStringLiteral("player"), QString::fromStdString(played.player)});
      if (!played.started)
        say(QStringLiteral("The sound %1 is not played: %2")
                .arg(file, QString::fromStdString(played.reason)));
    } else {
      // "X.exe" is the program X beside it, started with the parameters as
      // its arguments (never through a shell).
      const QString program = nativeProgram(windowsForm(file));
      record.fields.push_back({QStringLiteral("program"), program});
      if (!scripted && !QProcess::startDetached(program, QProcess::splitCommand(spot.parameters),
                                                QFileInfo(program).path()))
        say(QStringLiteral("The program %1 could not be started").arg(program));
    }
  }
  platform::gui::appendTranscript(record);
}

void WizardPage::metaRefresh(forms::HtmlViewer* viewer, int delay, const QString& link) {
  QString base = windowsForm(services_.supportFolder);
  if (!base.endsWith(u'\\')) base += u'\\';
  const QString target = nativeFile(RefreshTarget(base, link));
  if (services_.supportFolder.isEmpty() || !QFileInfo(target).isFile()) return;
  refreshDocument_ = viewer->CurrentFile();
  if (services_.memory) services_.memory->refreshedFrom = refreshDocument_;
  refreshTarget_ = target;
  refreshViewer_ = viewer;
  metaTimer_->Enabled(false);
  metaTimer_->Interval(std::max(1, delay * 1000));
  metaTimer_->Enabled(true);
}

void WizardPage::radioClicked() {
  if (suppress_) return;
  // The button switched off is written too.
  if (services_.define)
    for (const auto& [variable, option] : radios_)
      services_.define(variable, BoolToText(option->Value()), QStringLiteral("RadioButton1Click"));
  ReflectRules();
}

QString WizardPage::memoText(int tag, const QString& text) const {
  if (tag != 1 && tag != 2) return shown(text);
  const QString stem = tag == 1 ? QStringLiteral("readme") : QStringLiteral("license");
  const QDir folder(services_.supportFolder);
  QStringList names;
  if (!services_.language.isEmpty())
    names << stem + u'.' + services_.language + QStringLiteral(".txt");
  names << stem + QStringLiteral(".txt");
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    if (!services_.supportFolder.isEmpty() && file.open(QIODevice::ReadOnly)) {
      QString content = QString::fromUtf8(file.readAll());
      if (content.startsWith(QChar(0xFEFF))) content.remove(0, 1);
      return content.remove(u'\r');
    }
  }
  return QStringLiteral(
             "Add a %1.%2.txt or %1.txt file to your project as a support "
             "file/creative to display it here.")
      .arg(stem, services_.language);
}

void WizardPage::roleClick(forms::Control* button, int code) {
  if (suppress_) return;
  if (!button->Enabled()) {
    // Only an answer can press a button the page has disabled: nothing
    // happens, and the page takes the next answer.
    staying_ = true;
    Hide();
    return;
  }
  if (code == kPageCancel && !modal_) {
    // Cancel on a page that does not wait asks the work going on to stop;
    // the page stays until the script takes it away.
    if (!services_.confirmCancel || services_.confirmCancel()) button->Enabled(false);
    ReflectRules();
    return;
  }
  finish(code);
}

void WizardPage::finish(int code) {
  if (code == kPageCancel && services_.confirmCancel && !services_.confirmCancel()) {
    // The setup goes on: the page comes up again (and takes the next scripted answer).
    staying_ = true;
    Hide();
    return;
  }
  outcome_.code = code;
  outcome_.values.clear();
  for (const auto& [variable, control] : bound_) {
    QString value;
    if (auto* box = dynamic_cast<forms::TextBox*>(control)) {
      value = pathTyped(box);
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(control)) {
      value = check->Value() == 1 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (auto* option = dynamic_cast<forms::OptionButton*>(control)) {
      value = BoolToText(option->Value());
    } else if (auto* list = dynamic_cast<forms::ListBox*>(control)) {
      for (int i = 0; i < list->ListCount(); ++i)
        if (list->Selected(i)) value += pageText(list->List(i)) + QStringLiteral("\r\n");
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(control)) {
      value = pageText(combo->Text());
    }
    outcome_.values.emplace_back(variable, value);
  }
  Unload();
}

// The control a person starts on: the first that takes an answer, else the
// button that goes on (so Enter goes on, not back).
forms::Control* WizardPage::firstFocus() const {
  for (const Row& r : rows_)
    for (forms::Control* c : r.controls)
      if (c->TabStop() && c->Enabled() && c->Visible()) return c;
  for (forms::CommandButton* b : buttons_)
    if (b->Default() && b->Enabled()) return b;
  return buttons_.empty() ? nullptr : buttons_.front();
}

// Once the page is on screen: the focus goes to its first control, and the
// transcript notes what the page shows and where the focus is.
void WizardPage::takeFocus() {
  if (!IsLoaded()) return;
  if (forms::Control* c = firstFocus()) c->SetFocus();
  platform::gui::TranscriptRecord record;
  record.kind = QStringLiteral("page");
  record.title = pageText(Caption());
  record.text = pageText(Name());
  QStringList texts;
  for (const Row& r : rows_)
    for (forms::Control* c : r.controls)
      if (!c->Caption().empty()) texts << pageText(c->Caption());
  record.fields.push_back({QStringLiteral("texts"), texts.join(u'\n')});
  // The window's focus control, which has the keys whenever the page is active.
  QString focus;
  const QWidget* focused = window() ? window()->focusWidget() : nullptr;
  for (const auto& c : owned_)
    if (focused && c->widget() && (c->widget() == focused || c->widget()->isAncestorOf(focused)))
      focus = pageText(c->Name());
  record.fields.push_back({QStringLiteral("focus"), focus});
  QStringList buttons;
  for (forms::CommandButton* b : buttons_)
    buttons << pageText(b->Name()) + (b->Enabled() ? QString() : QStringLiteral(" (off)"));
  record.buttons = buttons.join(u' ');
  // Where the page lies on the screen, in pixels with its frame.
  record.fields.push_back({QStringLiteral("place"), QStringLiteral("%1,%2 %3x%4")
                                                        .arg(qRound(Left() / pageTx()))
                                                        .arg(qRound(Top() / pageTy()))
                                                        .arg(qRound(Width() / pageTx()))
                                                        .arg(qRound(Height() / pageTy()))});
  platform::gui::appendTranscript(record);
}

void WizardPage::scheduleFocus() {
  // Before the answer of a scripted run, which the page's show schedules next.
  QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), this] {
    if (alive.lock()) takeFocus();
  });
}

void WizardPage::keepInTray() {
  if (services_.tray && services_.tray->pageInTray())
    if (QWidget* w = window()) w->hide();
}

void WizardPage::watchMinimise() {
  // Told once the window has become minimised.
  class Watch final : public QObject {
   public:
    Watch(QObject* parent, std::function<void()> minimised)
        : QObject(parent), minimised_(std::move(minimised)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::WindowStateChange) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isMinimized()) QTimer::singleShot(0, this, minimised_);
      }
      return false;
    }

   private:
    std::function<void()> minimised_;
  };
  QWidget* w = window();
  if (!w || !services_.tray) return;
  w->installEventFilter(new Watch(w, [this] {
    if (services_.tray->iconShown() && window() && window()->isMinimized()) {
      window()->hide();
      window()->setWindowState(Qt::WindowNoState);
      services_.tray->hidePage();
    }
  }));
}

PageOutcome WizardPage::runModal() {
  outcome_ = PageOutcome{};
  modal_ = true;
  do {
    staying_ = false;
    // A page that comes up while the wizard is in the tray stays there.
    QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), this] {
      if (alive.lock()) keepInTray();
    });
    scheduleFocus();
    Show(forms::vbModal);
  } while (staying_);
  return outcome_;
}

void WizardPage::showModeless() {
  modal_ = false;
  Show();
  keepInTray();
  Refresh();
  // At once: no answer waits for this page, and the work may close it soon.
  takeFocus();
}

}  // namespace setup::ui
