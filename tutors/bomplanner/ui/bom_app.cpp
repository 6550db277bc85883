#include "tutors/bomplanner/ui/bom_app.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "platform/win/qt_bridge.h"
#include "shell/calculator.h"
#include "shell/errorlog.h"
#include "shell/forms/about.h"
#include "shell/forms/copyright.h"
#include "shell/forms/wrongbox.h"
#include "shell/instance.h"
#include "shell/state.h"
#include "shell/tutorstart.h"
#include "tutors/bomplanner/core/solution_pages.h"
#include "tutors/bomplanner/ui/tree_painter.h"

namespace bomplanner::ui {
namespace {

constexpr const char* kTooManyErrors =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";
constexpr const char* kCompleted = "You have successfully completed the Certification Session.";

const forms::Color kTeal = forms::RGB(0, 128, 128);
const forms::Color kLightCyan = forms::RGB(128, 255, 255);
const forms::Color kFreeCell = forms::RGB(0, 0, 128);  // palette colour 1

std::string modeName(Mode mode) {
  switch (mode) {
    case Mode::Practice:
      return "practice";
    case Mode::Certification:
      return "certification";
    case Mode::Demonstration:
      return "demonstration";
    default:
      return "idle";
  }
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What an answer cell takes of typed text: never a decimal point or a minus
// sign; names in capitals, letters only; numbers digits only.
std::string cellText(bool name, std::size_t length, const std::string& typed) {
  std::string out;
  for (char c : typed) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (name ? std::isalpha(u) != 0 : std::isdigit(u) != 0)
      out.push_back(static_cast<char>(std::toupper(u)));
  }
  return out.substr(0, length);
}

}  // namespace

BomTutor::BomTutor(forms::RandomSource& random)
    : random_(random), calls_(shell::state().variant.enrolmentLibrary) {
  main_ = std::make_unique<MainWindow>();
  task_ = std::make_unique<TaskWindow>();
  user_ = std::make_unique<WorkArea>();
  correctbox_ = std::make_unique<CorrectBox>();
  solution_ = std::make_unique<TreeWindow>("Solution", "Correct Answer", false);
  treeans_ = std::make_unique<TreeWindow>("treeans", "Product Tree", true);
  step2ans_ = std::make_unique<GridWindow>("Step2Ans", "Correct Answer", false);
  billans_ = std::make_unique<GridWindow>("billans", "Bill of Materials", true);
  planans_ = std::make_unique<GridWindow>("bomplannerans", "Master Schedule & BOMPLANNER", true);
  tutor_ = std::make_unique<TutorWindow>();
  RegisterCheckMarkFace();
  tutor_->mnuanswer.onClick = [this] { ShowSolution(); };
  tutor_->ansclose.onClick = [this] { CloseTutor(); };

  MainWindow& m = *main_;
  m.mnupract.onClick = [this] { StartPractice(); };
  m.mnucert.onClick = [this] { StartCertification(); };
  m.mnucalc.onClick = [this] { Calculator(); };
  m.calculator.onClick = [this] { Calculator(); };
  m.mnuprint.onClick = [this] { PrintCertificate(); };
  m.mnucertseries.onClick = [this] { CertificationSeries(); };
  m.mnuabout.onClick = [this] { About(); };
  m.mnuquit.onClick = [this] { main_->Unload(); };
  m.mnutree.onClick = [this] {
    if (main_->Command3D1.Enabled()) ShowTreeAnswer();
  };
  m.mnubill.onClick = [this] {
    if (main_->Command3D3.Enabled()) ShowBillAnswer();
  };
  m.mnumaster.onClick = [this] {
    if (main_->Command3D2.Enabled()) ShowPlanAnswer();
  };
  m.mnusize.onClick = [this] { ResizeWorkArea(); };
  // In practice Resize Work Area serves the tree and the requirements grid only.
  m.mnuopt.onClick = [this] {
    if (s_.mode != Mode::Practice || !user_->IsLoaded()) return;
    const int step = CurrentStep();
    main_->mnusize.Enabled(step == 1 || step == 4);
  };
  m.Command3D1.onClick = [this] { ShowTreeAnswer(); };
  m.Command3D3.onClick = [this] { ShowBillAnswer(); };
  m.Command3D2.onClick = [this] { ShowPlanAnswer(); };
  m.onQueryUnload = [this](int& cancel, int) {
    if (!ConfirmQuit()) cancel = 1;
  };
  m.onUnload = [](int&) {
    shell::calculator().HideCalculator();
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  };

  WorkArea& u = *user_;
  u.Command1.onClick = [this](int k) { Branches(k); };
  u.cmddelete.onClick = [this] { Delete(); };
  u.CmdUndo.onClick = [this] { Undo(); };
  u.cmdreset.onClick = [this] { ClearOrReset(); };
  u.up3d.onClick = [this] { MoveUp(); };
  u.down3d.onClick = [this] { MoveDown(); };
  u.cmdsubmit.onClick = [this] { Submit(); };
  u.CMDEND.onClick = [this] { End(); };
  u.cmdtutor.onClick = [this] { OpenTutor(); };
  u.Picture1.onMouseDown = [this](int, int, float x, float y) { ClickTree(x, y); };
  // Enter in the work area submits; the answer grid never takes a decimal
  // point or a minus sign, and swallows Enter.
  auto enterSubmits = [this](int& key) {
    if (key != 13) return;
    key = 0;
    Submit();
  };
  u.onKeyPress = enterSubmits;
  u.Picture1.onKeyPress = enterSubmits;
  u.bill.onKeyPress = [](int& key) {
    if (key == '.' || key == '-' || key == 13) key = 0;
  };
  task_->ProbSpread.onClickCell = [this](int col, int row) { PickCell(col, row); };

  correctbox_->Command3D1.onClick = [this] {
    correctbox_->Timer1.Enabled(false);
    correctbox_->Unload();
  };
  treeans_->Command1.onClick = [this] { treeans_->Unload(); };
  treeans_->onUnload = [this](int&) { main_->mnutree.Checked(false); };
  billans_->mnuclose.onClick = [this] { billans_->Unload(); };
  planans_->mnuclose.onClick = [this] {
    colorPlanErrors();
    planans_->Unload();
  };

  shell::WrongBox& box = shell::wrongbox();
  box.scriptAnswerable(true);
  box.onProgramLoad = [this](shell::WrongBox& b) {
    b.tryagain.Caption(s_.WrongBoxFirstCaption());
    // Without hint pages the box offers the solution.
    b.Command2.Caption("Display &Solution");
    b.Left(2340);
  };
  box.tryagain.onClick = [this] { TryAgain(); };
  box.Command2.onClick = [this] { ViewAnswer(); };
}

BomTutor::~BomTutor() {
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           &shell::wrongbox(), tutor_.get(), planans_.get(), billans_.get(), step2ans_.get(),
           treeans_.get(), solution_.get(), correctbox_.get(), user_.get(), task_.get(),
           main_.get()})
    if (f->IsLoaded()) f->unloadWithMode(forms::vbAppWindows, true);
}

