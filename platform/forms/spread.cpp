/*
 * Draws a grid of texts, looks, pictures, borders and cell rules in a Qt table view. Spread keeps
 * the whole state in p_, and SpreadModel reads it on demand, so a setter changes p_ first and then
 * signals the model or calls refresh(). User input comes back through the cell editors into
 * SetText, and through selection and scroll signals into p_. The flags syncing_ and frozenBusy_
 * keep those signals from answering the grid's own changes. With frozen rows or columns the grid
 * scrolls by hiding rows and columns instead of moving the view.
 */
#include "platform/forms/spread.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/form.h"
#include "platform/gui/fonts.h"

namespace forms {

namespace {

constexpr double kDefaultColWidth = 9.0;     // characters
constexpr double kDefaultRowHeight = 12.75;  // points

std::string columnLetters(int col) {
  // Counts in base 26 without a zero digit, hence the n - 1 in both places. Column 26 gives Z;
  // column 28 gives B (27 % 26 = 1), then n = 27 / 26 = 1 gives A in front: AB. Column 0 gives an
  // empty string.
  std::string out;
  for (int n = col; n > 0; n = (n - 1) / 26)
    out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

}  // namespace

// The grid's cells as Qt's table sees them: model row r is grid row r + 1.
class SpreadModel : public QAbstractTableModel {
 public:
  // The model does not own the Spread. widgetDestroying() sets the pointer to null, and the view
  // may still ask for data after that, which is why the methods called by Qt test it first.
  explicit SpreadModel(Spread* s, QObject* parent) : QAbstractTableModel(parent), spread(s) {}
  Spread* spread;

  int rowCount(const QModelIndex& parent) const override {
    // Qt asks for the children of cells too; a table has none, so a valid parent gets 0.
    return parent.isValid() || !spread ? 0 : spread->p_.grid.maxRows;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() || !spread ? 0 : spread->p_.grid.maxCols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!spread) return {};
    return cellData(index.column() + 1, index.row() + 1, role);
  }
  // Takes grid numbers, not model indexes: cells count from 1, and column 0 or row 0 is a heading.
  // data() and headerData() both come here, so headings and cells find their looks by the same
  // rules.
  QVariant cellData(int col, int row, int role) const {
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: {
        // A cell with a picture shows the picture alone. Its text is still there for the editor,
        // which asks with EditRole.
        if (role == Qt::DisplayRole && !spread->CellPicture(col, row).isNull()) return QString();
        const std::string* text = spread->findCell(col, row);
        const std::optional<Font> f = spread->CellFont(col, row);
        if (!text) return QString();
        // Only the display goes through numberCellShown. The editor gets the text as stored, so
        // that what is typed over is the plain number and not its shown form.
        if (role == Qt::DisplayRole)
          if (const std::optional<NumberCell> number = spread->CellNumber(col, row))
            return detail::shown(f ? *f : spread->common().font, numberCellShown(*number, *text));
        return detail::shown(f ? *f : spread->common().font, *text);
      }
      case Qt::ForegroundRole: {
        const Color c = spread->CellForeColor(col, row);
        // An empty QVariant leaves the choice to the view's palette. Returning kNoCellColor as a
        // colour would paint it as if it had been asked for.
        return c == Spread::kNoCellColor ? QVariant() : QVariant(toQColor(c));
      }
      case Qt::BackgroundRole: {
        const Color c = spread->CellBackColor(col, row);
        return c == Spread::kNoCellColor ? QVariant() : QVariant(toQColor(c));
      }
      case Qt::FontRole: {
        const std::optional<Font> f = spread->CellFont(col, row);
        return f ? QVariant(platform::gui::makeFont(*f)) : QVariant();
      }
      case Qt::DecorationRole: {
        const Picture picture = spread->CellPicture(col, row);
        return picture.isNull() ? QVariant() : QVariant(QPixmap::fromImage(picture.image()));
      }
      case Qt::TextAlignmentRole: {
        const int a = spread->CellAlign(col, row);
        // A number cell stands to the right unless an alignment was set for it. Headings are left
        // out, since a number rule set for a whole column (row -1) also matches its heading in row
        // 0.
        if (a < 0 && col > 0 && row > 0 && spread->CellNumber(col, row))
          return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (a < 0) return {};
        const Qt::Alignment h = a == vbCenter         ? Qt::AlignHCenter
                                : a == vbRightJustify ? Qt::AlignRight
                                                      : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
      }
      default:
        return {};
    }
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!spread || role != Qt::EditRole) return false;
    // An editor opened before its cell was locked writes nothing back.
    if (!spread->isCellEditable(index.column() + 1, index.row() + 1)) return false;
    // SetText applies the number rule and reports the changed cell through refreshCell, so no
    // dataChanged is emitted here. onChange is raised only on this path, by an editor writing
    // back; a SetText call from the program does not raise it.
    spread->SetText(index.column() + 1, index.row() + 1, detail::typed(value.toString()));
    if (spread->onChange) spread->onChange();
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Asked anew each time the view wants to edit, so Lock and Protect need not tell the view
    // about a change.
    if (spread && spread->isCellEditable(index.column() + 1, index.row() + 1))
      f |= Qt::ItemIsEditable;
    return f;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (!spread) return {};
    // Fonts, colours, alignment and pictures of headings are those set for row 0 or column 0, with
    // the whole-column, whole-row and whole-sheet looks behind them.
    if (role != Qt::DisplayRole) {
      return orientation == Qt::Horizontal ? cellData(section + 1, 0, role)
                                           : cellData(0, section + 1, role);
    }
    if (orientation == Qt::Horizontal) {
      const std::string* text = spread->findCell(section + 1, 0);
      // A column heading without text shows its letters: section 26 is grid column 27, so AA. Row
      // headings show their number instead.
      if (!text) return QString::fromStdString(columnLetters(section + 1));
      const std::optional<Font> f = spread->CellFont(section + 1, 0);
      const QString shownText = detail::shown(f ? *f : spread->common().font, *text);
      return spread->p_.headingWrap ? wrapped(shownText, f ? *f : spread->common().font, section)
                                    : shownText;
    }
    const std::string* text = spread->findCell(0, section + 1);
    return text ? detail::shown(spread->common().font, *text) : QString::number(section + 1);
  }
  // A heading broken into lines at blanks to fit its column.
  QString wrapped(const QString& text, const Font& font, int section) const {
    // The model is created as a child of the view, and that is how it finds the column's width.
    // Without a view the text is returned unbroken.
    auto* view = qobject_cast<QTableView*>(QObject::parent());
    if (!view) return text;
    const QFontMetricsF fm(platform::gui::makeFont(font));
    const double width = view->horizontalHeader()->sectionSize(section) - 6;
    if (fm.horizontalAdvance(text) <= width) return text;
    // Runs of blanks inside a line are kept; a line breaks at a blank.
    QString out, line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
      const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      // Breaks only when the line already holds something and the next word would go past the
      // width. A single word wider than the column therefore stays whole on its own line. If only
      // one word fits at a time, "Unit price" becomes "Unit", a line break and "price".
      if (!line.trimmed().isEmpty() && !word.isEmpty() && fm.horizontalAdvance(candidate) > width) {
        out += line.trimmed() + QLatin1Char('\n');
        line = word;
      } else {
        line = candidate;
      }
    }
    return out + line.trimmed();
  }
  void resetAll() {
    // A reset makes the view forget its selection and current cell and fetch the row and column
    // counts again. refresh() puts the selection back afterwards.
    beginResetModel();
    endResetModel();
  }
  // Takes grid numbers and picks the signal that fits: row 0 and column 0 are header data to Qt,
  // the others are cells. The corner (0, 0) matches no branch, as it is a label that applyCorner()
  // keeps up to date.
  void cellChanged(int col, int row) {
    if (row == 0 && col > 0) {
      emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row > 0) {
      emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0 && col > 0) {
      const QModelIndex i = index(row - 1, col - 1);
      emit dataChanged(i, i);
    }
  }
};

// A heading of the grid. The view asks for its size hint at every layout of
// its items, and Qt's own hint shapes the text of every heading (of the first
// and the last hundred shown past 200) each time its cache is dropped, which
// every reset of the grid does: a table filled row by row measured its 71
// numbers six times over before it was first shown. A heading with no text
// or look of its own shows its number or letters in the grid's common look,
// so its size follows from its text alone: each such text is measured once,
// as Qt measures it, and kept while the common look, the heading's type and
// style stay the same. A heading with a text or look of its own is measured
// each time, as Qt does.
class SpreadHeader : public QHeaderView {
 public:
  SpreadHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    // QTableView turns these on for the headers it makes itself, not for ones given to it. Without
    // clickable sections sectionClicked would not fire, and a click on a heading would not reach
    // onClickCell.
    setSectionsClickable(true);
    setHighlightSections(true);
  }
  QSize sizeHint() const override;

 private:
  // What a common heading's size depends on besides its text.
  struct Look {
    QFont font;
    const QStyle* style = nullptr;
    int dpi = 0;
    QVariant cellFont, align;
    bool picture = false;
    // The kept sizes are thrown away when this comparison fails. Anything else that comes to
    // affect the size of a common heading has to become a field here, or old sizes stay in use.
    bool operator==(const Look&) const = default;
  };
  Look commonLook(int section) const;
  // Mutable because Qt's sizeHint() is const while it fills this cache.
  mutable Look measuredLook_;
  mutable QHash<QString, QSize> measured_;  // the common headings' sizes by text
};

