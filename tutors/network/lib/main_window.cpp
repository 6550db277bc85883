/*
 * Builds the tutor's main window from its design data and connects it to the host. Construction
 * makes the controls in the design's order, binds the public references to them, then sets the
 * load, resize and click handlers. The frame code gets its controls through Parts() when the
 * window is wired, designed and loaded, while the tutor's own Options item and the separators are
 * handled here. The design step fills the Options menu, and each load sets up the frame again but
 * binds the window keys just once.
 */
#include "tutors/network/lib/main_window.h"

#include <vector>

#include "shell/forms/menu_items.h"

namespace network {

// A form's controls are listed, made and stacked in the order they are
// built, so they are built here one by one in the tutor's order and owned
// until the window goes (last made, first gone).
struct MainWindow::Made {
  Made(forms::Form& form, const MainWindowDesign& d) : form_(form) {
    toolBar = &make<forms::PictureBox>("Picture1");
    title = &make<forms::PictureBox>("ProfPic");
    calculator = &make<forms::SSCommand>(d.calculator);
    calculatorHelp = &make<forms::SSCommand>(d.calculatorHelp);
    // Just one of the two makePanel calls runs, whichever way the flag stands, so levelPanel,
    // level1 and level2 are set by the time the constructor ends. The twin and own items below
    // follow the same pattern.
    if (d.panelBeforeQuestion) makePanel(d);
    question = &make<forms::Label>("lblQ_0");
    q = &make<forms::Label>("lblQ_1");
    step = &make<forms::Label>("lblQ_2");
    if (!d.panelBeforeQuestion) makePanel(d);

    demo = &make<forms::Menu>("mDemo");
    if (d.twinBeforePractice) twin = &make<forms::Menu>(d.practiceTwin);
    practice = &make<forms::Menu>("mPractice");
    practice1 = &make<forms::Menu>("mPrac1");
    practice2 = &make<forms::Menu>("mPrac2");
    if (!d.twinBeforePractice) twin = &make<forms::Menu>(d.practiceTwin);
    certify = &make<forms::Menu>("mCertify");
    options = &make<forms::Menu>("mOptions");
    if (d.own.first) own = &make<forms::Menu>(d.own.name);
    calculatorItem = &make<forms::Menu>("mCalc");
    calculatorHelpItem = &make<forms::Menu>("mCalcHelp");
    if (!d.own.first) own = &make<forms::Menu>(d.own.name);
    sep1 = &make<forms::Menu>("mSep1");
    print = &make<forms::Menu>("mPrint");
    series = &make<forms::Menu>(d.series);
    sep2 = &make<forms::Menu>("mSep2");
    about = &make<forms::Menu>("mABout");
    quit = &make<forms::Menu>("mQuit");
  }
  // A vector does not promise the order in which it destroys its elements, so they are popped from
  // the back one at a time.
  ~Made() {
    while (!all_.empty()) all_.pop_back();
  }
  Made(const Made&) = delete;
  Made& operator=(const Made&) = delete;

  forms::PictureBox *toolBar, *title, *levelPanel;
  forms::SSCommand *calculator, *calculatorHelp;
  forms::Label *question, *q, *step, *level1, *level2;
  forms::Menu *demo, *practice, *practice1, *practice2, *twin, *certify, *options, *own,
      *calculatorItem, *calculatorHelpItem, *sep1, *print, *series, *sep2, *about, *quit;

 private:
  template <class Control>
  Control& make(const char* name) {
    // The list holds pointers, so a control stays at its address when the vector grows, and the
    // raw pointers above remain valid until ~Made.
    auto made = std::make_unique<Control>(form_, name);
    Control& control = *made;
    all_.push_back(std::move(made));
    return control;
  }
  void makePanel(const MainWindowDesign& d) {
    levelPanel = &make<forms::PictureBox>("PicD");
    level1 = &make<forms::Label>(d.level1);
    level2 = &make<forms::Label>(d.level2);
  }