int BomTutor::message(const std::string& text, int buttons, const std::string& title) {
  return forms::MsgBox(text, buttons, title);
}

// ---------------------------------------------------------------- start-up

void BomTutor::Start(std::string_view commandLine) {
  const shell::StudentDetails read =
      shell::StartTutor({kProgramTitle, main_.get(), false}, commandLine);
  student_ = read;
  MainWindow& m = *main_;
  m.Show();
  shell::TrimSystemMenu(m);
  calls_.SetMainWindow(win32::WindowFromWidget(m.window()));
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster, &m.mnusize}) menu->Enabled(false);
  shell::CopyrightSplash& splash = shell::copyright();
  splash.scriptAnswerable(true);
  splash.Show(forms::vbModal);
  m.Enabled(true);
  restoreIdleMenus();
}

void BomTutor::setCaption() {
  std::string caption = kProgramTitle;
  if (s_.mode == Mode::Practice) caption += "--Practice Mode";
  if (s_.mode == Mode::Certification) caption += "--Certification Mode";
  if (s_.mode == Mode::Demonstration) caption += "--Demonstration Mode";
  main_->Caption(caption);
  shell::TrimSystemMenu(*main_);
}

void BomTutor::restoreIdleMenus() {
  MainWindow& m = *main_;
  setCaption();
  // The demonstration comes with the Tutor window's pages.
  m.mnudemo.Enabled(false);
  for (forms::Menu* menu : {&m.mnupract, &m.mnucert, &m.mnuopt, &m.mnuquit}) menu->Enabled(true);
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster, &m.mnusize}) {
    menu->Enabled(false);
    menu->Checked(false);
  }
  for (forms::SSCommand* b : {&m.Command3D1, &m.Command3D3, &m.Command3D2}) b->Enabled(false);
  m.toolbar.Visible(false);
  m.relayout();
}

// ---------------------------------------------------------------- modes

void BomTutor::StartPractice() {
  s_.StartPractice();
  openModeWindows();
}

void BomTutor::StartCertification() {
  s_.StartCertification();
  answerHandled_ = true;
  openModeWindows();
}

void BomTutor::openModeWindows() {
  const shell::ShellState& sh = shell::state();
  MainWindow& m = *main_;
  for (forms::Menu* menu : {&m.mnupract, &m.mnudemo, &m.mnucert, &m.mnuquit}) menu->Enabled(false);
  m.mnuopt.Enabled(true);
  setCaption();
  m.problem.Caption("0");
  m.Label4.Caption("0");
  m.lblproblem.Caption(" of 4");
  m.Label2.Caption("0");
  m.Label8.Caption("3");
  m.Frame3D1.Visible(true);
  m.Frame3D2.Visible(s_.certification());
  m.toolbar.Visible(true);
  m.relayout();
  task_->Load();
  user_->Load();
  user_->CMDEND.Caption(s_.certification() ? "&End Certification" : "&End Practice");
  // In certification the Tutor window opens only from the wrong-answer box; the
  // help pages are not there yet.
  user_->cmdtutor.Enabled(!s_.certification());
  user_->cmdhelp.Enabled(false);
  task_->Move(50 * sh.XFactor, 100 * sh.YFactor, 3950 * sh.XFactor, 5900 * sh.YFactor);
  user_->Move(4050 * sh.XFactor, 100 * sh.YFactor, 5460 * sh.XFactor, 5900 * sh.YFactor);
  task_->Show();
  user_->Show();
  StartNextProblem();
}

void BomTutor::closeWindows() {
  workAreaEnlarged_ = false;
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{solution_.get(), treeans_.get(), step2ans_.get(),
                                           billans_.get(), task_.get(), user_.get()})
    if (f->IsLoaded()) {
      f->Left(30000);
      f->Unload();
    }
  main_->toolbar.Visible(false);
  main_->Frame3D2.Visible(false);
  main_->relayout();
}

void BomTutor::EndSession() {
  closeWindows();
  s_.EndSession();
  sessionEnded_ = true;
  restoreIdleMenus();
  main_->Enabled(true);
}

void BomTutor::showCounters() {
  main_->problem.Caption(std::to_string(s_.problem));
  main_->Label4.Caption(std::to_string(s_.step));
  main_->Label2.Caption(std::to_string(s_.StrikeCount));
}

// ---------------------------------------------------------------- problems and steps

void BomTutor::StartNextProblem() {
  s_.NoteProblemStart();
  if (s_.certification() && s_.problem >= kProblemsPerSet) {
    if (s_.FinishesAtNextProblem()) {
      FinishCertification();
    } else {
      message(kTooManyErrors, forms::vbOKOnly);
      EndSession();
    }
    return;
  }
  s_.HintSeen = {};
  if (s_.mode == Mode::Practice && s_.problem >= kProblemsPerSet) {
    if (message("You have completed the practice session.\nWould you like to continue practicing?",
                forms::vbYesNo | forms::vbQuestion, "Next Session") != forms::vbYes) {
      EndSession();
      return;
    }
    s_.problem = 0;
  }
  if (treeans_->IsLoaded()) treeans_->Unload();
  for (forms::Form* f : std::initializer_list<forms::Form*>{solution_.get(), step2ans_.get()})
    if (f->IsLoaded()) f->Unload();
  s_.WrongTries = 0;
  s_.step = 1;
  s_.problem += 1;
  problem_ = GeneratePlanningProblem(random_);
  editor_.NewProblem(1965);
  bomKey_.clear();
  planKey_ = {};
  bomConfirmed_.clear();
  planWrong_.clear();
  planWrongNames_.clear();
  MainWindow& m = *main_;
  for (forms::SSCommand* b : {&m.Command3D1, &m.Command3D3, &m.Command3D2}) b->Enabled(false);
  for (forms::Menu* menu : {&m.mnutree, &m.mnubill, &m.mnumaster}) menu->Enabled(false);
  task_->PROBLEM.Caption(problem_.Text());
  showProblemGrid();
  setUpTreeStep();
  showCounters();

  platform::transcript::Shown shown;
  shown.mode = modeName(s_.mode);
  shown.problem = s_.problem;
  shown.step = 0;
  shown.text = problem_.Text();
  platform::transcript::Table table{"problem", {}};
  for (int row = 1; row <= problem_.RowCount() + 1; ++row) {
    std::vector<std::string> cells;
    for (int col = 1; col <= 7; ++col) cells.push_back(problem_.GridCell(col, row));
    table.rows.push_back(cells);
  }
  shown.tables.push_back(table);
  platform::transcript::write(shown);
}

