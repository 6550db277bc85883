#pragma once
// Settings held in XML files: the element texts or attribute values along an
// element path, XPath queries, and edits of elements and attributes that are
// saved back. Element paths are element names separated by backslashes, the
// first naming the document element; names compare with case and may carry
// a namespace prefix ("ns:name"). Files are named natively and are read
// without fetching anything from outside (no external entities or DTDs).

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace setup::script {

// The names of an element path (empty names skipped).
QStringList SplitElementPath(const QString& path);

// The texts (attribute empty) or attribute values of the elements that the
// path names, "$NEWLINE$" between them: the last element of the path may be
// several siblings, taken last first. Empty when the file is missing or
// unreadable, the root differs or nothing matches.
QString XmlFileSettings(const QString& nativeFile, const QString& elementPath,
                        const QString& attribute);

// Parts of the query separated by "+" are evaluated in turn, each from the
// first node the one before found (the first from the document element);
// of the last part's nodes, kind 0 gives each one's XML, 1 its name, 2 its
// value, 3 its text, joined by "$NEWLINE$". Empty for a missing file; no
// value when a query is wrong or a part before the last finds nothing.
std::optional<QString> XPathQuery(const QString& nativeFile, const QString& query, int kind);

using XmlAttributes = std::vector<std::pair<QString, QString>>;

enum class XmlOperation { Set = 0, Change = 1, Add = 2, DeleteElements = 3, RemoveAttributes = 4 };

struct XmlEdit {
  QString nativeFile;
  QString encoding;  // of a new file's declaration
  int format = 0;    // 0 unformatted, else indented
  QStringList path;
  QString text;  // the element text; empty leaves it
  XmlAttributes attributes;
  XmlOperation operation = XmlOperation::Set;
  bool allMatches = false;
  bool preserveWhitespace = false;
  bool backup = false;
};

// The operation of a number; unknown numbers set.
XmlOperation XmlOperationOf(int number);

// Carries out the edit and saves the file; false when it ended without saving
// (the element already there, another root, a file that is not readable XML,
// or an error).
bool EditXmlFile(const XmlEdit& edit);

// The first free backup name of a file: file + ".backup. " + n.
QString XmlBackupName(const QString& nativeFile);

}  // namespace setup::script