// The grid's view: it paints the borders and overflowing texts over the
// cells, and with frozen rows or columns it scrolls by hiding the rows and
// columns scrolled away (the frozen ones stay in place).
class SpreadView : public QTableView {
 public:
  explicit SpreadView(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new SpreadHeader(Qt::Horizontal, this));
    setVerticalHeader(new SpreadHeader(Qt::Vertical, this));
  }
  // Null while the view has no model yet, as during construction, and again once the control has
  // let go of its widget. Callers then fall back to what QTableView does.
  Spread* spread() const {
    auto* m = dynamic_cast<SpreadModel*>(model());
    return m ? m->spread : nullptr;
  }
  // A QPointer, because Qt deletes the editor when the edit ends; the pointer then reads null
  // instead of dangling.
  QPointer<QLineEdit> editor;  // the cell editor open last
  // An editor is open (in permanent edit mode the view opens one on the
  // current cell itself, as the current cell changes).
  bool isEditing() const { return state() == QAbstractItemView::EditingState; }
  // Writes the open editor's text into its cell; the editor stays open.
  void commitEditor() {
    // commitData takes the same way as a normal end of editing: through the delegate into the
    // model's setData, so the lock is checked and onChange is raised.
    if (editor && isEditing()) commitData(editor);
  }
  // Ends the open edit, its text written into its cell: a frozen grid
  // scrolls by hiding rows and columns, under an editor that would stay
  // where it was, over another cell.
  void endEdit() {
    if (!editor || !isEditing()) return;
    // Committed first, because closing gives up the editor and its text with it. NoHint asks Qt
    // not to open an editor on a neighbouring cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The table paints first, so that overflowing texts and borders lie on top of its cells and
    // grid lines. In the other order the cells would cover them.
    QTableView::paintEvent(event);
    if (Spread* s = spread()) {
      QPainter painter(viewport());
      s->paintExtras(*this, painter);
    }
  }
  void scrollContentsBy(int dx, int dy) override {
    Spread* s = spread();
    // The frozen grid's bars count hidden rows and columns, not an offset. Moving the contents as
    // well would scroll twice, so a repaint is all that is done here.
    if (s && s->frozen()) {
      viewport()->update();
      return;
    }
    QTableView::scrollContentsBy(dx, dy);
    // Scrolled to its end the table would put its last column (row) flush
    // with the right (bottom) edge and cut the first one shown; the grid
    // scrolls by whole columns and rows, so the first one stands whole at
    // the edge and room is left after the last.
    bool moved = false;
    auto wholeAtEdge = [&moved](QHeaderView* header, const QScrollBar* bar) {
      // Nothing to put right unless the bar can move at all and stands at its very end; elsewhere
      // the table already starts with a whole row or column.
      if (bar->maximum() <= 0 || bar->value() != bar->maximum()) return;
      const int before = header->offset();
      header->setOffsetToSectionPosition(bar->value());
      moved = moved || header->offset() != before;
    };
    // Only when scrolling by whole items and only in the direction that moved. Pixel scrolling may
    // leave a cut column at the edge.
    if (horizontalScrollMode() == ScrollPerItem && dx != 0)
      wholeAtEdge(horizontalHeader(), horizontalScrollBar());
    if (verticalScrollMode() == ScrollPerItem && dy != 0)
      wholeAtEdge(verticalHeader(), verticalScrollBar());
    // The base class has already shifted the painted contents by its own distance; after a
    // correction of the offset they no longer match, so the viewport is painted afresh.
    if (moved) viewport()->update();
  }
  void updateGeometries() override {
    Spread* s = spread();
    if (!s || !s->frozen()) {
      QTableView::updateGeometries();
      return;
    }
    // The view's own ranges count whole visible columns: they must not move
    // the bars, which count the columns scrolled away.
    {
      const QSignalBlocker h(horizontalScrollBar()), v(verticalScrollBar());
      QTableView::updateGeometries();
    }
    // Called after the blockers are gone. applyFrozen() gives the bars their ranges and values,
    // and its own flag keeps their signals from coming back in.
    s->applyFrozen();
  }

  // With frozen rows or columns those scrolled away are hidden: the arrow
  // keys still go to the next row or column, which then scrolls into view.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    Spread* s = spread();
    const QModelIndex at = currentIndex();
    // An unfrozen grid, or one without a current cell, keeps Qt's movement. So do all other
    // actions below, such as paging and Tab.
    if (!s || !s->frozen() || !at.isValid()) return QTableView::moveCursor(action, modifiers);
    int row = at.row(), col = at.column();
    switch (action) {
      // Steps by index, hidden or not, and stops at the first and last row or column. With columns
      // 3 to 5 hidden, going left from column 6 gives column 5, which scrollTo() then brings into
      // view.
      case MoveUp:
        row = std::max(0, row - 1);
        break;
      case MoveDown:
        row = std::min(model()->rowCount() - 1, row + 1);
        break;
      case MoveLeft:
        col = std::max(0, col - 1);
        break;
      case MoveRight:
        col = std::min(model()->columnCount() - 1, col + 1);
        break;
      default:
        return QTableView::moveCursor(action, modifiers);
    }
    return model()->index(row, col);
  }

 public:
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
    Spread* s = spread();
    if (s && s->frozen()) {
      // The hint is not used here: showFrozen() scrolls just as far as needed to show the cell.
      if (index.isValid()) s->showFrozen(index.column() + 1, index.row() + 1);
      return;
    }
    QTableView::scrollTo(index, hint);
  }
};

// The editor of a number cell takes only what can become one of its numbers
// (typed or pasted alike).
class NumberCellValidator : public QValidator {
 public:
  NumberCellValidator(NumberCell cell, QObject* parent) : QValidator(parent), cell_(cell) {}
  State validate(QString& input, int&) const override {
    // There is no Intermediate answer. The line edit refuses an Invalid text as it is typed, so
    // numberCellAccepts has to say yes to every step on the way to a number.
    return numberCellAccepts(cell_, input.toStdString()) ? Acceptable : Invalid;
  }

 private:
  NumberCell cell_;
};

// The editor of an edit cell takes only the characters of its rules, in
// their case, up to their length (typed or pasted alike).
class EditCellValidator : public QValidator {
 public:
  EditCellValidator(EditCell cell, QObject* parent) : QValidator(parent), cell_(cell) {}
  State validate(QString& input, int&) const override {
    // The rules are tested on the text as typed, before it is put in capitals. The input is passed
    // by reference, so the changed text is what the line edit goes on to show.
    if (!editCellTyped(cell_, detail::typed(input))) return Invalid;
    if (cell_.upper) input = input.toUpper();
    return Acceptable;
  }

 private:
  EditCell cell_;
};

// Cell editors report their keys as the grid's own.
class SpreadDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The delegate finds the view as its parent, so it has to be created with the view as parent.
    // With another parent the editor would open without its rules.
    auto* view = dynamic_cast<SpreadView*>(QObject::parent());
    if (editor && view && view->spread()) {
      // Remembered so that Spread can read, update, commit or close the open editor. It is null
      // when Qt's editor is not a line edit, and the rules below are then skipped.
      view->editor = qobject_cast<QLineEdit*>(editor);
      if (const std::optional<NumberCell> number =
              view->spread()->CellNumber(index.column() + 1, index.row() + 1);
          number && view->editor) {
        // A number rule goes before an edit rule when a cell has both. The validator is a child of
        // the editor and is deleted with it.
        view->editor->setValidator(new NumberCellValidator(*number, view->editor));
        view->editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      } else if (const std::optional<EditCell> edit =
                     view->spread()->CellEdit(index.column() + 1, index.row() + 1);
                 edit && view->editor) {
        view->editor->setValidator(new EditCellValidator(*edit, view->editor));
        // A maxLength of 0 sets no limit here, so the line edit keeps its own.
        if (edit->maxLength > 0) view->editor->setMaxLength(edit->maxLength);
      }
      view->spread()->editorCreated(editor);
    }
    return editor;
  }
};