void BomTutor::showProblemGrid() {
  forms::Spread& g = task_->ProbSpread;
  g.ReDraw(false);
  for (int row = 1; row <= 11; ++row)
    for (int col = 1; col <= 7; ++col) {
      g.SetText(col, row, problem_.GridCell(col, row));
      g.Lock(col, row, true);
      forms::Color fore = forms::vbBlack;
      if (col >= 4 && row >= 2) fore = tree_.cells.used(col, row) ? forms::vbBlack : kFreeCell;
      if (col == 1 && row == 2 && !editor_.controls.productCellUsed) fore = kFreeCell;
      g.SetCellColors(col, row, forms::Spread::kNoCellColor, fore);
    }
  g.ReDraw(true);
}

void BomTutor::setQuestion(int step) {
  std::string q;
  switch (step) {
    case 1:
      q = "Construct the product tree for the given problem description.";
      break;
    case 2:
      q = "Restructure the product tree such that it reflects low level coding.";
      break;
    case 3:
      q = "Fill out the schedule above by listing each component, the amount of each component "
          "required per " +
          LowerCase(problem_.ProductName) + ", and the total amount required to fill the order.";
      break;
    default:
      q = "Fill in the Master Schedule and develop the material requirements plan for component " +
          problem_.PlanComponent + ", whose scheduled receipts at the beginning of week " +
          std::to_string(problem_.ReceiptWeek) + " are " +
          std::to_string(problem_.ReceiptQuantity) + ".\nUse lot-for-lot ordering.";
  }
  task_->Step.Caption("Step " + std::to_string(step));
  task_->question.Caption(q);
  main_->Label4.Caption(std::to_string(step));
  if (step > 1) {
    platform::transcript::Shown shown;
    shown.mode = modeName(s_.mode);
    shown.problem = s_.problem;
    shown.step = step;
    shown.text = q;
    platform::transcript::write(shown);
  }
}

int BomTutor::CurrentStep() const { return StepOfCaption(user_->Caption()); }

void BomTutor::applyWorkControls() {
  if (!user_->IsLoaded()) return;
  WorkArea& u = *user_;
  const int step = CurrentStep();
  const EditorControls& c = editor_.controls;
  const bool open = !stepSettled_;
  for (int k = 1; k <= 4; ++k) u.Command1[k].Enabled(open && step == 1 && c.branches);
  u.Label3.Enabled(open && step == 1 && c.branches);
  u.CmdUndo.Enabled(open && step <= 2 && c.undo);
  u.cmddelete.Enabled(open && step == 1 && c.deleteButton);
  u.cmdreset.Enabled(open && (step >= 3 || c.clear));
  u.up3d.Enabled(open && step == 2);
  u.down3d.Enabled(open && step == 2);
}

void BomTutor::redrawTree() {
  if (!user_->IsLoaded()) return;
  const int step = CurrentStep();
  if (step > 2) return;
  const auto [w, h] = tree_.PictureSize(tree_.LastNode);
  forms::PictureBox& pic = user_->Picture1;
  pic.Move(0, 0, std::max(w, 5340), std::max(h, 3975));
  int selected = editor_.SelectedNode;
  if (step == 2 && selected == 0) selected = -1;
  if (stepSettled_) selected = -1;
  DrawTree(pic, tree_.WorkTree, tree_.LastNode, kFillNode, 1, selected);
}

void BomTutor::setUpTreeStep() {
  WorkArea& u = *user_;
  if (workAreaEnlarged_) ResizeWorkArea();
  main_->mnusize.Enabled(true);
  main_->mnusize.Checked(false);
  stepSettled_ = false;
  u.Caption(StepCaption(1));
  u.bill.Visible(false);
  u.Picture1.Visible(true);
  u.Picture1.Enabled(true);
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(true);
  u.Label3.Visible(true);
  u.cmddelete.Visible(true);
  u.up3d.Visible(false);
  u.down3d.Visible(false);
  u.cmdreset.Caption("C&lear");
  u.cmdsubmit.Caption("&Submit Tree");
  u.CMDEND.Enabled(true);
  setQuestion(1);
  redrawTree();
  applyWorkControls();
}

void BomTutor::SetUpLevelCodingStep() {
  WorkArea& u = *user_;
  if (workAreaEnlarged_) ResizeWorkArea();
  editor_.BeginLevelCoding();
  stepSettled_ = false;
  s_.step = 2;
  s_.HintSeen = {};
  s_.WrongTries = 0;
  u.Caption(StepCaption(2));
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(true);
  u.cmddelete.Visible(false);
  u.up3d.Visible(true);
  u.down3d.Visible(true);
  u.cmdreset.Caption("&Reset");
  u.cmdsubmit.Caption("&Submit Tree");
  main_->mnusize.Enabled(false);
  setQuestion(2);
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::SetUpBomStep() {
  WorkArea& u = *user_;
  if (workAreaEnlarged_) ResizeWorkArea();
  main_->mnusize.Enabled(false);
  stepSettled_ = false;
  s_.step = 3;
  s_.HintSeen = {};
  s_.WrongTries = 0;
  answerHandled_ = true;
  bomKey_ = ComputeBom(problem_);
  u.Caption(StepCaption(3));
  u.Picture1.Visible(false);
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(false);
  u.Label3.Visible(false);
  u.up3d.Visible(false);
  u.down3d.Visible(false);
  u.cmdreset.Caption("C&lear");
  forms::Spread& g = u.bill;
  g.ReDraw(false);
  g.ClearAll();
  g.Protect(false);
  g.DisplayColHeaders(true);
  g.DisplayRowHeaders(true);
  g.MaxCols(3);
  g.MaxRows(problem_.RowCount());
  g.SetText(1, 0, "Item");
  g.SetText(2, 0, "Quantity");
  g.SetText(3, 0, "Total Quantity");
  g.ColWidth(0, 3.5);
  g.ColWidth(1, 8);
  g.ColWidth(2, 12);
  g.ColWidth(3, 14);
  for (int r = 1; r <= problem_.RowCount(); ++r)
    for (int c = 1; c <= 3; ++c) {
      g.SetCellColors(c, r, forms::Spread::kNoCellColor, forms::Spread::kNoCellColor);
      g.SetCellAlign(c, r, forms::vbCenter);
      g.Lock(c, r, false);
    }
  g.SetText(1, 1, upper(problem_.ProductName));
  g.Move(0, 0, 5400, 4000);
  g.Visible(true);
  g.ReDraw(true);
  g.Col(1);
  g.Row(1);
  u.cmdsubmit.Caption("&Submit BOM");
  setQuestion(3);
  applyWorkControls();
}

void BomTutor::layoutPlanGrid(forms::Spread& g, const RequirementsPlan* filled) {
  const int tables = filled ? filled->Records() : problem_.PlanTableCount;
  const int last = problem_.WeekCount + 4;
  const int rows = 7 * tables + 3;
  g.ReDraw(false);
  g.ClearAll();
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
  g.MaxCols(last);
  g.MaxRows(rows);
  // Wide enough for the labels ("Table-1 Component:", "Planned-order releases").
  g.ColWidth(1, 14);
  g.ColWidth(2, 19);
  g.ColWidth(3, 8);
  g.ColWidth(4, filled ? 2 : 0);
  for (int c = 5; c <= last; ++c) g.ColWidth(c, problem_.WeekCount == 10 ? 4.15 : 4.55);
  g.Protect(true);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= last; ++c) {
      std::string text = PlanLayoutCell(problem_, c, r);
      if (filled && (c >= 5 || c == 3) && r >= 3) {
        const std::string value = filled->Cell(c, r);
        if (!value.empty() || c >= 5) text = value.empty() && c == 3 ? text : value;
      }
      g.SetText(c, r, text);
      const bool titleRow = r >= 4 && (r - 4) % 7 == 0;
      const bool record = r >= 5 && !titleRow;
      forms::Color back = forms::Spread::kNoCellColor;
      if (r == 2 || r == 3) back = kTeal;
      if (record) back = c <= 4 ? kTeal : kLightCyan;
      g.SetCellColors(c, r, back, forms::vbBlack);
      if (c >= 5) g.SetCellAlign(c, r, forms::vbRightJustify);
      const bool editable =
          !filled && ((c >= 5 && (r == 3 || record)) || (c == 3 && titleRow && r > 4));
      g.Lock(c, r, !editable);
    }
  g.ReDraw(true);
}

