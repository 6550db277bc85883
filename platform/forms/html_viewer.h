#pragma once
// HTML viewer: shows an HTML file (or HTML text) with its pictures and links.
// A link the user follows goes to onHotSpotClick first, which may take it
// (handled); otherwise the viewer follows a link to a file that exists (a
// relative one from the current document's folder) and leaves any other
// alone. A document that asks to be replaced later (a refresh <meta> tag)
// raises onMetaRefresh with its delay in seconds and its link. Paths are
// native, UTF-8.

#include <QString>
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class HtmlViewer : public Control {
 public:
  HtmlViewer(Form& form, std::string name, int index = -1);

  // Shows the file; false (and nothing changed) when it cannot be read.
  bool LoadFile(const QString& nativePath);
  // Shows HTML text with no file behind it.
  void LoadText(const QString& html);
  QString CurrentFile() const;  // "" for text
  QString DocumentTitle() const;
  QString PlainText() const;  // the document's text as shown
  // The file a link names, relative to the current document's folder.
  QString ExpandLink(const QString& link) const;
  // Follows a link as a click on it does.
  void ClickLink(const QString& link);

  std::function<void(const QString& link, bool& handled)> onHotSpotClick;
  std::function<void(int delay, const QString& link)> onMetaRefresh;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void show();
  QString file_;
  QString html_;
  QString title_;
};

}  // namespace forms