namespace {
// An unchecked cast: the widget must be the one made by createWidget(), and not null.
QTableView* viewOf(QWidget* w) { return static_cast<QTableView*>(w); }
bool isEditing(QTableView& view) {
  auto* spreadView = dynamic_cast<SpreadView*>(&view);
  return spreadView && spreadView->isEditing();
}
// Null as long as the control has no widget. The setters use that as their test for whether there
// is a view to update.
SpreadModel* modelOf(QWidget* w) {
  return w ? static_cast<SpreadModel*>(viewOf(w)->model()) : nullptr;
}

// Ctrl+C in the grid copies the selected block (before the view's own copy of
// the current cell can take the key).
class CopyKeyFilter : public QObject {
 public:
  CopyKeyFilter(Spread* spread, QObject* parent) : QObject(parent), spread_(spread) {}
  void detach() { spread_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt first sends ShortcutOverride to ask whether the widget wants the key. Accepting it makes
    // the key arrive as a KeyPress instead of setting off a shortcut elsewhere. The copy is made
    // only on the KeyPress, so one stroke copies once.
    if (spread_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        event->accept();
        if (event->type() == QEvent::KeyPress) spread_->copySelection();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Spread* spread_;
};

// Whether (col, row) lies in the range an entry addresses (-1: every one).
bool addresses(const std::pair<int, int>& entry, int col, int row) {
  // The entry (3, -1) covers the whole of column 3, so (3, 7) matches and (4, 7) does not. The
  // entry (-1, -1) covers everything, headings included.
  return (entry.first == -1 || entry.first == col) && (entry.second == -1 || entry.second == row);
}

// Setting a look on a range replaces the looks set before on cells inside it.
template <class T>
void setLook(std::map<std::pair<int, int>, T>& looks, int col, int row, const T& value) {
  // Setting column 3 (row -1) erases the entries (3, 5) and (3, -1) but keeps (-1, 5), as row 5
  // also runs through other columns. Setting (-1, -1) empties the map. Without this an older cell
  // look would go on hiding the newer column look, since the more particular entry wins on
  // reading.
  for (auto it = looks.begin(); it != looks.end();) {
    const bool inside =
        (col == -1 || it->first.first == col) && (row == -1 || it->first.second == row);
    it = inside ? looks.erase(it) : std::next(it);
  }
  looks[{col, row}] = value;
}
}  // namespace

// The most particular look set for a cell: the cell, its column, its row, the sheet.
template <class T>
const T* Spread::findLook(const std::map<std::pair<int, int>, T>& looks, int col, int row) const {
  // The first key found wins, whatever the order in which the looks were set. For (3, 5) the
  // search goes (3, 5), (3, -1), (-1, 5), (-1, -1), so a column look hides a row look where they
  // cross. Headings are searched in the same way, so a look for the whole sheet reaches them too.
  for (const std::pair<int, int>& key :
       {std::pair{col, row}, std::pair{col, -1}, std::pair{-1, row}, std::pair{-1, -1}}) {
    auto it = looks.find(key);
    if (it != looks.end() && addresses(it->first, col, row)) return &it->second;
  }
  return nullptr;
}

Spread::Spread(Form& form, std::string name, int index)
    : Control(form, ControlKind::Spread, std::move(name), index) {
  // A virtual call in a constructor runs this class's own version, so Spread's defaults are in
  // place before anything else uses the control.
  resetProperties();
}

void Spread::resetProperties() {
  // Replaces everything at once: texts, looks, sizes, selection and frozen counts. The widget, if
  // there is one, is not touched here.
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

QSize SpreadHeader::sizeHint() const {
  constexpr int kQtSample = 100, kMostKept = 1000;
  const auto* m = dynamic_cast<const SpreadModel*>(model());
  const int sections = count();
  // Without a model, a control behind it or any section there is nothing to look up, so Qt's own
  // hint is used.
  if (m == nullptr || m->spread == nullptr || sections == 0) return QHeaderView::sizeHint();
  QSize hint(0, 0);
  bool lookChecked = false;
  auto measure = [&](int section) {
    // Such a heading may have its own font or picture, so its size cannot be shared with others of
    // the same text. It is measured anew and not kept.
    if (m->spread->ownHeading(orientation(), section + 1)) {
      hint = hint.expandedTo(sectionSizeFromContents(section));
      return;
    }
    // Once per call is enough, as common headings all share one look. It is done at the first
    // common heading met, because a heading with a look of its own would give the wrong one.
    if (!lookChecked) {
      lookChecked = true;
      Look look = commonLook(section);
      // The size limit keeps the cache from growing without end when the headings keep changing,
      // as with ever higher row numbers. Emptying it costs only new measuring.
      if (!(look == measuredLook_) || measured_.size() > kMostKept) {
        measuredLook_ = std::move(look);
        measured_.clear();
      }
    }
    const QString text = m->headerData(section, orientation(), Qt::DisplayRole).toString();
    auto it = measured_.constFind(text);
    if (it == measured_.constEnd()) it = measured_.insert(text, sectionSizeFromContents(section));
    hint = hint.expandedTo(*it);
  };
  // The sections Qt's own hint measures, the first hundred shown and the last.
  int i = 0;
  for (int checked = 0; checked < kQtSample && i < sections; ++i) {
    if (isSectionHidden(i)) continue;
    measure(i);
    ++checked;
  }
  // Starts the tail no earlier than where the first loop stopped, so no heading is measured twice.
  // With 150 sections, none hidden, the first loop takes 0 to 99 and the second 149 down to 100.
  // With 500 the second takes 499 down to 400.
  i = std::max(i, sections - kQtSample);
  for (int j = sections - 1, checked = 0; j >= i && checked < kQtSample; --j) {
    if (isSectionHidden(j)) continue;
    measure(j);
    ++checked;
  }
  return hint;
}

// The common look is the same for every heading without a look of its own:
// that of the whole grid and of the heading row or column.
SpreadHeader::Look SpreadHeader::commonLook(int section) const {
  const QAbstractItemModel* m = model();
  return Look{font(),
              style(),
              logicalDpiY(),
              m->headerData(section, orientation(), Qt::FontRole),
              m->headerData(section, orientation(), Qt::TextAlignmentRole),
              m->headerData(section, orientation(), Qt::DecorationRole).isValid()};
}

// Tells whether a heading has to be measured by itself: it has its own text, or some look is set
// for its column or row in particular. Looks set for all headings alike do not count, since
// commonLook() already holds them.
bool Spread::ownHeading(Qt::Orientation orientation, int section) const {
  const bool columns = orientation == Qt::Horizontal;
  auto mine = [&](const std::pair<int, int>& key) {
    const int along = columns ? key.first : key.second, across = columns ? key.second : key.first;
    // A look for a whole column also reaches its heading. For column 3 both (3, 0) and (3, -1)
    // make the heading its own, while (-1, 0) applies to every column and does not.
    return along == section && (across == 0 || across == -1);
  };
  auto anyMine = [&](const auto& looks) {
    return std::any_of(looks.begin(), looks.end(), [&](const auto& l) { return mine(l.first); });
  };
  return (columns ? findCell(section, 0) : findCell(0, section)) != nullptr || anyMine(p_.colors) ||
         anyMine(p_.fonts) || anyMine(p_.aligns) || anyMine(p_.pictures);
}

// The cast is unchecked, so the source must be a Spread. Texts, looks, selection and scroll
// position are all copied; the view is not refreshed here.
void Spread::copyOwnProperties(const Control& from) { p_ = static_cast<const Spread&>(from).p_; }

QWidget* Spread::createWidget(QWidget* parent) {
  auto* view = new SpreadView(parent);
  // Model, delegate and key filter are children of the view and are deleted with it. setModel also
  // creates the selection model, which widgetCreated() needs for its signals.
  auto* model = new SpreadModel(this, view);
  view->setModel(model);
  view->setItemDelegate(new SpreadDelegate(view));
  // Kept on the view itself so that refresh() can put Qt's own triggers back when permanent edit
  // mode is turned off.
  view->setProperty("defaultEditTriggers", static_cast<int>(view->editTriggers()));
  // One unbroken rectangle at most, which is all that selCol to selRow2 in p_ can describe.
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->installEventFilter(new CopyKeyFilter(this, view));
  return view;
}

void Spread::widgetCreated() {
  auto* view = viewOf(widget());
  onSignal(view, &QTableView::clicked, [this](const QModelIndex& i) {
    // The old cell is saved and p_ moved on before any handler runs, so Col and Row already give
    // the new cell inside onLeaveCell. The order is onLeaveCell, onClickCell, onClick, and the
    // first comes only if the cell changed.
    const int oldCol = p_.col, oldRow = p_.row;
    p_.col = i.column() + 1;
    p_.row = i.row() + 1;
    if (onLeaveCell && (oldCol != p_.col || oldRow != p_.row))
      onLeaveCell(oldCol, oldRow, p_.col, p_.row);
    if (onClickCell) onClickCell(p_.col, p_.row);
    if (onClick) onClick();
  });
  // A click on a heading reports column 0 or row 0.
  onSignal(view->horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) {
    // Only reported: a click on a heading leaves Col and Row as they were.
    if (onClickCell) onClickCell(section + 1, 0);
  });
  onSignal(view->verticalHeader(), &QHeaderView::sectionClicked, [this](int section) {
    if (onClickCell) onClickCell(0, section + 1);
  });
  // Dragging and Shift with the arrow keys change the selection without a click, so the block is
  // read from the selection model and not from the mouse.
  onSignal(view->selectionModel(), &QItemSelectionModel::selectionChanged,
           [this] { selectionFromView(); });
  // The corner label lies over the table and no layout moves it, so it has to follow each time a
  // header changes its size.
  onSignal(view->verticalHeader(), &QHeaderView::geometriesChanged, [this] { applyCorner(); });
  onSignal(view->horizontalHeader(), &QHeaderView::sectionResized, [this](int section, int, int) {
    // The line breaks of a wrapped heading depend on the column's width, so its text has to be
    // asked for again after a resize.
    if (p_.headingWrap)
      if (auto* m = modelOf(widget())) emit m->headerDataChanged(Qt::Horizontal, section, section);
  });
  onSignal(view->horizontalHeader(), &QHeaderView::geometriesChanged, [this] { applyCorner(); });
  // In permanent edit mode the active cell follows the keyboard too.
  onSignal(view->selectionModel(), &QItemSelectionModel::currentChanged,
           [this](const QModelIndex& current, const QModelIndex&) {
             if (!p_.editPermanent || !current.isValid()) return;
             p_.col = current.column() + 1;
             p_.row = current.row() + 1;
           });
  // With frozen rows or columns the bar's value says how many are hidden, and moving it means
  // hiding others. Otherwise the table scrolls by itself and nothing is done here.
  onSignal(view->horizontalScrollBar(), &QScrollBar::valueChanged, [this](int) {
    if (frozen()) frozenScrolled();
  });
  onSignal(view->verticalScrollBar(), &QScrollBar::valueChanged, [this](int) {
    if (frozen()) frozenScrolled();
  });
  // Brings into the new view all that was set while there was no widget.
  refresh();
}

// The model and the key filter belong to the view and can still be called while it is being taken
// down. Both lose their pointer to this control first.
void Spread::widgetDestroying() {
  if (auto* m = modelOf(widget())) m->spread = nullptr;
  if (QWidget* w = widget())
    for (QObject* child : w->children())
      if (auto* filter = dynamic_cast<CopyKeyFilter*>(child)) filter->detach();
}

// Null means no text. Looking up does not add an entry, so reading cells leaves the map as small
// as it was.
const std::string* Spread::findCell(int col, int row) const {
  auto it = p_.grid.cells.find({col, row});
  return it == p_.grid.cells.end() ? nullptr : &it->second;
}

// Adds an empty entry if there is none, so it is for writing only; reading goes through
// findCell().
std::string& Spread::cell(int col, int row) { return p_.grid.cells[{col, row}]; }

void Spread::refresh() {
  QWidget* w = widget();
  if (!w) return;
  // The reset comes first because it takes in the new row and column counts and drops the view's
  // selection. Sizes, hidden rows and selection are then set on the sections that now exist, and
  // the corner comes last because it copies the size of both headers.
  if (auto* m = modelOf(w)) m->resetAll();
  auto* view = viewOf(w);
  view->horizontalHeader()->setVisible(p_.colHeaders);
  view->verticalHeader()->setVisible(p_.rowHeaders);
  view->setUpdatesEnabled(p_.reDraw);
  // An overflowing text is painted whole by paintExtras, so the table must not draw its own
  // shortened copy with dots.
  view->setTextElideMode(p_.overflow ? Qt::ElideNone : Qt::ElideRight);
  view->setEditTriggers(p_.editPermanent ? QAbstractItemView::AllEditTriggers
                                         : QAbstractItemView::EditTriggers(
                                               view->property("defaultEditTriggers").toInt()));
  applySizes();
  applyPictureSize();
  applyFrozen();
  applyResizeModes();
  applySelection();
  applyCorner();
}

// The heading cell (0, 0) shows its text in the corner above the row headings.
void Spread::applyCorner() {
  // The label is made the first time it is needed and afterwards only hidden, shown and updated.
  // It needs a text in (0, 0) and both headers visible; without one of the headers there is no
  // corner to fill.
  QWidget* w = widget();
  if (!w) return;
  auto* view = viewOf(w);
  auto* corner =
      view->findChild<QLabel*>(QStringLiteral("spreadCorner"), Qt::FindDirectChildrenOnly);
  const std::string* text = findCell(0, 0);
  if (!text || !p_.rowHeaders || !p_.colHeaders) {
    if (corner) corner->hide();
    return;
  }
  if (!corner) {
    corner = new QLabel(view);
    corner->setObjectName(QStringLiteral("spreadCorner"));
    corner->setAlignment(Qt::AlignCenter);
    // Clicks go through the label to the table's corner beneath it.
    corner->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const std::optional<Font> f = CellFont(0, 0);
  corner->setFont(platform::gui::makeFont(f ? *f : common().font));
  corner->setText(detail::shown(f ? *f : common().font, *text));
  const int frame = view->frameWidth();
  // As wide as the row headings and as high as the column headings, moved in by the frame. raise()
  // puts it above the headers, which are children of the view as well.
  corner->setGeometry(frame, frame, view->verticalHeader()->width(),
                      view->horizontalHeader()->height());
  corner->show();
  corner->raise();
}

void Spread::refreshCell(int col, int row) {
  if (auto* m = modelOf(widget())) m->cellChanged(col, row);
}

void Spread::refreshRange(int col, int row) {
  SpreadModel* m = modelOf(widget());
  // A -1 stands for every column or row. (3, 5) refreshes one cell and stops there; (0, 5), (3,
  // -1) or (-1, -1) goes on to the whole grid, since a heading or range has no single index that
  // would cover it.
  if (!m) return;
  if (col >= 0 && row >= 0) {
    m->cellChanged(col, row);
    if (col > 0 && row > 0) return;
  }
  // A whole row, column or heading: let the view fetch everything again.
  if (p_.grid.maxRows > 0 && p_.grid.maxCols > 0)
    emit m->dataChanged(m->index(0, 0), m->index(p_.grid.maxRows - 1, p_.grid.maxCols - 1));
  // The max keeps the last section from being -1 in a grid without columns or rows.
  emit m->headerDataChanged(Qt::Horizontal, 0, std::max(0, p_.grid.maxCols - 1));
  emit m->headerDataChanged(Qt::Vertical, 0, std::max(0, p_.grid.maxRows - 1));
}

void Spread::applyResizeModes() {
  QWidget* w = widget();
  if (!w) return;
  auto* view = viewOf(w);
  view->horizontalHeader()->setSectionResizeMode(p_.resizeCols ? QHeaderView::Interactive
                                                               : QHeaderView::Fixed);
  view->verticalHeader()->setSectionResizeMode(p_.resizeRows ? QHeaderView::Interactive
                                                             : QHeaderView::Fixed);
  // The selection mode is set here too, so a change of SelectBlockOptions takes effect through
  // this method.
  view->setSelectionMode(p_.selectOptions == 0 ? QAbstractItemView::NoSelection
                                               : QAbstractItemView::ContiguousSelection);
}

// The view's selection shows the grid's block.
void Spread::applySelection() {
  QWidget* w = widget();
  SpreadModel* m = modelOf(w);
  if (!m || syncing_) return;
  // Each change below makes the selection model signal back. Without the flag selectionFromView()
  // would write the view's reading of the block over the one just set in p_.
  syncing_ = true;
  QItemSelectionModel* sel = viewOf(w)->selectionModel();
  if (!isBlockSelected() || p_.grid.maxCols < 1 || p_.grid.maxRows < 1) {
    sel->clearSelection();
  } else {
    // A -1 stands for the whole extent. In a grid of 5 columns, selCol and selCol2 of -1 with rows
    // 3 and 4 select columns 1 to 5 of both rows.
    const int c1 = p_.selCol == -1 ? 1 : p_.selCol,
              c2 = p_.selCol2 == -1 ? p_.grid.maxCols : p_.selCol2;
    const int r1 = p_.selRow == -1 ? 1 : p_.selRow,
              r2 = p_.selRow2 == -1 ? p_.grid.maxRows : p_.selRow2;
    sel->select(QItemSelection(m->index(r1 - 1, c1 - 1), m->index(r2 - 1, c2 - 1)),
                QItemSelectionModel::ClearAndSelect);
  }
  syncing_ = false;
}

// The grid's block follows what the user selected in the view.
void Spread::selectionFromView() {
  QWidget* w = widget();
  if (!w || syncing_) return;
  const QItemSelection selection = viewOf(w)->selectionModel()->selection();
  if (selection.isEmpty()) {
    // 0 in all four fields means that no block is selected; isBlockSelected() tests for it.
    p_.selCol = p_.selRow = p_.selCol2 = p_.selRow2 = 0;
    return;
  }
  // Starts with the bounds the wrong way round, so the first range sets all four. Several ranges
  // are joined into the rectangle around them.
  int c1 = p_.grid.maxCols, c2 = 0, r1 = p_.grid.maxRows, r2 = 0;
  for (const QItemSelectionRange& range : selection) {
    c1 = std::min(c1, range.left() + 1);
    c2 = std::max(c2, range.right() + 1);
    r1 = std::min(r1, range.top() + 1);
    r2 = std::max(r2, range.bottom() + 1);
  }
  // In a grid of 5 by 10, selecting rows 3 and 4 gives columns 1 to 5, which is stored as -1 for
  // the columns. If the whole sheet is selected both tests hold and the real numbers stay. With a
  // single column every selection would look like whole rows, hence the test for more than one.
  const bool wholeRows = c1 == 1 && c2 == p_.grid.maxCols && p_.grid.maxCols > 1;
  const bool wholeCols = r1 == 1 && r2 == p_.grid.maxRows && p_.grid.maxRows > 1;
  p_.selCol = wholeRows && !wholeCols ? -1 : c1;
  p_.selCol2 = wholeRows && !wholeCols ? -1 : c2;
  p_.selRow = wholeCols && !wholeRows ? -1 : r1;
  p_.selRow2 = wholeCols && !wholeRows ? -1 : r2;
}

void Spread::applySizes() {
  QWidget* w = widget();
  if (!w) return;
  auto* view = viewOf(w);
  QFontMetricsF fm(platform::gui::makeFont(common().font));
  // Column widths are counted in average characters of the grid's font, row heights in points. A
  // point is 20 twips: at 15 twips a pixel, the default 12.75 points give 12.75 * 20 / 15 = 17
  // pixels.
  const double charPx = fm.averageCharWidth();
  const double pxPerPoint = 20.0 / twipsPerPixelY();
  view->horizontalHeader()->setDefaultSectionSize(
      static_cast<int>(std::lround(kDefaultColWidth * charPx)));
  // -1 gives the header back its own minimum, the height of its type.
  view->verticalHeader()->setMinimumSectionSize(p_.lowRows ? 1 : -1);
  view->verticalHeader()->setDefaultSectionSize(
      static_cast<int>(std::lround(kDefaultRowHeight * pxPerPoint)));
  // Entry 0 is the width of the row headings. Entries past MaxCols are passed over but kept, so a
  // width comes back into use when the grid grows again.
  for (const auto& [col, chars] : p_.grid.colWidths) {
    if (col == 0)
      view->verticalHeader()->setFixedWidth(static_cast<int>(std::lround(chars * charPx)));
    else if (col <= p_.grid.maxCols)
      view->setColumnWidth(col - 1, static_cast<int>(std::lround(chars * charPx)));
  }
  // Works as for the columns: entry 0 is the height of the column headings.
  for (const auto& [row, points] : p_.grid.rowHeights) {
    if (row == 0)
      view->horizontalHeader()->setFixedHeight(static_cast<int>(std::lround(points * pxPerPoint)));
    else if (row <= p_.grid.maxRows)
      view->setRowHeight(row - 1, static_cast<int>(std::lround(points * pxPerPoint)));
  }
  applyCorner();
}

void Spread::applyFont() {
  Control::applyFont();
  // Widths are stored in characters, so a new font changes every column's pixels although no
  // stored width has changed.
  applySizes();
  applyCorner();
}

void Spread::applyColors() {
  Control::applyColors();
  // A disabled grid takes no input but shows its cells as they are: its
  // text keeps its colour, not the grey of a disabled control.
  if (!widget()) return;
  QPalette pal = widget()->palette();
  // Copies the active colours of the text roles into the disabled group; backgrounds are left as
  // they are.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
  widget()->setPalette(pal);
}

int Spread::MaxCols() const {
  touch();
  return p_.grid.maxCols;
}
void Spread::MaxCols(int v) {
  touch();
  // A smaller count hides cells but does not delete them. Their texts stay in the map, GetText
  // still reads them, and they show again when the count grows.
  p_.grid.maxCols = std::clamp(v, 0, 1024);
  refresh();
}
int Spread::MaxRows() const {
  touch();
  return p_.grid.maxRows;
}
void Spread::MaxRows(int v) {
  touch();
  p_.grid.maxRows = std::clamp(v, 0, 65536);
  refresh();
}

int Spread::Col() const {
  touch();
  return p_.col;
}
void Spread::Col(int v) {
  touch();
  // 0 is allowed and means the heading. Setting Col or Row only chooses the cell that Text works
  // on; MakeActive() is what moves the view's current cell.
  p_.col = std::clamp(v, 0, p_.grid.maxCols);
}
int Spread::Row() const {
  touch();
  return p_.row;
}
void Spread::Row(int v) {
  touch();
  p_.row = std::clamp(v, 0, p_.grid.maxRows);
}

std::string Spread::Text() const { return GetText(Col(), Row()); }
void Spread::Text(const std::string& v) { SetText(Col(), Row(), v); }

std::string Spread::GetText(int col, int row) const {
  touch();
  const std::string* t = findCell(col, row);
  return t ? *t : std::string();
}

void Spread::SetText(int col, int row, const std::string& given) {
  touch();
  // A cell outside the grid is ignored without an error, so nothing can be stored where the view
  // has no index. Row 0 and column 0 pass.
  if (col < 0 || row < 0 || col > p_.grid.maxCols || row > p_.grid.maxRows) return;
  const std::optional<NumberCell> number =
      col > 0 && row > 0 ? CellNumber(col, row) : std::optional<NumberCell>();
  // Headings over a number column stay free text. In number cells the text is stored as
  // numberCellKept returns it, which can differ from what was given, and an empty result clears
  // the cell.
  const std::string v = number ? numberCellKept(*number, given) : given;
  // Clearing removes the entry, so a cleared cell is the same as one never set: a heading goes
  // back to its letters or number, and a neighbour's text may flow over it.
  if (v.empty())
    p_.grid.cells.erase({col, row});
  else
    cell(col, row) = v;
  // An editor open on the cell shows the new text (else it would write its
  // old one back when it closes).
  if (auto* view = dynamic_cast<SpreadView*>(widget());
      view && view->editor && view->editor->isVisible() && col > 0 && row > 0 &&
      view->currentIndex() == view->model()->index(row - 1, col - 1)) {
    const std::optional<Font> f = CellFont(col, row);
    view->editor->setText(detail::shown(f ? *f : common().font, v));
  }
  refreshCell(col, row);
  // The corner is a label outside the model, so no model signal would update it.
  if (col == 0 && row == 0) applyCorner();
}

double Spread::GetFloat(int col, int row) const {
  std::string t = GetText(col, row);
  // Blanks around the number are dropped, and a plus sign is skipped because from_chars does not
  // take one. " +12.5 " gives 12.5.
  const auto b = t.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  t = t.substr(b);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  double v = 0;
  const char* first = t.data();
  if (!t.empty() && t[0] == '+') ++first;
  auto [p, ec] = std::from_chars(first, t.data() + t.size(), v);
  // The whole text has to be the number. "12abc" stops before the end and gives 0, and so does
  // "12,5", as from_chars reads only a point whatever the locale.
  return ec == std::errc() && p == t.data() + t.size() ? v : 0.0;
}

double Spread::ColWidth(int col) const {
  touch();
  auto it = p_.grid.colWidths.find(col);
  return it == p_.grid.colWidths.end() ? kDefaultColWidth : it->second;
}
void Spread::ColWidth(int col, double chars) {
  touch();
  if (col < 0 || col > p_.grid.maxCols) return;
  // A negative width counts as 0. The width is stored in characters, and applySizes() turns it
  // into pixels.
  p_.grid.colWidths[col] = std::max(0.0, chars);
  applySizes();
}
double Spread::MaxTextColWidth(int col) const {
  touch();
  // The result is in characters of the grid's font even if cells have fonts of their own, so it
  // can be given straight to ColWidth. A widest text of 60 pixels at 7 pixels a character gives
  // (60 + 10) / 7 = 10.
  const double charPx = QFontMetricsF(platform::gui::makeFont(common().font)).averageCharWidth();
  if (charPx <= 0) return 0;
  double widest = 0;
  for (const auto& [cell, text] : p_.grid.cells) {
    // Headings do not count, only cells from row 1 on. A column without texts gives 0.
    if (cell.first != col || cell.second < 1) continue;
    const std::optional<Font> f = CellFont(cell.first, cell.second);
    const Font& font = f ? *f : common().font;
    widest = std::max(
        widest,
        QFontMetricsF(platform::gui::makeFont(font)).horizontalAdvance(detail::shown(font, text)));
  }
  // The cell's margins beside the text, and a pixel or two for rounding.
  return widest > 0 ? (widest + 10) / charPx : 0;
}

double Spread::TwipsToColWidth(double twips) const {
  QFontMetricsF fm(platform::gui::makeFont(font()));
  const double charPx = fm.averageCharWidth();
  // Twips to pixels, then pixels to characters: 945 twips at 15 a pixel are 63 pixels, and at 7
  // pixels a character 9 characters. The result is not rounded.
  return charPx > 0 ? twips / twipsPerPixelX() / charPx : 0;
}

double Spread::ColWidthToTwips(double chars) const {
  // Not the exact reverse of TwipsToColWidth because of the rounding: 9.05 characters of 7 pixels
  // are 63.35, drawn as 63, so 945 twips at 15 a pixel.
  QFontMetricsF fm(platform::gui::makeFont(font()));
  // A column is drawn a whole number of pixels wide: the twips are those of
  // the pixels drawn, so that columns added up give the width they take.
  return static_cast<double>(std::lround(chars * fm.averageCharWidth())) * twipsPerPixelX();
}

namespace {

// The pixels inside a grid's frame of its outer width or height, less a
// scroll bar when asked.
int innerPixels(QWidget* w, int outer, bool lessScrollBar) {
  auto* view = viewOf(w);
  // The frame counts on both sides. The bar's width comes from the style, so it is taken off when
  // asked for whether or not a bar is showing. A grid smaller than its frame gives 0.
  int px = outer - 2 * view->frameWidth();
  if (lessScrollBar) px -= view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  return std::max(0, px);
}

}  // namespace

double Spread::InnerWidth(bool lessScrollBar) const {
  QWidget* w = widget();
  // Before there is a widget the frame and bar are not known, and the outer width is returned as
  // it is.
  return w ? innerPixels(w, w->width(), lessScrollBar) * twipsPerPixelX() : Width();
}

double Spread::InnerHeight(bool lessScrollBar) const {
  QWidget* w = widget();
  return w ? innerPixels(w, w->height(), lessScrollBar) * twipsPerPixelY() : Height();
}

double Spread::RowHeight(int row) const {
  touch();
  auto it = p_.grid.rowHeights.find(row);
  const double points = it == p_.grid.rowHeights.end() ? kDefaultRowHeight : it->second;
  // A row is drawn no lower than the height of the grid's type (unless
  // LowRows): the height read back is the one drawn, so that what is laid out
  // from it (the grid's own size, texts beside its rows) meets the rows.
  QWidget* w = widget();
  // Headings, rows outside the grid and a grid without a widget give the height as stored or the
  // default.
  if (!w || p_.lowRows || row < 1 || row > p_.grid.maxRows) return points;
  const double pxPerPoint = 20.0 / twipsPerPixelY();
  const int asked = static_cast<int>(std::lround(points * pxPerPoint));
  const int least = viewOf(w)->verticalHeader()->minimumSectionSize();
  // For example, 12.75 points ask for 17 pixels at 15 twips a pixel. If the header's least height
  // is 20, the row is drawn with 20, and 20 / (20 / 15) = 15 points are returned.
  return least > asked ? least / pxPerPoint : points;
}
void Spread::RowHeight(int row, double points) {
  touch();
  if (row < 0 || row > p_.grid.maxRows) return;
  // Stored as asked even if the row is drawn higher, so the wish takes effect once the font gets
  // smaller or LowRows is set.
  p_.grid.rowHeights[row] = std::max(0.0, points);
  applySizes();
}

bool Spread::ReDraw() const {
  touch();
  return p_.reDraw;
}
void Spread::ReDraw(bool v) {
  touch();
  p_.reDraw = v;
  if (QWidget* w = widget()) {
    // While updates are off, changes still reach p_ and the model but nothing is painted. Turning
    // them on asks for one repaint that shows them all.
    w->setUpdatesEnabled(v);
    if (v) w->update();
  }
}
bool Spread::DisplayRowHeaders() const {
  touch();
  return p_.rowHeaders;
}
void Spread::DisplayRowHeaders(bool v) {
  touch();
  p_.rowHeaders = v;
  refresh();
}
bool Spread::DisplayColHeaders() const {
  touch();
  return p_.colHeaders;
}
void Spread::DisplayColHeaders(bool v) {
  touch();
  p_.colHeaders = v;
  refresh();
}

int Spread::TopRow() const {
  touch();
  return p_.topRow;
}
void Spread::TopRow(int v) {
  touch();
  // The inner max keeps the bounds of std::clamp in order for a grid without rows; TopRow is then
  // 1.
  p_.topRow = std::clamp(v, 1, std::max(1, p_.grid.maxRows));
  if (auto* m = modelOf(widget()))
    viewOf(widget())->scrollTo(m->index(p_.topRow - 1, std::max(0, p_.leftCol - 1)),
                               QAbstractItemView::PositionAtTop);
}
int Spread::LeftCol() const {
  touch();
  return p_.leftCol;
}
void Spread::LeftCol(int v) {
  touch();
  p_.leftCol = std::clamp(v, 1, std::max(1, p_.grid.maxCols));
  if (auto* m = modelOf(widget()))
    viewOf(widget())->scrollTo(m->index(std::max(0, p_.topRow - 1), p_.leftCol - 1),
                               QAbstractItemView::PositionAtTop);
}

bool Spread::isBlockSelected() const {
  touch();
  return p_.selCol != 0 && p_.selRow != 0;
}
int Spread::SelBlockCol() const {
  touch();
  return p_.selCol;
}
int Spread::SelBlockRow() const {
  touch();
  return p_.selRow;
}
int Spread::SelBlockCol2() const {
  touch();
  return p_.selCol2;
}
int Spread::SelBlockRow2() const {
  touch();
  return p_.selRow2;
}

void Spread::SetSelection(int col, int row, int col2, int row2) {
  touch();
  // Only numbered ends get here, and they are moved to the nearest row or column of the grid.
  auto fit = [](int v, int max) { return v == -1 ? -1 : std::clamp(v, 1, std::max(1, max)); };
  // A -1 at either end stands for the whole extent.
  const bool allCols = col == -1 || col2 == -1, allRows = row == -1 || row2 == -1;
  if (p_.grid.maxCols < 1 || p_.grid.maxRows < 1) return;
  int c1 = allCols ? -1 : fit(std::min(col, col2), p_.grid.maxCols);
  int c2 = allCols ? -1 : fit(std::max(col, col2), p_.grid.maxCols);
  int r1 = allRows ? -1 : fit(std::min(row, row2), p_.grid.maxRows);
  int r2 = allRows ? -1 : fit(std::max(row, row2), p_.grid.maxRows);
  p_.selCol = c1;
  p_.selCol2 = c2;
  p_.selRow = r1;
  p_.selRow2 = r2;
  applySelection();
}

void Spread::ClearSelection() {
  touch();
  p_.selCol = p_.selRow = p_.selCol2 = p_.selRow2 = 0;
  applySelection();
}

int Spread::SelectBlockOptions() const {
  touch();
  return p_.selectOptions;
}
void Spread::SelectBlockOptions(int v) {
  touch();
  p_.selectOptions = v;
  // With selection turned off no block may stay behind, or the copy and selectedCells() would
  // still use it. applyResizeModes() then sets the view's selection mode.
  if (v == 0) ClearSelection();
  applyResizeModes();
}

std::vector<std::pair<int, int>> Spread::selectedCells() const {
  touch();
  std::vector<std::pair<int, int>> cells;
  if (!isBlockSelected()) return cells;
  const int c1 = p_.selCol == -1 ? 1 : p_.selCol,
            c2 = p_.selCol2 == -1 ? p_.grid.maxCols : p_.selCol2;
  const int r1 = p_.selRow == -1 ? 1 : p_.selRow,
            r2 = p_.selRow2 == -1 ? p_.grid.maxRows : p_.selRow2;
  // Pairs of column and row, going through the first row from left to right, then the next. Empty
  // cells are included.
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) cells.emplace_back(c, r);
  return cells;
}

std::string Spread::selectionText() const {
  touch();
  std::string out;
  if (!isBlockSelected()) return out;
  const int c1 = p_.selCol == -1 ? 1 : p_.selCol,
            c2 = p_.selCol2 == -1 ? p_.grid.maxCols : p_.selCol2;
  const int r1 = p_.selRow == -1 ? 1 : p_.selRow,
            r2 = p_.selRow2 == -1 ? p_.grid.maxRows : p_.selRow2;
  // A tab between columns and a line end after every row, the last one included. Empty cells keep
  // their tab: one row with x in the first of two columns gives x, a tab and the line end. The
  // texts are those stored, not the shown form of numbers.
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) out += '\t';
      if (const std::string* t = findCell(c, r)) out += *t;
    }
    out += "\r\n";
  }
  return out;
}