void BomTutor::SetUpPlanStep() {
  WorkArea& u = *user_;
  stepSettled_ = false;
  s_.step = 4;
  s_.HintSeen = {};
  s_.WrongTries = 0;
  if (treeans_->IsLoaded()) treeans_->Unload();
  planKey_ = ComputeRequirementsPlan(problem_);
  u.Caption(StepCaption(4));
  u.Picture1.Visible(false);
  for (int k = 1; k <= 4; ++k) u.Command1[k].Visible(false);
  u.Label3.Visible(false);
  u.up3d.Visible(false);
  u.down3d.Visible(false);
  u.cmdreset.Caption("C&lear");
  layoutPlanGrid(u.bill, nullptr);
  u.bill.Move(0, 0, 5350, 4000);
  u.bill.Visible(true);
  u.bill.Col(3);
  u.bill.Row(4);
  u.cmdsubmit.Caption("&Submit BOMPLANNER");
  main_->mnusize.Enabled(true);
  setQuestion(4);
  applyWorkControls();
}

void BomTutor::fillBomGrid(forms::Spread& g) {
  const std::vector<BomRow> rows = ComputeBom(problem_);
  g.ReDraw(false);
  g.ClearAll();
  g.MaxCols(3);
  g.MaxRows(static_cast<int>(rows.size()));
  g.SetText(1, 0, "Item");
  g.SetText(2, 0, "Quantity");
  g.SetText(3, 0, "Total Quantity");
  g.ColWidth(0, 3);
  g.ColWidth(1, 8);
  g.ColWidth(2, 10);
  g.ColWidth(3, 13);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    g.SetText(1, row, rows[r].Item);
    g.SetText(2, row, BomNumberText(rows[r].Quantity));
    g.SetText(3, row, BomNumberText(rows[r].TotalQuantity));
    for (int c = 1; c <= 3; ++c) g.Lock(c, row, true);
  }
  g.Protect(true);
  g.ReDraw(true);
}

// ---------------------------------------------------------------- the student's actions

