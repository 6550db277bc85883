#pragma once
// Software identification tags: the small XML file that asset-management
// tools read to learn which product of which maker is installed, written into
// the installation folder and into a folder of the maker's registration
// identifier among the machine's application data.

#include <QString>
#include <array>

namespace setup {

struct SwidProduct {
  QString title;
  QString version;
  QString company;
  QString regid;
  bool entitlementRequired = false;
};

// The four numbers of a version text: each dot-separated part's leading
// digits, 0 where a part is missing or starts with no digit.
std::array<quint32, 4> SwidVersionNumbers(const QString& version);

// The tag file's text, UTF-8 lines ended by CR LF.
QByteArray SwidTagText(const SwidProduct& product);

// The tag file's name: regid + "_" + title + ".swidtag"; empty when that is
// no plain file name (a separator or ".." in it).
QString SwidTagFileName(const SwidProduct& product);

}  // namespace setup