void Spread::copySelection() const {
  // Without a block the clipboard keeps what it has.
  if (isBlockSelected()) Clipboard().SetText(selectionText());
}

void Spread::SetCellColors(int col, int row, Color back, Color fore) {
  touch();
  // Both colours are one entry. A cell entry whose fore is kNoCellColor takes the palette's text
  // colour, even if the cell's column has a fore colour, because findLook() stops at the first
  // entry.
  setLook(p_.colors, col, row, std::pair{back, fore});
  refreshRange(col, row);
}
Color Spread::CellBackColor(int col, int row) const {
  touch();
  const auto* c = findLook(p_.colors, col, row);
  return c ? c->first : kNoCellColor;
}
Color Spread::CellForeColor(int col, int row) const {
  touch();
  const auto* c = findLook(p_.colors, col, row);
  return c ? c->second : kNoCellColor;
}
void Spread::SetCellFont(int col, int row, const Font& font) {
  touch();
  setLook(p_.fonts, col, row, font);
  refreshRange(col, row);
}
std::optional<Font> Spread::CellFont(int col, int row) const {
  touch();
  const Font* f = findLook(p_.fonts, col, row);
  return f ? std::optional<Font>(*f) : std::nullopt;
}
void Spread::SetCellAlign(int col, int row, int align) {
  touch();
  setLook(p_.aligns, col, row, align);
  refreshRange(col, row);
}
int Spread::CellAlign(int col, int row) const {
  touch();
  const int* a = findLook(p_.aligns, col, row);
  // -1 means that no alignment is set. The model then puts numbers to the right and leaves the
  // rest to Qt.
  return a ? *a : -1;
}

