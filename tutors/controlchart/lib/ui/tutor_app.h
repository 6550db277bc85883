#pragma once
// A control-chart tutor program: the session engine with the tutor's profile,
// the template's windows that show it, and the handlers of the main window's
// menus and toolbar. The windows follow the engine: after each of its
// notifications they draw what changed and take the control states it keeps.

#include <memory>
#include <string>
#include <string_view>

#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::ui {

class MainWindow;
class SampleWindow;
class AnswerWindow;
class AverageWindow;
class DataWindow;
class HelpWindow;
class ZTableWindow;
class FactorsWindow;
}  // namespace controlchart::ui

namespace controlchart {
class LedgerCertificates;
}

namespace controlchart::ui {

class ChartTutor final : public SessionHost {
 public:
  // `library` answers the certificate calls; nullptr takes the enrolment
  // library, loaded by name.
  ChartTutor(const ChartProfile& profile, const TutorContent& content, RandomSource& random,
             CertificateLibrary* library = nullptr);
  ~ChartTutor() override;
  ChartTutor(const ChartTutor&) = delete;
  ChartTutor& operator=(const ChartTutor&) = delete;

  // The program's start (Main): the launch gate, the instance check, the
  // version texts, the main window and the splash, the backdrop picture. Ends
  // the program when the start is refused.
  void Start(std::string_view commandLine);
  // The same from the instance check on, for a student already read (tests).
  void StartWithStudent(const StudentDetails& student, bool splash = false);

  const ChartProfile& Profile() const { return profile_; }
  const TutorContent& Content() const { return content_; }
  ChartSession& Engine();
  bool started() const { return engine_ != nullptr; }

  MainWindow& parentqty();
  SampleWindow& Sample();
  AnswerWindow& limits();
  AverageWindow& Average();
  DataWindow& frmdata();
  HelpWindow& help();
  ZTableWindow& frmTable();
  FactorsWindow& factors();

  // The tutor window and the demonstration.
  TutorHooks hooks;

  // ---- menus and toolbar of the main window ----
  void StartDemonstration();
  void Calculator();
  void ResizeData();
  void ZTable();
  // The toolbar tool on the selected cells of the problem's grid.
  void Tool();
  void DataChart();
  void PrintCertificate();
  void CertificationSeries();
  void About();
  void ToolbarClicked();
  // Every way of closing the main window asks first; true when it may close.
  bool ConfirmQuit();

  // ---- the answer window ----
  void Submit();
  void OpenTutor();
  void ShowHelp();
  // The tutor window's Close.
  void TutorClosed();
  void InputMessage(controlchart::InputMessage message);
  // Focus to the answer box when it is visible and enabled, else to the answer window.
  void FocusAnswer();
  Single ToolResult() const { return toolResult_; }
  void SampleUnloaded();

  // Takes the engine's control states into the windows.
  void ApplyControls();

  // SessionHost.
  Reply Show(const Message& message) override;
  void Notify(const Event& event) override;
  void Busy(bool on) override;
  std::string QuestionShown(int step) override;
  std::string OptionShown(int option) override;

 private:
  void modeChanged();
  void problemMade();
  void stepPrepared(int step);
  void openWrongBox();
  void closeWrongBox();
  void sessionEnded();
  void programEnds();
  void loadToolbarPictures();

  const ChartProfile& profile_;
  const TutorContent& content_;
  RandomSource& random_;
  std::unique_ptr<CertificateLibrary> ownLibrary_;
  CertificateLibrary* library_;
  LedgerCertificates* ledger_ = nullptr;  // the enrolment library's calls, when taken
  std::unique_ptr<ChartSession> engine_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<SampleWindow> sample_;
  std::unique_ptr<AnswerWindow> limits_;
  std::unique_ptr<AverageWindow> average_;
  std::unique_ptr<DataWindow> data_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<ZTableWindow> table_;
  std::unique_ptr<FactorsWindow> factors_;
  Single toolResult_ = 0;
  bool backdropReady_ = false;
  bool ending_ = false;
};

}  // namespace controlchart::ui
