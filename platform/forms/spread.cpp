#include "platform/forms/spread.h"

#include <QAbstractTableModel>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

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
  std::string out;
  for (int n = col; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

}  // namespace

// The grid's cells as Qt's table sees them: model row r is grid row r + 1.
class SpreadModel : public QAbstractTableModel {
 public:
  explicit SpreadModel(Spread* s, QObject* parent) : QAbstractTableModel(parent), spread(s) {}
  Spread* spread;

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() || !spread ? 0 : spread->p_.grid.maxRows;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() || !spread ? 0 : spread->p_.grid.maxCols;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!spread || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string* text = spread->findCell(index.column() + 1, index.row() + 1);
    return text ? detail::shown(spread->common().font, *text) : QString();
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!spread || role != Qt::EditRole) return false;
    spread->SetText(index.column() + 1, index.row() + 1, detail::typed(value.toString()));
    if (spread->onChange) spread->onChange();
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (!spread || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
      const std::string* text = spread->findCell(section + 1, 0);
      return text ? detail::shown(spread->common().font, *text) : QString::fromStdString(columnLetters(section + 1));
    }
    const std::string* text = spread->findCell(0, section + 1);
    return text ? detail::shown(spread->common().font, *text) : QString::number(section + 1);
  }
  void resetAll() {
    beginResetModel();
    endResetModel();
  }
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

namespace {
QTableView* viewOf(QWidget* w) { return static_cast<QTableView*>(w); }
SpreadModel* modelOf(QWidget* w) { return w ? static_cast<SpreadModel*>(viewOf(w)->model()) : nullptr; }
}  // namespace

Spread::Spread(Form& form, std::string name, int index) : Control(form, ControlKind::Spread, std::move(name), index) {
  resetProperties();
}

void Spread::resetProperties() {
  p_ = Props{};
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void Spread::copyOwnProperties(const Control& from) { p_ = static_cast<const Spread&>(from).p_; }

QWidget* Spread::createWidget(QWidget* parent) {
  auto* view = new QTableView(parent);
  auto* model = new SpreadModel(this, view);
  view->setModel(model);
  view->setSelectionMode(QAbstractItemView::ContiguousSelection);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  return view;
}

void Spread::widgetCreated() {
  auto* view = viewOf(widget());
  onSignal(view, &QTableView::clicked, [this](const QModelIndex& i) {
    const int oldCol = p_.col, oldRow = p_.row;
    p_.col = i.column() + 1;
    p_.row = i.row() + 1;
    if (onLeaveCell && (oldCol != p_.col || oldRow != p_.row)) onLeaveCell(oldCol, oldRow, p_.col, p_.row);
    if (onClickCell) onClickCell(p_.col, p_.row);
    if (onClick) onClick();
  });
  refresh();
}

void Spread::widgetDestroying() {
  if (auto* m = modelOf(widget())) m->spread = nullptr;
}

const std::string* Spread::findCell(int col, int row) const {
  auto it = p_.grid.cells.find({col, row});
  return it == p_.grid.cells.end() ? nullptr : &it->second;
}

std::string& Spread::cell(int col, int row) { return p_.grid.cells[{col, row}]; }

void Spread::refresh() {
  QWidget* w = widget();
  if (!w) return;
  if (auto* m = modelOf(w)) m->resetAll();
  auto* view = viewOf(w);
  view->horizontalHeader()->setVisible(p_.colHeaders);
  view->verticalHeader()->setVisible(p_.rowHeaders);
  view->setUpdatesEnabled(p_.reDraw);
  applySizes();
}

void Spread::refreshCell(int col, int row) {
  if (auto* m = modelOf(widget())) m->cellChanged(col, row);
}

void Spread::applySizes() {
  QWidget* w = widget();
  if (!w) return;
  auto* view = viewOf(w);
  QFontMetricsF fm(platform::gui::makeFont(common().font));
  const double charPx = fm.averageCharWidth();
  const double pxPerPoint = 20.0 / twipsPerPixelY();
  view->horizontalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(kDefaultColWidth * charPx)));
  view->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(kDefaultRowHeight * pxPerPoint)));
  for (const auto& [col, chars] : p_.grid.colWidths) {
    if (col == 0)
      view->verticalHeader()->setFixedWidth(static_cast<int>(std::lround(chars * charPx)));
    else if (col <= p_.grid.maxCols)
      view->setColumnWidth(col - 1, static_cast<int>(std::lround(chars * charPx)));
  }
  for (const auto& [row, points] : p_.grid.rowHeights) {
    if (row == 0)
      view->horizontalHeader()->setFixedHeight(static_cast<int>(std::lround(points * pxPerPoint)));
    else if (row <= p_.grid.maxRows)
      view->setRowHeight(row - 1, static_cast<int>(std::lround(points * pxPerPoint)));
  }
}

