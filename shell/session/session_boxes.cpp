/*
 * Maps a message to modal box flags, question before exclamation, and the answer to a bool.
 */
#include "shell/session/session_boxes.h"

#include "platform/forms/dialogs.h"

namespace shell {

bool ShowSessionMessage(const SessionMessage& message, const std::string& title) {
  int flags = forms::vbOKOnly;
  if (message.question)
    flags = forms::vbYesNo | forms::vbQuestion;
  else if (message.exclamation)
    flags = forms::vbExclamation;
  const std::string& shownTitle = message.title.empty() ? title : message.title;
  // A box with only OK cannot answer Yes, so it gives false.
  return forms::MsgBox(message.text, flags, shownTitle) == forms::vbYes;
}

}  // namespace shell