void Spread::SetCellPicture(int col, int row, const Picture& picture) {
  touch();
  // Pictures belong to single cells: they are stored and found by the exact pair, with no whole
  // rows or columns as for the looks. An empty picture removes the entry.
  if (picture.isNull())
    p_.pictures.erase({col, row});
  else
    p_.pictures[{col, row}] = picture;
  applyPictureSize();
  refreshCell(col, row);
}
Picture Spread::CellPicture(int col, int row) const {
  touch();
  auto it = p_.pictures.find({col, row});
  return it == p_.pictures.end() ? Picture() : it->second;
}

// The view shows every cell picture at its own size (the largest one's).
void Spread::applyPictureSize() {
  QWidget* w = widget();
  if (!w) return;
  QSize size;
  for (const auto& [cell, picture] : p_.pictures)
    size = size.expandedTo(QSize(picture.widthPixels(), picture.heightPixels()));
  // A default QSize is not valid, so with no pictures left the view keeps the icon size it had.
  if (size.isValid()) viewOf(w)->setIconSize(size);
}

void Spread::SetNumberCells(int col, int row, const std::optional<NumberCell>& number) {
  touch();
  // An empty rule is stored like any other and is not the same as no entry. With a number rule on
  // column 3, an empty one on (3, 5) makes that cell plain text again, because the search stops
  // there.
  setLook(p_.numbers, col, row, number);
  if (number) {
    // Copied out first, because SetText writes to and erases from the map that the loop is walking
    // through.
    std::vector<std::pair<std::pair<int, int>, std::string>> texts;
    for (const auto& [at, text] : p_.grid.cells)
      if (at.first > 0 && at.second > 0 && addresses({col, row}, at.first, at.second))
        texts.emplace_back(at, text);
    // Texts already in the cells are put through the new rule as if set now. Taking a rule away
    // leaves the texts as they are.
    for (const auto& [at, text] : texts) SetText(at.first, at.second, text);
  }
  refreshRange(col, row);
}
void Spread::SetEditCells(int col, int row, const std::optional<EditCell>& edit) {
  touch();
  // Takes effect when an editor is next opened. Texts already in the cells are not tested, and
  // SetText does not apply these rules.
  setLook(p_.edits, col, row, edit);
}
std::optional<EditCell> Spread::CellEdit(int col, int row) const {
  touch();
  const std::optional<EditCell>* e = findLook(p_.edits, col, row);
  return e ? *e : std::nullopt;
}