void Spread::applyFont() {
  Control::applyFont();
  applySizes();
}

void Spread::applyColors() { Control::applyColors(); }

int Spread::MaxCols() const { touch(); return p_.grid.maxCols; }
void Spread::MaxCols(int v) {
  touch();
  p_.grid.maxCols = std::clamp(v, 0, 1024);
  refresh();
}
int Spread::MaxRows() const { touch(); return p_.grid.maxRows; }
void Spread::MaxRows(int v) {
  touch();
  p_.grid.maxRows = std::clamp(v, 0, 65536);
  refresh();
}

int Spread::Col() const { touch(); return p_.col; }
void Spread::Col(int v) { touch(); p_.col = std::clamp(v, 0, p_.grid.maxCols); }
int Spread::Row() const { touch(); return p_.row; }
void Spread::Row(int v) { touch(); p_.row = std::clamp(v, 0, p_.grid.maxRows); }

std::string Spread::Text() const { return GetText(Col(), Row()); }
void Spread::Text(const std::string& v) { SetText(Col(), Row(), v); }

std::string Spread::GetText(int col, int row) const {
  touch();
  const std::string* t = findCell(col, row);
  return t ? *t : std::string();
}

void Spread::SetText(int col, int row, const std::string& v) {
  touch();
  if (col < 0 || row < 0 || col > p_.grid.maxCols || row > p_.grid.maxRows) return;
  if (v.empty())
    p_.grid.cells.erase({col, row});
  else
    cell(col, row) = v;
  refreshCell(col, row);
}

double Spread::GetFloat(int col, int row) const {
  std::string t = GetText(col, row);
  const auto b = t.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  t = t.substr(b);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  double v = 0;
  const char* first = t.data();
  if (!t.empty() && t[0] == '+') ++first;
  auto [p, ec] = std::from_chars(first, t.data() + t.size(), v);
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
  p_.grid.colWidths[col] = std::max(0.0, chars);
  applySizes();
}
double Spread::RowHeight(int row) const {
  touch();
  auto it = p_.grid.rowHeights.find(row);
  return it == p_.grid.rowHeights.end() ? kDefaultRowHeight : it->second;
}
void Spread::RowHeight(int row, double points) {
  touch();
  if (row < 0 || row > p_.grid.maxRows) return;
  p_.grid.rowHeights[row] = std::max(0.0, points);
  applySizes();
}

bool Spread::ReDraw() const { touch(); return p_.reDraw; }
void Spread::ReDraw(bool v) {
  touch();
  p_.reDraw = v;
  if (QWidget* w = widget()) {
    w->setUpdatesEnabled(v);
    if (v) w->update();
  }
}
bool Spread::DisplayRowHeaders() const { touch(); return p_.rowHeaders; }
void Spread::DisplayRowHeaders(bool v) { touch(); p_.rowHeaders = v; refresh(); }
bool Spread::DisplayColHeaders() const { touch(); return p_.colHeaders; }
void Spread::DisplayColHeaders(bool v) { touch(); p_.colHeaders = v; refresh(); }

int Spread::TopRow() const { touch(); return p_.topRow; }
void Spread::TopRow(int v) {
  touch();
  p_.topRow = std::clamp(v, 1, std::max(1, p_.grid.maxRows));
  if (auto* m = modelOf(widget()))
    viewOf(widget())->scrollTo(m->index(p_.topRow - 1, std::max(0, p_.leftCol - 1)), QAbstractItemView::PositionAtTop);
}
int Spread::LeftCol() const { touch(); return p_.leftCol; }
void Spread::LeftCol(int v) {
  touch();
  p_.leftCol = std::clamp(v, 1, std::max(1, p_.grid.maxCols));
  if (auto* m = modelOf(widget()))
    viewOf(widget())->scrollTo(m->index(std::max(0, p_.topRow - 1), p_.leftCol - 1), QAbstractItemView::PositionAtTop);
}

void Spread::ClearAll() {
  touch();
  p_.grid.cells.clear();
  refresh();
}

void Spread::loadGrid(const GridData& grid) {
  touch();
  p_.grid = grid;
  if (grid.fontName) common().font.name = *grid.fontName;
  if (grid.fontSize) common().font.size = *grid.fontSize;
  if (grid.fontBold) common().font.bold = *grid.fontBold;
  p_.col = std::min(p_.col, p_.grid.maxCols);
  p_.row = std::min(p_.row, p_.grid.maxRows);
  Control::applyFont();
  refresh();
}

GridData Spread::gridData() const {
  touch();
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
  if (!r.grid) return false;
  loadGrid(*r.grid);
  return true;
}

bool Spread::SaveToFile(const std::string& windowsPath) const {
  return writeGridFile(platform::paths::nativePath(windowsPath), gridData());
}

}  // namespace forms
