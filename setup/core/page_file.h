#pragma once
// A wizard page file: the page's caption and its rows, one a text line, read
// from the support folder ("welcome.dfm" for the page "welcome"). UTF-8, a
// byte-order mark skipped, "#" lines and blank lines passed over:
//     caption TEXT              the window caption
//     text TEXT                 a paragraph
//     edit VARIABLE [#TAG] TEXT a labelled text box that shows and edits VARIABLE;
//                               by its Tag, when the variable is not set, it
//                               starts with 1 the start menu folder
//                               ($STARTMENU$), 2 the target folder, 3 the
//                               user's name, 4 the user's company; Tag 2 makes
//                               it a folder box (as below, without Browse);
//                               Tag 100 makes it follow VARIABLE whenever
//                               another control changes it. A folder box, and
//                               a box of Tag 100 whose variable a folder or
//                               file list or combo of the page shows, offer
//                               folder names as the user types
//     check VARIABLE TEXT       a check box: VARIABLE "TRUE" or "FALSE"
//     progress                  the progress text ($PROGRESSTEXT$) and bar ($PROGRESS$)
//     static NAME TAG TEXT      a static text named NAME; by its tag it shows the
//                               component under the cursor (2 its description,
//                               3 its size) or the disk space (4 required,
//                               5 available, 6 left), else TEXT
//     features NAME             the feature tree of the setup's components
//     featurelist NAME          the feature list: the top-level components
//     memo NAME TAG [TEXT]      a read-only text of several lines: Tag 1 the
//                               readme, Tag 2 the licence agreement (the support
//                               folder's readme.LANGUAGE.txt or readme.txt,
//                               license.LANGUAGE.txt or license.txt), else TEXT
//     folder VARIABLE TEXT      a labelled folder box (Tag 2: it follows the
//                               folder picked with Browse, keeping the product's
//                               own sub-folders) and its Browse button (Tag 4)
//     radio VARIABLE TEXT       an option button: VARIABLE "TRUE" or "FALSE"; a
//                               click writes every option button's variable
//     list VARIABLE A|B|...     a list box: VARIABLE the selected item + CR LF
//     combo VARIABLE A|B|...    a combo box: VARIABLE its text
//     image NAME TAG FILE       a picture: the file the variable NAME names when
//                               there is one, else FILE of the support folder;
//                               a Tag from 1 to 6 makes it a button as below
//     button NAME TAG TEXT      a button by its Tag: 1 Next, 2 Back, 3 Cancel,
//                               4 Browse for the folder boxes, 5 ends the page
//                               with its own name, 6 Browse into the variable
//                               named by NAME
//     html NAME TAG             an HTML viewer; Tag 1 shows the support folder's
//                               index.LANGUAGE.htm or index.htm (or, after a
//                               refresh, the page it left)
//     folders VARIABLE TAG      a folder list: VARIABLE the folder chosen (Tag 1:
//                               it starts at the nearest existing part of the
//                               target folder, and a folder chosen goes to the
//                               folder boxes as Browse does); Tag 100: it
//                               follows VARIABLE whenever a control changes it
//     files VARIABLE TAG [PATTERNS]  a file list of the files that match
//                               PATTERNS ("*.txt *.htm"): VARIABLE the file
//                               chosen; Tags 1 and 100 as for the folder list
//     drives VARIABLE TAG       a drive list: VARIABLE the drive chosen ("C:\",
//                               "\" for the file system's root); Tag 1 starts
//                               at the drive of the nearest existing part of
//                               the target folder and sends the drive chosen
//                               to the folder boxes; Tag 100 as above
//     foldercombo VARIABLE TAG  a folder combo (the folder with those above it,
//                               then the home folder, the desktop and the
//                               drives): VARIABLE the folder chosen; Tag 1
//                               starts at the root of the target folder's
//                               drive and sends a folder chosen to the folder
//                               boxes; Tag 100 as above
//     buttons NAME...           any of back, next, finish, cancel, in that order
// Texts may name variables as "$NAME$"; the page shows them expanded. Controls
// are named for the page rules: a text row's paragraph LabelN (N counting the
// labels of the page from 1, an edit's label among them), an edit or check box
// by its variable, a button Back, Next, Finish or Cancel. A name that another
// control of the page has already gets a number after it: a text box that
// follows the folder list DIR is DIR2.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace setup {

struct PageRow {
  enum class Kind {
    Text,
    Edit,
    Check,
    Progress,
    Static,
    FeatureTree,
    FeatureList,
    Memo,
    Folder,
    Radio,
    List,
    Combo,
    Image,
    Button,
    Html,
    FolderList,
    FileList,
    Drives,
    FolderCombo
  };
  Kind kind = Kind::Text;
  QString variable;  // the variable a control shows; the control's name of the others
  QString text;      // a label, the items of a list or combo box ("|" between), a file
  int tag = 0;       // static texts, memos, images, buttons, viewers and lists
};

struct PageFile {
  QString caption;
  std::vector<PageRow> rows;
  QStringList buttons;  // lower case
  QStringList faults;   // rows that could not be read, with their line numbers
  QStringList rules;    // the lines of the page's rules file
};

PageFile ParsePageFile(const QString& text);
// The page file at a native path; nullopt when it cannot be read.
std::optional<PageFile> ReadPageFile(const QString& nativePath);

}  // namespace setup