void BomTutor::PickCell(int col, int row) {
  if (!user_->IsLoaded() || CurrentStep() != 1 || user_->cmdsubmit.Caption() == "&Next Step")
    return;
  const EditReply reply = editor_.PickCell(col, row);
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::Branches(int count) {
  if (CurrentStep() != 1 || stepSettled_) return;
  const EditReply reply = editor_.AddBranches(count);
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  redrawTree();
  applyWorkControls();
}

void BomTutor::ClickTree(float x, float y) {
  const int step = CurrentStep();
  if ((step != 1 && step != 2) || stepSettled_) return;
  editor_.Select(step, static_cast<int>(x), static_cast<int>(y));
  redrawTree();
  applyWorkControls();
}

void BomTutor::ClickNode(int node) {
  if (node < 0 || node > tree_.LastNode) return;
  const TreeNode& n = tree_.WorkTree[static_cast<std::size_t>(node)];
  ClickTree(static_cast<float>(n.x + kNodeWidth / 2), static_cast<float>(n.y + kNodeHeight / 2));
}

void BomTutor::Delete() {
  if (CurrentStep() != 1 || stepSettled_) return;
  const EditReply reply = editor_.Delete();
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::Undo() {
  if (stepSettled_) return;
  editor_.Undo(CurrentStep());
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::ClearOrReset() {
  const int step = CurrentStep();
  if (stepSettled_) return;
  if (step <= 2) {
    editor_.Clear(step);
    showProblemGrid();
    redrawTree();
  } else if (step == 3) {
    forms::Spread& g = user_->bill;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= 3; ++c) g.SetText(c, r, "");
    g.SetText(1, 1, upper(problem_.ProductName));
    g.Col(1);
    g.Row(1);
  } else if (step == 4) {
    forms::Spread& g = user_->bill;
    for (int r = 3; r <= g.MaxRows(); ++r)
      for (int c = 5; c <= g.MaxCols(); ++c) g.SetText(c, r, "");
    for (int i = 1; i < problem_.PlanTableCount; ++i) g.SetText(3, 7 * i + 4, "");
    g.SetText(3, 4, problem_.ProductName);
    g.Col(3);
    g.Row(4);
  }
  applyWorkControls();
}

void BomTutor::MoveUp() {
  if (CurrentStep() != 2 || stepSettled_) return;
  const EditReply reply = editor_.MoveUp();
  if (!reply.message.empty()) message(reply.message, forms::vbOKOnly | forms::vbInformation);
  redrawTree();
  applyWorkControls();
}

void BomTutor::MoveDown() {
  if (CurrentStep() != 2 || stepSettled_) return;
  const EditReply reply = editor_.MoveDown(static_cast<int>(3500 * shell::state().YFactor));
  if (!reply.message.empty()) message(reply.message, forms::vbOKOnly | forms::vbInformation);
  redrawTree();
  applyWorkControls();
}

void BomTutor::SetCell(int col, int row, const std::string& text) {
  const int step = CurrentStep();
  forms::Spread& g = user_->bill;
  if ((step != 3 && step != 4) || stepSettled_ || !g.Visible()) return;
  if (col < 1 || row < 1 || col > g.MaxCols() || row > g.MaxRows()) return;
  if (step == 3) {
    g.SetText(col, row, cellText(col == 1, 7, text));
    return;
  }
  if (g.IsLocked(col, row)) return;
  g.SetText(col, row, cellText(col == 3, col == 3 ? 7 : 5, text));
}

std::vector<StudentBomRow> BomTutor::studentBill() const {
  std::vector<StudentBomRow> rows;
  const forms::Spread& g = user_->bill;
  for (int r = 1; r <= problem_.RowCount(); ++r)
    rows.push_back({g.GetText(1, r), g.GetText(2, r), g.GetText(3, r)});
  return rows;
}

GridCells BomTutor::studentPlan() const {
  GridCells cells;
  const forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const std::string t = g.GetText(c, r);
      if (!t.empty()) cells[{c, r}] = t;
    }
  return cells;
}

std::string BomTutor::submitted(int step) const {
  switch (step) {
    case 1:
      return TreeListing(tree_.WorkTree, tree_.LastNode);
    case 2:
      return LevelListing(tree_.WorkTree, tree_.LastNode);
    case 3: {
      std::string out;
      for (const StudentBomRow& r : studentBill())
        out += (out.empty() ? "" : "\n") + r.item + "\t" + r.quantity + "\t" + r.total;
      return out;
    }
    default: {
      std::string out;
      for (const auto& [cell, text] : studentPlan())
        if (cell.second >= 3 && (cell.first >= 5 || (cell.first == 3 && cell.second >= 4)))
          out += (out.empty() ? "" : "\n") + std::to_string(cell.first) + "," +
                 std::to_string(cell.second) + "=" + text;
      return out;
    }
  }
}

void BomTutor::judged(int step, const std::string& verdict, const std::string& text) {
  platform::transcript::Judged j;
  j.mode = modeName(s_.mode);
  j.problem = s_.problem;
  j.step = step;
  j.question = task_->question.Caption();
  j.typed = submitted(step);
  j.verdict = verdict;
  j.message = text;
  j.strikes = s_.StrikeCount;
  j.correctCount = s_.CorrectSteps;
  platform::transcript::write(j);
}

// ---------------------------------------------------------------- submitting and checking

void BomTutor::Submit() {
  if (!s_.running() || !user_->IsLoaded()) return;
  answerHandled_ = false;
  sessionEnded_ = false;
  const std::string caption = user_->cmdsubmit.Caption();
  const int step = CurrentStep();
  if (s_.certification() && (caption == "&Next Step" || caption == "&Next Problem") &&
      s_.TooManyStrikes()) {
    message(kTooManyErrors, forms::vbOKOnly);
    EndSession();
    return;
  }
  if (caption == "&Certificate") {
    FinishCertification();
  } else if (caption == "&Submit Tree" || caption == "&Submit BOMPLANNER") {
    CheckAnswer();
  } else if (caption == "&Next Step") {
    if (solution_->IsLoaded()) solution_->Unload();
    if (step == 1) {
      SetUpLevelCodingStep();
    } else if (step == 2) {
      SetUpBomStep();
    } else if (step == 3) {
      if (step2ans_->IsLoaded()) step2ans_->Unload();
      SetUpPlanStep();
    }
  } else if (caption == "&Submit BOM") {
    const std::vector<StudentBomRow> bill = studentBill();
    const int repeated = FindRepeatedItem(bill);
    if (repeated >= 0) {
      const std::string text =
          "There is at least one component that you have repeated in the Bill of Materials.  "
          "Please correct it and submit your answer.";
      judged(3, "refused", text);
      message(text, forms::vbOKOnly, "Bill of Materials");
      user_->bill.Col(1);
      user_->bill.Row(repeated + 1);
      return;
    }
    CheckAnswer();
    if (s_.PartialRetry) {
      s_.PartialRetry = false;
      return;
    }
    if (sessionEnded_ || !s_.running()) return;
    if (CurrentStep() == 3 && user_->cmdsubmit.Caption() == "&Submit BOM" && stepSettled_)
      SetUpPlanStep();
  } else if (caption == "&Next Problem") {
    if (s_.StepFourEndsEarly()) {
      message(kCompleted, forms::vbOKOnly, "Congratulations!");
      EndSession();
      return;
    }
    StartNextProblem();
  }
}

void BomTutor::CheckAnswer() {
  const int step = CurrentStep();
  Verdict verdict = Verdict::Wrong;
  std::string partialText;
  switch (step) {
    case 1:
      verdict = s_.Judge(CheckTree(tree_, problem_));
      break;
    case 2:
      verdict = s_.Judge(CheckLevelCoding(tree_, problem_.ProductName));
      break;
    case 3: {
      if (bomKey_.empty()) bomKey_ = ComputeBom(problem_);
      const BomCheck check = CheckBom(bomKey_, studentBill());
      verdict = s_.Judge(check.errors == 0, check.errors, check.cells);
      partialText = "BOM";
      break;
    }
    case 4: {
      planKey_ = ComputeRequirementsPlan(problem_);
      const PlanCheck check =
          CheckRequirementsPlan(planKey_, studentPlan(), problem_.PlanTableCount);
      // The wrong cells of a problem's checks are marked when its solution is shown.
      for (const auto& cell : check.wrongCells) planWrong_.insert(cell);
      for (int k : check.wrongNames) planWrongNames_.insert(k);
      verdict = s_.Judge(check.errors == 0, check.errors, check.keyCells);
      partialText = "BOMPLANNER";
      break;
    }
    default:
      break;
  }
  switch (verdict) {
    case Verdict::Right:
      judged(step, "correct", "Correct Answer !");
      rightAnswer(step);
      break;
    case Verdict::Partial: {
      const std::string text = "You have answered at least 60% of the " + partialText +
                               " correctly.  However, you have made at least one error.  You will "
                               "be given one chance to correct your mistake(s) and submit your "
                               "answer again.";
      judged(step, "wrong", text);
      message(text, forms::vbOKOnly | forms::vbInformation, "Partially Correct");
      break;
    }
    case Verdict::OfferAnswer: {
      static const char* const phrases[5] = {
          "", " constructed the Product Tree ", " level coded the Tree Structure ",
          " filled in the Bill of Materials ", " filled in the BOMPLANNER "};
      const std::string goal = step == 4 ? "next problem" : "next step";
      const std::string hint =
          s_.AllHintsSeen()
              ? "At any time, selecting \"Display Solution\"  followed by  \"Close\" allows you "
                "to move on to the " +
                    goal + "."
              : "At any time, selecting \"Display Hint\" followed by \"Solution\"  and then "
                "\"Close\" allows you to move on to the " +
                    goal + ".";
      const std::string text = hint + "\n\nYou have incorrectly" + phrases[std::clamp(step, 0, 4)] +
                               "several times.  Do you wish to have the answer displayed and move "
                               "on to the " +
                               goal + "?";
      judged(step, "wrong", text);
      if (message(text, forms::vbYesNo | forms::vbQuestion) == forms::vbYes) {
        displayAnswer(step);
        answerHandled_ = false;
      }
      break;
    }
    case Verdict::Wrong:
      judged(step, "wrong", "Your answer is incorrect.");
      wrongAnswer(step);
      break;
  }
}

void BomTutor::rightAnswer(int step) {
  static const char* const texts[5] = {
      "", "You have correctly drawn the Tree Structure.",
      "You have correctly level coded the Product Tree.",
      "You have correctly answered the Bill of Materials.",
      "You have correctly answered the Material Requirements Plan."};
  CorrectBox& box = *correctbox_;
  box.Load();
  box.Label2.Caption(texts[std::clamp(step, 0, 4)]);
  box.wingsOpen = false;
  box.Timer1.Enabled(true);
  box.Show(forms::vbModal, main_.get());
  if (box.IsLoaded()) box.Unload();
  if (s_.OffersEarlyCertification()) {
    OfferEarlyCertification();
    if (!s_.running()) return;
  }
  MainWindow& m = *main_;
  switch (step) {
    case 1:
      SetUpLevelCodingStep();
      break;
    case 2:
      m.mnutree.Enabled(true);
      m.Command3D1.Enabled(true);
      SetUpBomStep();
      break;
    case 3:
      m.mnubill.Enabled(true);
      m.Command3D3.Enabled(true);
      stepSettled_ = true;  // the submit handler sets up the last step
      break;
    case 4:
      if (s_.StepFourEndsEarly()) {
        message(kCompleted, forms::vbOKOnly, "Congratulations!");
        EndSession();
        return;
      }
      StartNextProblem();
      break;
    default:
      break;
  }
}

void BomTutor::wrongAnswer(int) {
  showCounters();
  shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded()) box.Unload();
  box.Load();
  box.Top((main_->Height() - box.Height()) / 2);
  box.Show(forms::vbModal, main_.get());
  if (box.IsLoaded()) box.Unload();
}