std::optional<NumberCell> Spread::CellNumber(int col, int row) const {
  touch();
  const std::optional<NumberCell>* n = findLook(p_.numbers, col, row);
  return n ? *n : std::nullopt;
}

void Spread::Lock(int col, int row, bool locked) {
  touch();
  // Locks alone do nothing until Protect is on. A lock on a whole column can be lifted for one
  // cell by storing false for it, as the cell's entry is found first.
  setLook(p_.locks, col, row, locked);
}
bool Spread::IsLocked(int col, int row) const {
  touch();
  const bool* l = findLook(p_.locks, col, row);
  return l && *l;
}
bool Spread::Protect() const {
  touch();
  return p_.protect;
}
void Spread::Protect(bool v) {
  touch();
  p_.protect = v;
}
// Both are needed: the grid protected and the cell locked. It is asked when an edit begins and
// again when the editor writes back. SetText does not ask, so the program can fill locked cells.
bool Spread::isCellEditable(int col, int row) const { return !(p_.protect && IsLocked(col, row)); }

bool Spread::HeadingWordWrap() const {
  touch();
  return p_.headingWrap;
}
void Spread::HeadingWordWrap(bool v) {
  touch();
  p_.headingWrap = v;
  if (auto* m = modelOf(widget()))
    emit m->headerDataChanged(Qt::Horizontal, 0, std::max(0, p_.grid.maxCols - 1));
}

bool Spread::UserResizeCols() const {
  touch();
  return p_.resizeCols;
}
void Spread::UserResizeCols(bool v) {
  touch();
  p_.resizeCols = v;
  applyResizeModes();
}
bool Spread::UserResizeRows() const {
  touch();
  return p_.resizeRows;
}
void Spread::UserResizeRows(bool v) {
  touch();
  p_.resizeRows = v;
  applyResizeModes();
}

void Spread::ShowCell(int col, int row, int position) {
  touch();
  SpreadModel* m = modelOf(widget());
  if (!m || p_.grid.maxCols < 1 || p_.grid.maxRows < 1) return;
  // A cell outside the grid is moved to the nearest one inside it.
  const int c = std::clamp(col, 1, p_.grid.maxCols), r = std::clamp(row, 1, p_.grid.maxRows);
  auto* view = viewOf(widget());
  if (frozen()) {
    if (position == 1) {
      // Hides all that lies between the frozen columns and the cell. With 2 frozen, column 6 gives
      // 6 - 2 - 1 = 3 hidden (3, 4 and 5), so 6 follows the frozen ones. A frozen cell gives 0.
      // applyFrozen() lowers the count if it is more than the bar allows.
      p_.scrolledCols = std::max(0, c - p_.colsFrozen - 1);
      p_.scrolledRows = std::max(0, r - p_.rowsFrozen - 1);
      applyFrozen();
    } else {
      showFrozen(c, r);
    }
    return;
  }
  // Lay out rows and columns changed since the last paint before measuring.
  view->doItemsLayout();
  if (position == 1) {
    view->scrollTo(m->index(r - 1, c - 1), QAbstractItemView::PositionAtTop);
    // The column to the left edge as well.
    view->horizontalScrollBar()->setValue(view->columnViewportPosition(c - 1) +
                                          view->horizontalScrollBar()->value());
    p_.topRow = r;
    p_.leftCol = c;
  } else {
    view->scrollTo(m->index(r - 1, c - 1), QAbstractItemView::EnsureVisible);
  }
}

void Spread::ClearAll() {
  touch();
  // Removes the texts, headings included. Looks, rules, borders, pictures and sizes stay.
  p_.grid.cells.clear();
  refresh();
}

void Spread::loadGrid(const GridData& grid) {
  touch();
  p_.grid = grid;
  // A grid that names no font, size or weight leaves the control's own in place.
  if (grid.fontName) common().font.name = *grid.fontName;
  if (grid.fontSize) common().font.size = *grid.fontSize;
  if (grid.fontBold) common().font.bold = *grid.fontBold;
  // The active cell may lie outside a smaller grid, so it is pulled in.
  p_.col = std::min(p_.col, p_.grid.maxCols);
  p_.row = std::min(p_.row, p_.grid.maxRows);
  // Calls the base version, as the sizes and the corner that Spread's own would redo are set by
  // refresh() in any case.
  Control::applyFont();
  refresh();
}

