#pragma once
// A wizard page on the forms runtime, built from a page file: its paragraphs,
// the text boxes, check boxes, option buttons, lists and combo boxes that show
// and edit script variables, folder boxes with Browse, folder and file lists,
// a drive list and a folder combo, readme and licence texts, pictures, HTML
// pages (whose sound links play through the desktop's player), static texts
// of the component and disk-space figures, the feature tree or list of the
// setup's components, the progress text and bar, and the Back, Next (or
// Finish) and Cancel buttons. The page's rules keep its controls consistent
// whenever something on it changes. A modal page waits for a button and
// gives back its result code and the values of its controls; the answer
// script answers it as a dialog ("field:TARGETDIR=...", "field:RUNAPP=0",
// then "Next", "Back" or "Cancel").
//
// A feature tree is a tree view whose nodes are answered by their paths.
// Checking a node installs it (and its parents), the grey mark (value 2)
// installs its whole sub-tree and clearing it leaves out the node with its
// sub-tree; on a real display the right mouse button opens the feature menu
// of the host form.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/folder_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/html_viewer.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/treeview.h"
#include "setup/core/caption_table.h"
#include "setup/core/page_file.h"
#include "setup/core/tray_host.h"
#include "setup/script/feature_tree.h"

namespace setup::ui {

class HostForm;

// Page result codes.
inline constexpr int kPageCancel = 2;
inline constexpr int kPageNext = 6;
inline constexpr int kPageBack = 7;
inline constexpr int kPageCustom = 12;  // a button of its own ended the page

struct PageOutcome {
  int code = kPageCancel;
  QString returnText;  // with kPageCustom: the name of the button that ended the page
  std::vector<std::pair<QString, QString>> values;  // variable, value of each control
};

// What the pages of a run remember between them: the document an HTML page
// showed when it last asked to be refreshed (the next HTML page starts there).
struct PageMemory {
  QString refreshedFrom;  // native path
};

// What a page needs of the setup run.
struct PageServices {
  // A text with its "$NAME$" references filled in.
  std::function<QString(const QString&)> expand;
  // Asks whether to leave the setup (Cancel goes on only on yes; none given: at once).
  std::function<bool()> confirmCancel;
  // Writes a variable as the user changes a control (variable, value, writer).
  std::function<void(const QString&, const QString&, const QString&)> define;
  // The setup's components (feature tree and list, space texts); may be null.
  script::ComponentModel* components = nullptr;
  script::SizeUnits units;
  HostForm* host = nullptr;  // the feature menu; may be null
  // The support folder (native path) with the readme, licence and pictures
  // that pages show, and the language of the setup ("" for none).
  QString supportFolder;
  QString language;
  // The texts of the pages, filed once a control; null: shown as designed.
  CaptionTable* captions = nullptr;
  // Pauses the progress while a picker is open (true) and resumes it (false).
  std::function<void(bool)> pauseProgress;
  // A line for the setup log.
  std::function<void(const QString&)> note;
  PageMemory* memory = nullptr;  // may be null
  // The desktop's system tray; null where there is none. While the wizard is
  // in the tray a page comes up there (a click on the icon brings it), and a
  // page minimised while the icon shows goes into the tray.
  TrayHost* tray = nullptr;
  // The page's caption as the wizard shows it (the wizard's title rule);
  // null: as it stands.
  std::function<QString(const QString&)> title;
};

class WizardPage : public forms::Form {
 public:
  WizardPage(const QString& name, const PageFile& page, PageServices services);
  ~WizardPage() override;

  // Shows the page modally and waits for a button (the close box cancels).
  PageOutcome runModal();
  // Shows the page and returns at once; refresh() follows the progress variables.
  void showModeless();
  void refresh();

  // A control's property as text by names (ignoring case), "" when unknown;
  // setting an unknown one changes nothing. Boolean properties read "True"
  // or "False".
  QString GetPropertyAsString(const QString& control, const QString& property) const;
  void SetPropertyAsString(const QString& control, const QString& property, const QString& value);
  void ReflectRules();
  // The description, size and disk-space texts of the static texts.
  void ReflectComponentInfo();
  // Every folder box gets the folder picked, with the product's own
  // sub-folders of the target folder kept below it (native paths).
  void SetAllDirectoryEditText(const QString& folder);
  // A folder picked into a variable of its own.
  void SetCustomDirectoryEditText(const QString& folder, const QString& variable);
  // Every control of Tag 100 moves to its variable's value: a text box takes
  // it as its text, a folder or file list or folder combo the folder or file
  // it names, a drive list its drive (those that name none stay as they are).
  void NewFileSystemReflection();
  // The feature menu's choice on a node of the feature tree.
  void applyFeatureAction(int node, script::FeatureAction action);
  const QString& currentComponent() const { return currentComponent_; }

