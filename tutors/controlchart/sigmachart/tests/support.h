#pragma once
// Test support of the template's windows: a tutor on the mean-chart profile
// with a recording certificate library, started at a chosen screen class
// without the launch gate, and checks that a window's controls fit.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/screen.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/sigmachart/sigma_content.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace forms {
class Form;
}

namespace controlchart::ui::testing {

class RecordingLibrary final : public CertificateLibrary {
 public:
  std::vector<std::string> calls;
  std::int32_t series = -1;
  void ShowCertCode(StudentDetails&, int pcode, int mcode, int firstTime) override {
    calls.push_back("show_cert_code " + std::to_string(pcode) + " " + std::to_string(mcode) + " " +
                    std::to_string(firstTime));
  }
  bool RegisterCertCode(StudentDetails&, int pcode, int mcode) override {
    calls.push_back("register_cert_code " + std::to_string(pcode) + " " + std::to_string(mcode));
    return true;
  }
  void PrintCertFromModule(StudentDetails&, int pcode, int mcode) override {
    calls.push_back("PrintCertFromModule " + std::to_string(pcode) + " " + std::to_string(mcode));
  }
  std::int32_t CertificationSeries() override {
    calls.push_back("CertificationSeries");
    return series;
  }
};

class TutorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the tutor on a screen (pixels and twips a pixel).
  void start(int width = 640, int height = 480, int twips = 15, std::uint32_t seed = 11);
  ChartTutor& tutor() { return *tutor_; }
  // Message boxes shown since the start (title | text | answer).
  std::vector<std::string> shown() const;
  void answers(const std::vector<QString>& lines);
  // Types text into the answer box key by key, as the student would.
  void type(const std::string& text);
  // A folder for pictures a person looks at: build/tests/renders/<name>.
  std::string renderFolder(const std::string& name) const;

  sigma::SigmaProfile profile_;
  sigma::SigmaContent content_;
  std::unique_ptr<TwisterRandom> random_;
  RecordingLibrary library_;
  std::unique_ptr<ChartTutor> tutor_;
  std::string transcript_;
};

// What does not fit in a window: controls outside its client area, texts
// wider than their label or button, and menu items that do not fit the menu
// bar (behind its extension). Empty when everything fits.
std::vector<std::string> misfits(const forms::Form& form);

// Saves a picture of a loaded window.
bool render(const forms::Form& form, const std::string& file);

}  // namespace controlchart::ui::testing
