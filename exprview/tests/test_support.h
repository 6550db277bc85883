#pragma once
// Helpers of the expression display tests: a call of DisplayText on a
// recording device that collects the messages shown, and a layout run
// through its passes for looking at tokens.

#include <memory>
#include <string>
#include <vector>

#include "exprview/expr_view.h"
#include "exprview/layout.h"
#include "exprview/tests/recording_device.h"

namespace exprview::testing {

struct Call {
  std::string markup;
  float x = 10, y = 50;
  std::int16_t exponentSize = 11;
  std::int16_t align = 3;
  std::int16_t mapMode = 3;
  DisplayOptions options;
};

struct Outcome {
  bool result = false;
  std::vector<std::string> messages;
  float width = -1, height = -1, top = 0;
};

inline Outcome display(RecordingDevice& dc, const Call& call) {
  Outcome out;
  setMessageSink([&](std::string_view text) { out.messages.emplace_back(text); });
  ExprView view;
  out.result = view.DisplayText(dc, call.markup, call.x, call.y, call.exponentSize, out.width,
                                out.height, call.align, call.mapMode, call.options, &out.top);
  setMessageSink({});
  return out;
}

// A layout of `markup` taken through classification, measuring, the
// post-passes and (when align is not negative) placement.
inline std::unique_ptr<Layout> layoutOf(RecordingDevice& dc, const std::string& markup,
                                        int align = 3, float x = 10, float y = 50,
                                        std::int16_t exponentSize = 11, int mapMode = 3) {
  settings().fillPaletteDefaults();
  int count = int(markup.size());
  if (!markup.empty() && markup.back() == ';') --count;
  auto layout = std::make_unique<Layout>(dc, settings(), markup, count, exponentSize, false);
  layout->prepare();
  layout->classifyAndMeasure();
  layout->endChecks();
  layout->anchorAfterCodes();
  layout->sizeFractionBars();
  layout->resolveRaises();
  if (align >= 0) layout->place(x, y, align, mapMode);
  return layout;
}

}  // namespace exprview::testing