void BomTutor::TryAgain() {
  shell::WrongBox& box = shell::wrongbox();
  const std::string caption = box.tryagain.Caption();
  box.Left(30000);
  box.Unload();
  if (caption == "&Certificate") {
    FinishCertification();
    return;
  }
  answerHandled_ = true;
  if (!s_.certification()) return;
  const int step = CurrentStep();
  if (step == 4 && s_.StepFourEndsEarly()) {
    message(kCompleted, forms::vbOKOnly, "Congratulations!");
    EndSession();
    return;
  }
  if (s_.TooManyStrikes()) {
    message(kTooManyErrors, forms::vbOKOnly);
    EndSession();
    return;
  }
  MainWindow& m = *main_;
  switch (step) {
    case 1:
      editor_.ShowCorrectTree();
      SetUpLevelCodingStep();
      break;
    case 2:
      m.mnutree.Enabled(true);
      m.Command3D1.Enabled(true);
      SetUpBomStep();
      break;
    case 3:
      m.mnubill.Enabled(true);
      m.Command3D3.Enabled(true);
      SetUpPlanStep();
      break;
    case 4:
      m.mnumaster.Enabled(true);
      m.Command3D2.Enabled(true);
      StartNextProblem();
      break;
    default:
      break;
  }
}

void BomTutor::ViewAnswer() {
  shell::WrongBox& box = shell::wrongbox();
  box.Timer1.Enabled(false);
  box.Left(30000);
  box.Unload();
  s_.WrongTries = 0;
  // The solution of the step in the Tutor window; its Close moves the step on.
  TutorWindow& t = *tutor_;
  t.Load();
  t.ResetPage();
  ShowSolution();
  t.Show(forms::vbModal, main_.get());
  // Closed by its menu, or unloaded as its close box would: the step goes on either way.
  if (solutionShown_ || (t.IsLoaded() && t.Visible())) CloseTutor();
  if (s_.mode == Mode::Practice && CurrentStep() != 3) answerHandled_ = false;
}

void BomTutor::OpenTutor() {
  if (!s_.running() || s_.certification()) return;
  TutorWindow& t = *tutor_;
  t.Load();
  t.Caption("Tutor");
  t.ResetPage();
  t.Show(forms::vbModal, main_.get());
  if (solutionShown_ || (t.IsLoaded() && t.Visible())) CloseTutor();
}

void BomTutor::drawLowLevelSolution() {
  TutorWindow& t = *tutor_;
  tree_.ApplyLowLevelCoding(problem_.ProductName);
  const int last = std::max(tree_.CorrectLastNode, tree_.LastNode);
  t.Picture2.Move(225, 45, 5460, 3000);
  t.Picture2.Visible(true);
  DrawTree(t.Picture2, tree_.ReferenceTree, last, kFillReview, 1);
  // A downward arrow beside every moved node.
  for (const LevelMove& move : tree_.moves) {
    const TreeNode& v = tree_.ReferenceTree[static_cast<std::size_t>(move.node)];
    t.Picture2.FontName("Symbol");
    t.Picture2.CurrentX(v.x + 550);
    t.Picture2.CurrentY(v.y - 350 < 0 ? 0 : v.y - 350);
    t.Picture2.ForeColor(forms::RGB(0, 0, 255));
    t.Picture2.Print("\xAF");
    t.Picture2.ForeColor(forms::vbBlack);
    t.Picture2.FontName("MS Sans Serif");
  }
  // The levels, beside the tree.
  t.FontSize(9.75f);
  t.ForeColor(forms::RGB(0, 0, 255));
  const double x = 5900;
  const int levels = problem_.ItemTable > 3 ? 4 : 5;
  for (int level = 0; level < levels; ++level) {
    t.CurrentX(x);
    t.CurrentY(300 + 600 * level);
    t.PrintPart("Level - " + std::to_string(level));
  }
  t.ForeColor(forms::vbBlack);
}

