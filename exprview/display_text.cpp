// DisplayText: the pipeline of one call (classify and measure, end checks,
// anchors after codes, fraction and raise resolution, placement, drawing,
// results), with its failure path: one message, entry font and colour back.

#include <string>

#include "exprview/expr_view.h"
#include "exprview/layout.h"

namespace exprview {

namespace {

// Puts the text colour and alignment the device had at entry back on every path.
class EntryState {
 public:
  explicit EntryState(Device& dc)
      : dc_(dc), colour_(dc.textColour()), alignRight_(dc.textAlignRight()) {}
  ~EntryState() { restore(); }
  EntryState(const EntryState&) = delete;
  EntryState& operator=(const EntryState&) = delete;
  void restore() {
    dc_.setTextColour(colour_);
    dc_.setTextAlignRight(alignRight_);
  }

 private:
  Device& dc_;
  Colour colour_;
  bool alignRight_;
};

std::int16_t chooseExponentSize(int fontHeight, std::int16_t requested, float factor) {
  if (requested >= fontHeight) return std::int16_t(fontHeight - 2);
  if (12.0f * factor > float(requested)) {
    if (factor == 1.0f) return 14;
    if (factor == 1.25f) return 15;
    if (factor == 1.05f) return 16;
    if (factor == 1.6f || factor == 1.28f) return 19;
    return 0;
  }
  return requested;
}

}  // namespace

bool ExprView::DisplayText(Device& dc, std::string_view strTextString, float sngXCord,
                           float sngYCord, std::int16_t lngExponentSize, float& sngTextWidth,
                           float& sngTextHeight, std::int16_t intTextAlign,
                           std::int16_t intMapModeVal, const DisplayOptions& options,
                           float* sngTopYvalue) {
  EntryState entry(dc);
  std::string failure;
  try {
    const TextMetrics metrics = dc.textMetrics();
    if (strTextString.empty()) throw DisplayError{std::string(messages::kNull)};
    if (strTextString.size() > kMaxMarkupBytes)
      throw DisplayError{std::string(messages::kTooComplex)};
    if (strTextString.substr(0, 2) != "^[") throw DisplayError{std::string(messages::kNotEnclosed)};
    Settings& shared = settings();
    const std::int16_t exponentSize =
        chooseExponentSize(metrics.height, lngExponentSize, shared.resolutionFactor);
    shared.fillPaletteDefaults();
    int count = int(strTextString.size());
    if (strTextString.back() == ';') --count;

    Layout layout(dc, shared, strTextString, count, exponentSize, options.isItalic != 0);
    layout.prepare();
    layout.classifyAndMeasure();
    layout.endChecks();
    layout.anchorAfterCodes();
    layout.sizeFractionBars();
    layout.resolveRaises();
    layout.place(sngXCord, sngYCord, intTextAlign, intMapModeVal);
    layout.checkRange();
    if (!options.avoidPrint && !layout.draw())
      throw DisplayError{std::string(messages::kRecurring)};

    float width = 0, height = 0, top = sngTopYvalue ? *sngTopYvalue : 0.0f;
    layout.results(width, height, top);
    sngTextWidth = width;
    sngTextHeight = height;
    if (sngTopYvalue) *sngTopYvalue = top;
    layout.restoreFonts();
    dc.invalidateWindow();
    entry.restore();
    return true;
  } catch (const DisplayError& error) {
    failure = error.message;
  }
  // The layout (and with it the fonts it created) is gone here: the entry
  // font is selected again before the message shows.
  entry.restore();
  reportMessage(failure);
  return false;
}

}  // namespace exprview