GridData Spread::gridData() const {
  touch();
  // The counterpart of loadGrid(): the font lives in the control's common properties, so it is
  // added to the copy, and a saved grid comes back in the same type.
  GridData g = p_.grid;
  const Font& f = common().font;
  g.fontName = f.name;
  g.fontSize = static_cast<float>(f.size);
  g.fontBold = f.bold;
  return g;
}

bool Spread::LoadFromFile(const std::string& windowsPath) {
  touch();
  const GridParseResult r = readGridFile(platform::paths::nativePath(windowsPath));
  // A file that gives no grid leaves the present contents untouched.
  if (!r.grid) return false;
  loadGrid(*r.grid);
  return true;
}

bool Spread::SaveToFile(const std::string& windowsPath) const {
  return writeGridFile(platform::paths::nativePath(windowsPath), gridData());
}

// ---------------------------------------------------------------- borders

void Spread::SetCellBorder(int col, int row, int col2, int row2, int type, int style, Color color) {
  touch();
  // A -1 at either end means the whole extent, starting at 1, so headings are not part of it.
  const int c1 = col == -1 || col2 == -1 ? 1 : std::min(col, col2);
  const int c2 = col == -1 || col2 == -1 ? p_.grid.maxCols : std::max(col, col2);
  const int r1 = row == -1 || row2 == -1 ? 1 : std::min(row, row2);
  const int r2 = row == -1 || row2 == -1 ? p_.grid.maxRows : std::max(row, row2);
  const Border b{style, color};
  auto put = [&](std::map<std::pair<int, int>, Border>& edges, int c, int r) {
    // The default style is stored as no entry, so the table's own grid line shows again.
    if (style == kBorderDefault)
      edges.erase({c, r});
    else
      edges[{c, r}] = b;
  };
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      const bool outline = (type & kBorderOutline) != 0;
      // Two neighbours share one edge, stored once: as the right edge of the left cell or the
      // bottom edge of the upper one. The left side of column 1 is thus the right edge of column
      // 0. An outline around (2, 3) to (4, 3) sets right edges at (1, 3) and (4, 3), and bottom
      // edges in rows 2 and 3 for columns 2 to 4.
      if ((type & kBorderLeft) || (outline && c == c1)) put(p_.rightEdges, c - 1, r);
      if ((type & kBorderRight) || (outline && c == c2)) put(p_.rightEdges, c, r);
      if ((type & kBorderTop) || (outline && r == r1)) put(p_.bottomEdges, c, r - 1);
      if ((type & kBorderBottom) || (outline && r == r2)) put(p_.bottomEdges, c, r);
    }
  // Borders are painted by paintExtras and are not model data, so the viewport has to be told.
  if (QWidget* w = widget()) viewOf(w)->viewport()->update();
}

Spread::Border Spread::CellBorder(int col, int row, int edge) const {
  touch();
  const std::map<std::pair<int, int>, Border>& edges =
      edge == kBorderLeft || edge == kBorderRight ? p_.rightEdges : p_.bottomEdges;
  // Follows the way edges are stored: the left border of (3, 5) is the right edge of (2, 5), its
  // top border the bottom edge of (3, 4). No entry gives a default Border.
  std::pair<int, int> key{col, row};
  if (edge == kBorderLeft) key.first = col - 1;
  if (edge == kBorderTop) key.second = row - 1;
  auto it = edges.find(key);
  return it == edges.end() ? Border{} : it->second;
}

// ---------------------------------------------------------------- overflow

bool Spread::AllowCellOverflow() const {
  touch();
  return p_.overflow;
}
void Spread::AllowCellOverflow(bool v) {
  touch();
  p_.overflow = v;
  refresh();
}

// Returns the last column a text runs into, or col itself if it stays in its cell. Only texts that
// start at the left run on, and only to the right.
int Spread::OverflowEnd(int col, int row) const {
  touch();
  const std::string* text = findCell(col, row);
  if (!p_.overflow || !text || text->empty() || CellAlign(col, row) == vbRightJustify ||
      CellAlign(col, row) == vbCenter)
    return col;
  const std::optional<Font> f = CellFont(col, row);
  const Font& font = f ? *f : common().font;
  const QFontMetricsF fm(platform::gui::makeFont(font));
  const double need = fm.horizontalAdvance(detail::shown(font, *text)) + 8;
  const double charPx = QFontMetricsF(platform::gui::makeFont(common().font)).averageCharWidth();
  double have = ColWidth(col) * charPx;
  int end = col;
  // Takes in empty cells until the text fits, and stops before a cell with text or at the last
  // column. With 150 pixels needed and columns of 63, the room grows 63, 126, 189, so the text
  // ends two columns further on.
  while (have < need && end < p_.grid.maxCols) {
    const std::string* next = findCell(end + 1, row);
    if (next && !next->empty()) break;
    ++end;
    have += ColWidth(end) * charPx;
  }
  return end;
}

void Spread::paintExtras(QTableView& view, QPainter& p) const {
  if (p_.grid.maxCols < 1 || p_.grid.maxRows < 1) return;
  const QRect area = view.viewport()->rect();
  // These are model indexes counted from 0, while the loops below use grid numbers. rowAt and
  // columnAt return -1 where the cells end before the viewport does; the last row or column is
  // then meant.
  const int r0 = std::max(0, view.rowAt(0));
  int r1 = view.rowAt(area.height() - 1);
  if (r1 < 0) r1 = p_.grid.maxRows - 1;
  const int c0 = std::max(0, view.columnAt(0));
  int c1 = view.columnAt(area.width() - 1);
  if (c1 < 0) c1 = p_.grid.maxCols - 1;
  const QColor base = view.palette().base().color();
  auto back = [&](int c, int r) {
    const Color b = CellBackColor(c, r);
    return b == kNoCellColor ? base : toQColor(b);
  };
  auto shown = [&](int c, int r) {
    return !view.isColumnHidden(c - 1) && !view.isRowHidden(r - 1) && view.columnWidth(c - 1) > 0;
  };
  if (p_.overflow) {
    for (int r = r0 + 1; r <= r1 + 1; ++r) {
      if (view.isRowHidden(r - 1)) continue;
      const int y = view.rowViewportPosition(r - 1), h = view.rowHeight(r - 1);
      // Starts at the first column and not at the first one in view, because a text may begin to
      // the left of the view and run into it.
      for (int c = 1; c <= c1 + 1; ++c) {
        if (!shown(c, r)) continue;
        const int end = OverflowEnd(c, r);
        if (end == c) continue;
        const int x = view.columnViewportPosition(c - 1);
        int right = x;
        for (int k = c; k <= end; ++k) {
          if (view.isColumnHidden(k - 1)) continue;
          const int w = view.columnWidth(k - 1);
          // The cell and the grid lines inside the run take the cell's background.
          p.fillRect(QRect(view.columnViewportPosition(k - 1), y, k == end ? w - 1 : w, h - 1),
                     k == c ? back(c, r) : back(k, r));
          right = view.columnViewportPosition(k - 1) + w;
        }
        const std::optional<Font> f = CellFont(c, r);
        const Font& font = f ? *f : common().font;
        p.setFont(platform::gui::makeFont(font));
        const Color fore = CellForeColor(c, r);
        p.setPen(fore == kNoCellColor ? view.palette().text().color() : toQColor(fore));
        // One rectangle from the start of the first cell to the end of the run. Clipping is left
        // to the painter, so a run that begins outside the view shows its later part.
        p.drawText(QRect(x + 3, y, right - x - 6, h - 1), Qt::AlignLeft | Qt::AlignVCenter,
                   detail::shown(font, *findCell(c, r)));
      }
    }
  }
  auto line = [&](const Border& b, QColor blankColour, int x1, int y1, int x2, int y2) {
    // A blank border is not left out but drawn in the cell's background, which wipes out the
    // table's grid line there.
    p.setPen(QPen(b.style == kBorderBlank ? blankColour : toQColor(b.color), 1));
    p.drawLine(x1, y1, x2, y2);
  };
  for (const auto& [key, b] : p_.rightEdges) {
    const auto [c, r] = key;
    // The key is the grid number of the cell left of the edge, so c equal to c0 is the line just
    // before the first column in view. That one is still looked at, and so is column 0, the left
    // side of the grid.
    if (r < r0 + 1 || r > r1 + 1 || c < c0 || c > c1 + 1 || view.isRowHidden(r - 1)) continue;
    if (c >= 1 && !shown(c, r)) continue;
    // The line lies on the last pixel of its column, where the table draws its grid line. Column 0
    // has no place in the view, so its edge is drawn where column 1 begins.
    const int x = c == 0 ? view.columnViewportPosition(0)
                         : view.columnViewportPosition(c - 1) + view.columnWidth(c - 1) - 1;
    const int y = view.rowViewportPosition(r - 1);
    // Begins one pixel higher so that it meets the line of the row above without a gap at the
    // corner.
    line(b, back(std::max(c, 1), r), x, y - 1, x, y + view.rowHeight(r - 1) - 1);
  }
  for (const auto& [key, b] : p_.bottomEdges) {
    const auto [c, r] = key;
    if (c < c0 + 1 || c > c1 + 1 || r < r0 || r > r1 + 1 || view.isColumnHidden(c - 1)) continue;
    if (r >= 1 && view.isRowHidden(r - 1)) continue;
    // The same for horizontal edges: on the last pixel of the row, or at the top of row 1 for
    // edges stored under row 0.
    const int y = r == 0 ? view.rowViewportPosition(0)
                         : view.rowViewportPosition(r - 1) + view.rowHeight(r - 1) - 1;
    const int x = view.columnViewportPosition(c - 1);
    line(b, back(c, std::max(r, 1)), x - 1, y, x + view.columnWidth(c - 1) - 1, y);
  }
}

// ---------------------------------------------------------------- frozen rows and columns