 private:
  struct Row {
    const PageRow* row;
    std::vector<forms::Control*> controls;
  };
  void design() override;
  void finish(int code);
  void roleClick(forms::Control* button, int code);
  // A button, label or picture in the role its Tag gives it.
  void tagClick(forms::Control* control, int tag);
  void radioClicked();
  // The folder picked for a Browse button; nullopt when none was.
  std::optional<QString> browseFolder();
  // The readme or licence text of a memo.
  QString memoText(int tag, const QString& text) const;
  forms::Control* find(const QString& name) const;
  // A text as the page shows it: variables expanded, paths in native form.
  QString shown(const QString& text) const;
  // The page's key in the table of texts (its file's name) and a control's
  // text as the page shows it: filed once, brought back, expanded.
  QString pageKey() const;
  QString localize(const QString& name, const QString& design);
  template <class C>
  C* make(std::vector<forms::Control*>& into, const std::string& name);
  void treeNodeClicked(int node);
  void treeNodeSelected(int node);
  void listItemClicked(std::size_t item);
  void showFeatureMarks();
  // The watched memo moved: marks it read once its end is in view.
  void memoScrolled();
  // A folder or file chosen in a list: its variable, the lists of Tag 100,
  // and with Tag 1 the folder boxes.
  void fileSystemChosen(const QString& variable, const QString& nativePath, bool file, int tag,
                        const QString& writer);
  // The root of the drive a native folder lies on, natively ("/" for none).
  static QString driveRootOf(const QString& nativeFolder);
  // Whether a folder or file list or combo of the page shows the variable.
  bool followsList(const QString& variable) const;
  // A text box's text as its variable takes it: a native path in the engine's form.
  static QString pathTyped(const forms::TextBox* box);
  // A box typed full to its MaxLength hands the focus to the next control.
  void advanceWhenFull(forms::TextBox* box);
  // The HTML viewer's links and refreshes.
  void hotSpot(forms::HtmlViewer* viewer, const QString& link, bool& handled);
  void metaRefresh(forms::HtmlViewer* viewer, int delay, const QString& link);
  void showIndex(forms::HtmlViewer* viewer);
  // The nearest folder of the target folder that exists (native), "" if none.
  QString nearestTargetFolder() const;
  void activate();
  forms::Control* firstFocus() const;
  void takeFocus();
  void scheduleFocus();
  // Into the tray: a page shown while the wizard is there, a page minimised.
  void keepInTray();
  void watchMinimise();

  PageFile page_;
  PageServices services_;
  std::vector<std::unique_ptr<forms::Control>> owned_;
  std::vector<Row> rows_;
  std::vector<forms::CommandButton*> buttons_;
  std::vector<std::pair<QString, forms::Control*>> bound_;
  std::vector<std::pair<forms::Label*, int>> statics_;  // control, tag
  forms::Label* progressText_ = nullptr;
  forms::Label* progressItem_ = nullptr;
  forms::ProgressBar* progressBar_ = nullptr;
  forms::Timer* timer_ = nullptr;
  QString treeVariable_;
  script::FeatureTree tree_;
  forms::TreeView* featureTree_ = nullptr;
  std::vector<script::FeatureItem> items_;
  std::vector<forms::CheckBox*> itemBoxes_;
  QString currentComponent_;
  std::vector<std::pair<QString, forms::OptionButton*>> radios_;
  std::vector<forms::TextBox*> folderBoxes_;
  forms::TextBox* watchedMemo_ = nullptr;  // the page's first memo
  struct FileSystemControl {
    QString variable;
    forms::Control* control;
    int tag;
  };
  std::vector<FileSystemControl> fileSystem_;
  // A refresh that waits: the viewer, the document it showed, the file to show.
  forms::Timer* metaTimer_ = nullptr;
  forms::HtmlViewer* refreshViewer_ = nullptr;
  QString refreshDocument_;
  QString refreshTarget_;
  std::vector<forms::Control*> localized_;  // the controls that show texts of the table
  QString folderBase_;                      // the target folder when the page showed (native)
  QString folderTail_;                      // its part below the nearest folder that exists
  PageOutcome outcome_;
  bool modal_ = false;
  bool staying_ = false;   // the page goes on: a Cancel not confirmed, a disabled button
  bool suppress_ = false;  // values written by the page itself write no variable back
  int rulesDepth_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the queued focus
};

}  // namespace setup::ui