void BomTutor::fillBomSolution(forms::Spread& g, bool checkColumns) {
  if (!checkColumns) {
    fillBomGrid(g);
    return;
  }
  const std::vector<BomRow> rows = ComputeBom(problem_);
  const BomMarks marks = MarkBom(rows, studentBill());
  bomConfirmed_ = marks.confirmed;
  g.ReDraw(false);
  g.ClearAll();
  g.MaxCols(6);
  g.MaxRows(static_cast<int>(rows.size()));
  const char* headings[7] = {"", "Item", "", "Quantity", "", "Total Quantity", ""};
  const double widths[7] = {4, 7, 3, 10, 3, 13, 2.8};
  for (int c = 0; c <= 6; ++c) {
    g.SetText(c, 0, headings[c]);
    g.ColWidth(c, widths[c]);
  }
  const forms::Font check{"Wingdings", 15, false};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    g.SetText(1, row, rows[r].Item);
    g.SetText(3, row, BomNumberText(rows[r].Quantity));
    g.SetText(5, row, BomNumberText(rows[r].TotalQuantity));
    for (int k = 0; k < 3; ++k)
      if (marks.checks[r][static_cast<std::size_t>(k)]) {
        g.SetCellFont(2 + 2 * k, row, check);
        g.SetCellColors(2 + 2 * k, row, forms::Spread::kNoCellColor, forms::RGB(255, 0, 0));
        g.SetText(2 + 2 * k, row, "\xFC");
      }
    for (int c = 1; c <= 6; ++c) g.Lock(c, row, true);
  }
  g.ReDraw(true);
}

void BomTutor::ShowSolution() {
  TutorWindow& t = *tutor_;
  t.ResetPage();
  t.mnuanswer.Enabled(false);
  solutionShown_ = true;
  lockAfterSolution_ = true;
  const int step = CurrentStep();
  t.Caption(std::string("Solution--") + StepCaption(step));
  MainWindow& m = *main_;
  switch (step) {
    case 1:
      tree_.WorkTree[0].name = problem_.ProductName;
      editor_.ShowCorrectTree();
      t.Picture2.Move(2000, 45, 5460, 3000);
      t.Picture2.Visible(true);
      DrawTree(t.Picture2, tree_.WorkTree, tree_.CorrectLastNode, kFillReview, 1);
      break;
    case 2: {
      m.mnutree.Enabled(true);
      drawLowLevelSolution();
      // The pale yellow panel and the sentences that tell the moves.
      t.FillColor(forms::RGB(255, 255, 200));
      t.Line(20, 3200, 9000, 5200, forms::RGB(255, 255, 200), forms::LineShape::BoxFill);
      t.FillColor(forms::RGB(255, 0, 255));
      t.CurrentX(0);
      t.CurrentY(3200);
      t.FontSize(9.75f);
      t.Tab(5);
      t.Print("When a component is required more than once in a product tree diagram of ");
      t.Tab(5);
      t.PrintPart(
          "the Bill of Materials, the product tree is restructured such that the component is ");
      t.Tab(5);
      t.Print("moved to the lowest level in which the component is required.");
      for (const MoveSentence& s : LevelMoveSentences(tree_.ReferenceTree, tree_.moves)) {
        t.Tab(5);
        bool secondLine = false;
        for (const SentencePiece& p : SentencePieces(s)) {
          if (secondLine) {
            t.CurrentX(650);
            secondLine = false;
          }
          t.PrintColoured(p.text, p.colour, p.endLine);
          if (p.endLine && s.all && p.colour == 'r') secondLine = true;
        }
      }
      break;
    }
    case 3:
      m.mnubill.Enabled(true);
      fillBomSolution(t.bill, true);
      t.bill.Move(1925, 575, 5250, problem_.RowCount() == 10 ? 4850 : 4400);
      t.bill.Visible(true);
      break;
    case 4:
      m.mnumaster.Enabled(true);
      planKey_ = ComputeRequirementsPlan(problem_);
      layoutPlanGrid(t.bill, &planKey_);
      t.bill.Move(100, 100, 8800, 6200);
      t.bill.Visible(true);
      break;
    default:
      break;
  }
}

void BomTutor::CloseTutor() {
  TutorWindow& t = *tutor_;
  if (t.IsLoaded()) t.ResetPage();
  const int step = CurrentStep();
  if (solutionShown_ && s_.running()) {
    solutionShown_ = false;
    displayAnswer(-step);
  }
  lockAfterSolution_ = false;
  if (t.IsLoaded()) {
    t.Left(30000);
    t.Hide();
  }
}

void BomTutor::colorBomErrors() {
  forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= 3; ++c) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      const bool right =
          i < bomConfirmed_.size() && bomConfirmed_[i][static_cast<std::size_t>(c - 1)];
      if (!right) g.SetCellColors(c, r, g.CellBackColor(c, r), forms::RGB(255, 0, 0));
    }
}

void BomTutor::colorPlanErrors() {
  if (!user_->IsLoaded() || CurrentStep() != 4) return;
  forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const bool wrong = planWrong_.count({c, r}) != 0;
      const bool titleName =
          c == 3 && r >= 4 && (r - 4) % 7 == 0 && planWrongNames_.count((r - 4) / 7);
      g.SetCellColors(c, r, g.CellBackColor(c, r),
                      wrong || titleName ? forms::RGB(255, 0, 0) : forms::vbBlack);
    }
}