int Spread::ColsFrozen() const {
  touch();
  return p_.colsFrozen;
}
void Spread::ColsFrozen(int n) {
  touch();
  p_.colsFrozen = std::max(0, n);
  // A new frozen count begins unscrolled, as the old count of hidden columns was taken from
  // another starting column.
  p_.scrolledCols = 0;
  refresh();
}
int Spread::RowsFrozen() const {
  touch();
  return p_.rowsFrozen;
}
void Spread::RowsFrozen(int n) {
  touch();
  p_.rowsFrozen = std::max(0, n);
  p_.scrolledRows = 0;
  refresh();
}

// The scroll bars count the rows and columns scrolled away after the frozen
// ones: as many as leave the last one in view.
void Spread::applyFrozen() {
  QWidget* w = widget();
  if (!w || frozenBusy_) return;
  auto* view = viewOf(w);
  // Setting the bars and hiding columns calls back into frozenScrolled() and updateGeometries().
  // The flag makes those calls return at once; without it they would work on a half-finished state
  // or go round without end.
  frozenBusy_ = true;
  if (!frozen()) {
    // Rows and columns scrolled away before the grid thawed come back.
    if (hidAny_) {
      // Done only if the grid was frozen before, so that an ordinary refresh does not walk through
      // up to 65536 rows for nothing.
      for (int c = 0; c < p_.grid.maxCols; ++c) view->setColumnHidden(c, false);
      for (int r = 0; r < p_.grid.maxRows; ++r) view->setRowHidden(r, false);
      hidAny_ = false;
    }
    frozenBusy_ = false;
    return;
  }
  hidAny_ = true;
  const double charPx = QFontMetricsF(platform::gui::makeFont(common().font)).averageCharWidth();
  const double pxPerPoint = 20.0 / twipsPerPixelY();
  auto colPx = [&](int c) { return std::lround(ColWidth(c) * charPx); };
  auto rowPx = [&](int r) { return std::lround(RowHeight(r) * pxPerPoint); };
  // How many of the scrolling ones must go for the last to fit in `room`.
  auto scrollable = [](int frozen, int last, long room, auto size) {
    // Drops leading columns until the rest fits, but always leaves one. With 1 frozen, 5 columns
    // of 60 pixels and room for 200: 300 is too wide, then 240, then 180 fits, so 2 may be
    // scrolled away.
    long used = 0;
    for (int i = 1; i <= std::min(frozen, last); ++i) used += size(i);
    long rest = 0;
    for (int i = frozen + 1; i <= last; ++i) rest += size(i);
    int k = 0;
    while (k < last - frozen - 1 && used + rest > room) rest -= size(frozen + 1 + k++);
    return k;
  };
  // The size the viewport would have without any scroll bars. The first pass assumes there are
  // none; the passes after it take off the width or height of a bar that turned out to be needed.
  const QSize full = view->maximumViewportSize();
  const int barW = view->verticalScrollBar()->sizeHint().width();
  const int barH = view->horizontalScrollBar()->sizeHint().height();
  int colRange = scrollable(p_.colsFrozen, p_.grid.maxCols, full.width(), colPx);
  int rowRange = scrollable(p_.rowsFrozen, p_.grid.maxRows, full.height(), rowPx);
  // A bar in one direction narrows the other.
  if (rowRange > 0)
    colRange = scrollable(p_.colsFrozen, p_.grid.maxCols, full.width() - barW, colPx);
  if (colRange > 0)
    rowRange = scrollable(p_.rowsFrozen, p_.grid.maxRows, full.height() - barH, rowPx);
  // The old position may be past the new end, after the grid got larger on the screen or lost
  // columns.
  p_.scrolledCols = std::min(p_.scrolledCols, colRange);
  p_.scrolledRows = std::min(p_.scrolledRows, rowRange);
  // The range goes first, since Qt holds a value to the range in force.
  view->horizontalScrollBar()->setRange(0, colRange);
  view->horizontalScrollBar()->setPageStep(1);
  view->horizontalScrollBar()->setValue(p_.scrolledCols);
  view->verticalScrollBar()->setRange(0, rowRange);
  view->verticalScrollBar()->setPageStep(1);
  view->verticalScrollBar()->setValue(p_.scrolledRows);
  // With 2 frozen and 3 scrolled, columns 3, 4 and 5 are hidden and leftCol becomes 6. All others
  // are shown, which also brings back those hidden by an earlier position.
  for (int c = 1; c <= p_.grid.maxCols; ++c)
    view->setColumnHidden(c - 1, c > p_.colsFrozen && c <= p_.colsFrozen + p_.scrolledCols);
  for (int r = 1; r <= p_.grid.maxRows; ++r)
    view->setRowHidden(r - 1, r > p_.rowsFrozen && r <= p_.rowsFrozen + p_.scrolledRows);
  p_.leftCol = p_.colsFrozen + p_.scrolledCols + 1;
  p_.topRow = p_.rowsFrozen + p_.scrolledRows + 1;
  // The grid scrolls by hiding: the headings never move. (The table's own
  // geometry pass sets their offsets from the bars, which here count the
  // rows and columns hidden, and would push the frozen ones out of view.)
  view->horizontalHeader()->setOffset(0);
  view->verticalHeader()->setOffset(0);
  frozenBusy_ = false;
}

void Spread::frozenScrolled() {
  QWidget* w = widget();
  if (!w || frozenBusy_) return;
  auto* view = viewOf(w);
  // Before the position changes, so that the text goes into the cell the editor was opened on.
  if (auto* spreadView = dynamic_cast<SpreadView*>(w)) spreadView->endEdit();
  // Both bars are read, whichever one moved; the other still holds the value applyFrozen() gave
  // it.
  p_.scrolledCols = view->horizontalScrollBar()->value();
  p_.scrolledRows = view->verticalScrollBar()->value();
  applyFrozen();
  view->viewport()->update();
}

// Scrolls the rows and columns after the frozen ones so that a cell is in view.
void Spread::showFrozen(int col, int row) {
  QWidget* w = widget();
  if (!w) return;
  auto* view = viewOf(w);
  const double charPx = QFontMetricsF(platform::gui::makeFont(common().font)).averageCharWidth();
  const double pxPerPoint = 20.0 / twipsPerPixelY();
  const QSize area = view->viewport()->size();
  auto reach = [](int target, int frozen, int scrolled, long room, auto size) {
    // A frozen cell is always in view, so nothing moves.
    if (target <= frozen) return scrolled;
    // A cell now hidden becomes the first after the frozen ones. With 2 frozen and 3 scrolled,
    // column 4 gives 4 - 2 - 1 = 1: only column 3 stays hidden.
    if (target <= frozen + scrolled) return target - frozen - 1;
    // Otherwise the cell is shown or lies further on. With 1 frozen, none scrolled, columns of 60
    // pixels and room for 200, reaching column 5 takes 300; hiding columns 2 and 3 brings it to
    // 180, so the result is 2. A cell already in view changes nothing, and the target itself is
    // never hidden.
    long used = 0;
    for (int i = 1; i <= frozen; ++i) used += size(i);
    for (int i = frozen + scrolled + 1; i <= target; ++i) used += size(i);
    while (used > room && frozen + scrolled + 1 < target) used -= size(frozen + 1 + scrolled++);
    return scrolled;
  };
  p_.scrolledCols = reach(col, p_.colsFrozen, p_.scrolledCols, area.width(),
                          [&](int c) { return std::lround(ColWidth(c) * charPx); });
  p_.scrolledRows = reach(row, p_.rowsFrozen, p_.scrolledRows, area.height(),
                          [&](int r) { return std::lround(RowHeight(r) * pxPerPoint); });
  // Sets the bars and hides the rows and columns by the new counts.
  applyFrozen();
}

// ---------------------------------------------------------------- the active cell

bool Spread::LowRows() const {
  touch();
  return p_.lowRows;
}
void Spread::LowRows(bool v) {
  touch();
  p_.lowRows = v;
  // applySizes() sets the least row height that this property lifts, and then the row heights
  // again.
  applySizes();
}

bool Spread::EditModePermanent() const {
  touch();
  return p_.editPermanent;
}
void Spread::EditModePermanent(bool v) {
  touch();
  p_.editPermanent = v;
  refresh();
}

void Spread::MakeActive(int col, int row) {
  touch();
  p_.col = std::clamp(col, 0, p_.grid.maxCols);
  p_.row = std::clamp(row, 0, p_.grid.maxRows);
  SpreadModel* m = modelOf(widget());
  // A heading can be the active cell for Text, but the view has no index for it, so its current
  // cell stays.
  if (!m || p_.col < 1 || p_.row < 1) return;
  auto* view = viewOf(widget());
  const QModelIndex index = m->index(p_.row - 1, p_.col - 1);
  // In permanent edit mode a new current cell makes the view open its editor by itself. The call
  // to edit() further down is for when that has not happened, as when the cell was current
  // already.
  view->setCurrentIndex(index);
  view->scrollTo(index);
  // Only a cell that is not being edited yet is given an editor: asked for a
  // second one, Qt refuses and complains on the error output.
  if (p_.editPermanent && isCellEditable(p_.col, p_.row) && view->isVisible() && !isEditing(*view))
    view->edit(index);
}

int Spread::EditCaret() const {
  touch();
  auto* view = dynamic_cast<SpreadView*>(widget());
  // -1 when no editor is showing, so it cannot be mistaken for a caret at the start, which is 0.
  if (!view || !view->editor || !view->editor->isVisible()) return -1;
  return view->editor->cursorPosition();
}

std::string Spread::EditText() const {
  touch();
  auto* view = dynamic_cast<SpreadView*>(widget());
  if (!view || !view->editor || !view->editor->isVisible()) return {};
  // What stands in the editor now, not yet in the cell: GetText still gives the old text until
  // CommitEdit() or the end of the edit.
  return detail::typed(view->editor->text());
}

void Spread::CommitEdit() {
  touch();
  // Without an open editor this does nothing.
  if (auto* view = dynamic_cast<SpreadView*>(widget())) view->commitEditor();
}

void Spread::editorCreated(QWidget* editor) { watch(editor); }

}  // namespace forms