  forms::Form& form_;
  std::vector<std::unique_ptr<forms::Control>> all_;
};

// The host is kept by reference and must outlive the window. The design is copied, but its names
// and the own item's texts are plain pointers, so those strings must last as long as the window
// too.
MainWindow::MainWindow(MainWindowHost& host, const MainWindowDesign& design)
    : forms::MDIForm("frmMDI"),
      made_(std::make_unique<Made>(*this, design)),
      Picture1(*made_->toolBar),
      ProfPic(*made_->title),
      Calculator(*made_->calculator),
      CalculatorHelp(*made_->calculatorHelp),
      lblQ0(*made_->question),
      lblQ1(*made_->q),
      lblQ2(*made_->step),
      PicD(*made_->levelPanel),
      lbld0(*made_->level1),
      lbld1(*made_->level2),
      mDemo(*made_->demo),
      mPractice(*made_->practice),
      mPrac1(*made_->practice1),
      mPrac2(*made_->practice2),
      PracticeTwin(*made_->twin),
      mCertify(*made_->certify),
      mOptions(*made_->options),
      Own(*made_->own),
      mCalc(*made_->calculatorItem),
      mCalcHelp(*made_->calculatorHelpItem),
      mSep1(*made_->sep1),
      mPrint(*made_->print),
      Series(*made_->series),
      mSep2(*made_->sep2),
      mABout(*made_->about),
      mQuit(*made_->quit),
      host_(host),
      design_(design) {
  onLoad = [this] { loaded(); };
  WireMainFrame(Parts(), host_);
  // The capture copies the handler that stands at this point, before the assignment replaces it,
  // so this must come after WireMainFrame. The copy may be empty, hence the test before it is
  // called.
  onResize = [this, backdrop = onResize] {
    if (WindowState() == forms::vbMinimized) host_.Minimized();
    if (backdrop) backdrop();
  };
  mPractice.onClick = [this] { host_.PracticeMenu(); };
  Own.onClick = [this] { host_.OwnOption(); };
}

MainWindow::~MainWindow() = default;

// The list is positional: its order must follow the members of MainFrameParts. Own, mSep1 and
// mSep2 are not in it.
MainFrameParts MainWindow::Parts() {
  return {*this,    Picture1, ProfPic, Calculator, CalculatorHelp, lblQ0,  lblQ1,  lblQ2,
          PicD,     lbld0,    lbld1,   mDemo,      mPractice,      mPrac1, mPrac2, PracticeTwin,
          mCertify, mOptions, mCalc,   mCalcHelp,  mPrint,         Series, mABout, mQuit};
}

void MainWindow::design() {
  DesignMainFrame(Parts(), design_.layout);
  // Options lists its items in the order they were made; they are put under
  // it in that order here too.
  const OwnOption& own = design_.own;
  const shell::MenuItem ownItem{Own, own.caption, own.menuKeys};
  // With own.first the menu starts Own, Calculator, Calculator Help; without it, Calculator,
  // Calculator Help, Own. The test must agree with the one in Made.
  if (own.first) shell::AddMenuItems(mOptions, {ownItem});
  shell::AddMenuItems(mOptions,
                      {{mCalc, "&Calculator", "Ctrl+C"}, {mCalcHelp, "Calculator &Help"}});
  if (!own.first) shell::AddMenuItems(mOptions, {ownItem});
  shell::AddMenuItems(mOptions, {{mSep1, "-"},
                                 {mPrint, "&Print Certificate", "Ctrl+P"},
                                 {Series, "C&ertification Series", "Ctrl+E"},
                                 {mSep2, "-"},
                                 {mABout, "&About Module", "Ctrl+A"}});
  if (own.hidden) {
    Own.Visible(false);
    Own.Enabled(false);
  }
}

// A hidden menu item takes no shortcut key, so the window gives the hidden
// Calculator Help item Ctrl+H, and the tutor's own item its key where it has
// one.
void MainWindow::loaded() {
  LoadMainFrame(Parts(), design_.layout.title);
  if (design_.own.disabledOnLoad) Own.Enabled(false);
  // A window can load more than once. The frame set-up and the disabling above repeat, but a
  // second pass stops here so that neither key is bound twice.
  if (calcHelpKey_ != nullptr) return;
  calcHelpKey_ = shell::BindWindowKey(*this, "Ctrl+H", [this] {
    if (mOptions.Enabled()) host_.CalculatorHelp();
  });
  // An empty string means no key. The pointer is read unchecked, so a design must give "" and not
  // null.
  if (*design_.own.windowKeys != '\0')
    ownKey_ = shell::BindWindowKey(*this, design_.own.windowKeys, [this] {
      // Both states are read at each key press, so a later change to either menu takes effect
      // without binding the key again.
      if (mOptions.Enabled() && Own.Enabled()) host_.OwnOption();
    });
}

void MainWindow::ShowQuestionLabels(bool on) { network::ShowQuestionLabels(Parts(), on); }

}  // namespace network