void BomTutor::displayAnswer(int requested) {
  const shell::ShellState& sh = shell::state();
  MainWindow& m = *main_;
  WorkArea& u = *user_;
  // A negative step: the Tutor window showed the step's solution and is closing.
  const bool afterTutor = requested < 0;
  const int step = afterTutor ? -requested : requested;
  if (afterTutor && step == 4) {
    m.Command3D2.Enabled(true);
    m.mnumaster.Enabled(true);
    colorPlanErrors();
  } else if (afterTutor && step == 3) {
    colorBomErrors();
  }
  switch (afterTutor && step == 4 ? 0 : step) {
    case 1: {
      editor_.ShowCorrectTree();
      TreeWindow& w = *solution_;
      w.Load();
      DrawTree(w.Picture1, tree_.WorkTree, tree_.CorrectLastNode, kFillSelected, 0.65);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      break;
    }
    case 2: {
      tree_.ApplyLowLevelCoding(problem_.ProductName);
      TreeWindow& w = *solution_;
      w.Load();
      DrawTree(w.Picture1, tree_.ReferenceTree, tree_.LastNode, kFillSelected, 0.75);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      m.Command3D1.Enabled(true);
      m.mnutree.Enabled(true);
      break;
    }
    case 3: {
      GridWindow& w = *step2ans_;
      w.Load();
      fillBomGrid(w.bill);
      w.Move(50, 100 * sh.YFactor);
      w.Show();
      m.Command3D3.Enabled(true);
      m.mnubill.Enabled(true);
      break;
    }
    case 4: {
      GridWindow& w = *planans_;
      w.Load();
      planKey_ = ComputeRequirementsPlan(problem_);
      layoutPlanGrid(w.bill, &planKey_);
      w.Show(forms::vbModal, main_.get());
      if (w.IsLoaded()) w.Unload();
      m.Command3D2.Enabled(true);
      m.mnumaster.Enabled(true);
      break;
    }
    default:
      if (!afterTutor) return;
  }
  stepSettled_ = true;
  // The answer grid stays readable (its marks in colour) but takes no more entries.
  if (step >= 3) {
    forms::Spread& g = u.bill;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c) g.Lock(c, r, true);
    g.Protect(true);
  }
  if (step == 4) {
    const std::string next = s_.CaptionAfterPlanAnswer();
    u.cmdsubmit.Caption(next);
    if (next == "&Certificate") u.CMDEND.Enabled(false);
  } else {
    u.cmdsubmit.Caption("&Next Step");
  }
  redrawTree();
  applyWorkControls();
}

// ---------------------------------------------------------------- review windows

void BomTutor::ShowTreeAnswer() {
  if (!s_.running()) return;
  tree_.ApplyLowLevelCoding(problem_.ProductName);
  TreeWindow& w = *treeans_;
  w.Load();
  DrawTree(w.Picture1, tree_.ReferenceTree, std::max(tree_.CorrectLastNode, tree_.LastNode),
           kFillReview, 0.75);
  w.Move(50, 100);
  main_->mnutree.Checked(true);
  w.Show();
}

void BomTutor::ShowBillAnswer() {
  if (!s_.running()) return;
  GridWindow& w = *billans_;
  w.Load();
  fillBomGrid(w.bill);
  w.bill.Move(0, 0, 5200, 4300);
  w.Move(100, 1150, 5350, 5000);
  w.Show(forms::vbModal, main_.get());
  if (w.IsLoaded()) w.Unload();
}

void BomTutor::ShowPlanAnswer() {
  if (!s_.running()) return;
  GridWindow& w = *planans_;
  w.Load();
  planKey_ = ComputeRequirementsPlan(problem_);
  layoutPlanGrid(w.bill, &planKey_);
  w.Move(100, 1150);
  w.Show(forms::vbModal, main_.get());
  if (w.IsLoaded()) w.Unload();
}

void BomTutor::ResizeWorkArea() {
  if (!user_->IsLoaded()) return;
  const shell::ShellState& sh = shell::state();
  WorkArea& u = *user_;
  const int step = CurrentStep();
  workAreaEnlarged_ = !workAreaEnlarged_;
  if (workAreaEnlarged_)
    u.Move(100 * sh.XFactor, 100 * sh.YFactor, 9400 * sh.XFactor, 5900 * sh.YFactor);
  else
    u.Move(4050 * sh.XFactor, 100 * sh.YFactor, 5460 * sh.XFactor, 5900 * sh.YFactor);
  if (step == 4) u.bill.Width((workAreaEnlarged_ ? 9350 : 5350) * sh.XFactor);
  if (step == 1 || step == 4) main_->mnusize.Checked(workAreaEnlarged_);
}

// ---------------------------------------------------------------- ending

void BomTutor::End() {
  if (s_.certification()) {
    if (message("Are you sure you want to exit\nCertification Mode?",
                forms::vbYesNo | forms::vbQuestion, "BOMPLANNER") != forms::vbYes)
      return;
    closeWindows();
    s_.StrikeCount = 0;
    if (s_.CertificationPassed && !s_.CertificateIssued && s_.ReachedPassMark()) showAndRegister(1);
  } else {
    closeWindows();
    s_.StrikeCount = 0;
  }
  s_.mode = Mode::Idle;
  restoreIdleMenus();
}

void BomTutor::showAndRegister(int flag) {
  calls_.ShowCertCode(student_, kProductCode, kModuleCode, flag);
  calls_.RegisterCertCode(student_, kProductCode, kModuleCode);
  main_->mnucertseries.Enabled(false);
  if (flag == 1) s_.NoteCodeShown();
}

void BomTutor::FinishCertification() {
  closeWindows();
  // The strikes alone do not pass a session: the pass mark is checked too.
  if (!s_.ReachedPassMark()) {
    message(kTooManyErrors, forms::vbOKOnly);
    EndSession();
    return;
  }
  showAndRegister(s_.ShowCertFlag());
  s_.CertificateEarned = true;
  s_.mode = Mode::Idle;
  main_->Enabled(true);
  restoreIdleMenus();
}

void BomTutor::OfferEarlyCertification() {
  const int answer = message(
      "You have correctly answered enough\nquestions to certify!  Would you like to finish the "
      "problems?",
      forms::vbYesNo | forms::vbQuestion, "Congratulations!");
  s_.AcceptEarlyCertification();
  if (answer == forms::vbYes) return;
  closeWindows();
  s_.StrikeCount = 0;
  showAndRegister(1);
  s_.mode = Mode::Idle;
  restoreIdleMenus();
}

void BomTutor::PrintCertificate() {
  if (s_.PrintShowsCode()) {
    calls_.ShowCertCode(student_, kProductCode, kModuleCode, s_.ShowCertFlag());
    calls_.RegisterCertCode(student_, kProductCode, kModuleCode);
    main_->mnucertseries.Enabled(false);
    s_.NotePrintShown();
  } else {
    calls_.PrintCertFromModule(student_, kProductCode, kModuleCode);
  }
}

void BomTutor::CertificationSeries() {
  const std::int32_t series = calls_.CertificationSeries();
  if (series != -1) student_.series = series;
}

void BomTutor::About() { shell::pnl_about_module().Show(forms::vbModal); }

void BomTutor::Calculator() {
  if (!shell::calculator().ShowCalculator())
    message("Calculator application not found at the path " + shell::GetWindowsDir(),
            forms::vbExclamation);
}

bool BomTutor::ConfirmQuit() {
  if (message("You are about to quit Material Requirements Planning.",
              forms::vbOKCancel | forms::vbInformation, "Quit Module") != forms::vbOK)
    return false;
  if (s_.certification() && s_.CertificationPassed && !s_.CertificateIssued &&
      s_.ReachedPassMark()) {
    closeWindows();
    showAndRegister(1);
  }
  return true;
}

}  // namespace bomplanner::ui
