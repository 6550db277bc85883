#include "setup/script/xml_settings.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace setup::script {
namespace {

// The XML library's complaints are the script's business, not the console's.
void quiet(void*, const char*, ...) {}
void quietStructured(void*, xmlError*) {}

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

const xmlChar* x(const QByteArray& utf8) {
  return reinterpret_cast<const xmlChar*>(utf8.constData());
}

QString text(const xmlChar* s) {
  return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}

QString takeText(xmlChar* s) {
  const QString out = text(s);
  xmlFree(s);
  return out;
}

// Reads a file without network access, entity substitution or DTD loading.
Doc load(const QString& nativeFile, bool preserveWhitespace) {
  xmlSetGenericErrorFunc(nullptr, quiet);
  xmlSetStructuredErrorFunc(nullptr, quietStructured);
  QFile file(nativeFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (!preserveWhitespace) options |= XML_PARSE_NOBLANKS;
  return Doc(
      xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, options));
}

// "prefix:name" or "name".
QString qualifiedName(const xmlNode* node) {
  QString name = text(node->name);
  if (node->ns && node->ns->prefix) name = text(node->ns->prefix) + u':' + name;
  return name;
}

std::vector<xmlNode*> elementChildren(xmlNode* parent, const QString& name) {
  std::vector<xmlNode*> out;
  for (xmlNode* c = parent->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && qualifiedName(c) == name) out.push_back(c);
  return out;
}

QString contentOf(const xmlNode* node) { return takeText(xmlNodeGetContent(node)); }

QString newlineReferences(QString s) {
  s.replace(u'\n', QLatin1String("$NEWLINE$"));
  return s.replace(QLatin1String("\r\n"), QLatin1String("$NEWLINE$"));
}

int attributeCount(const xmlNode* node) {
  int n = 0;
  for (const xmlAttr* a = node->properties; a; a = a->next) ++n;
  return n;
}

std::optional<QString> attributeValue(xmlNode* node, const QString& name) {
  const QByteArray n = name.toUtf8();
  if (!xmlHasProp(node, x(n))) return std::nullopt;
  return takeText(xmlGetProp(node, x(n)));
}

bool nodeMatches(xmlNode* node, const QString& wanted, const XmlAttributes& attributes) {
  QString own = contentOf(node);
  own.replace(u'\n', QLatin1String("\r\n"));
  if (own != wanted) return false;
  if (attributeCount(node) != static_cast<int>(attributes.size())) return false;
  for (const auto& [name, value] : attributes)
    if (attributeValue(node, name) != value) return false;
  return true;
}

QString nodeXml(xmlDoc* doc, xmlNode* node) {
  xmlBuffer* buffer = xmlBufferCreate();
  xmlNodeDump(buffer, doc, node, 0, 0);
  const QString out = text(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  return out;
}

QString nodeValue(const xmlNode* node) {
  switch (node->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      return contentOf(node);
    default:
      return {};
  }
}

struct XPathResult {
  xmlXPathContext* context = nullptr;
  xmlXPathObject* object = nullptr;
  ~XPathResult() {
    if (object) xmlXPathFreeObject(object);
    if (context) xmlXPathFreeContext(context);
  }
};

// The nodes the expression finds from the context node; none on an error.
bool evaluate(xmlDoc* doc, xmlNode* contextNode, const QString& expression, XPathResult& out) {
  if (!contextNode) return false;
  out.context = xmlXPathNewContext(doc);
  if (!out.context) return false;
  out.context->node = contextNode;
  const QByteArray e = expression.toUtf8();
  out.object = xmlXPathEvalExpression(x(e), out.context);
  return out.object && out.object->type == XPATH_NODESET;
}

bool save(xmlDoc* doc, const QString& nativeFile, int format) {
  xmlChar* bytes = nullptr;
  int size = 0;
  const char* encoding = doc->encoding ? reinterpret_cast<const char*>(doc->encoding) : "UTF-8";
  xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, encoding, format != 0 ? 1 : 0);
  if (!bytes) return false;
  QFile file(nativeFile);
  const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(reinterpret_cast<const char*>(bytes), size) == size;
  xmlFree(bytes);
  return ok;
}

void setText(xmlNode* node, const QString& value) {
  xmlNodeSetContent(node, nullptr);
  const QByteArray v = value.toUtf8();
  xmlNodeAddContent(node, x(v));
}

xmlNode* appendElement(xmlNode* parent, const QString& name) {
  const QByteArray n = name.toUtf8();
  return xmlNewChild(parent, nullptr, x(n), nullptr);
}

}  // namespace

QStringList SplitElementPath(const QString& path) { return path.split(u'\\', Qt::SkipEmptyParts); }

XmlOperation XmlOperationOf(int number) {
  return number >= 0 && number <= 4 ? static_cast<XmlOperation>(number) : XmlOperation::Set;
}

QString XmlFileSettings(const QString& nativeFile, const QString& elementPath,
                        const QString& attribute) {
  if (!QFileInfo(nativeFile).isFile()) return {};
  const Doc doc = load(nativeFile, false);
  xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!root) return {};
  const QStringList names = SplitElementPath(elementPath);
  if (names.isEmpty() || names[0] != qualifiedName(root)) return {};
  std::vector<xmlNode*> targets{root};
  xmlNode* current = root;
  for (qsizetype level = 1; level < names.size(); ++level) {
    std::vector<xmlNode*> found = elementChildren(current, names[level]);
    if (found.empty()) return {};
    if (level + 1 < names.size()) {
      current = found.front();
      continue;
    }
    targets.assign(found.rbegin(), found.rend());
  }
  QStringList values;
  for (xmlNode* target : targets) {
    if (!attribute.isEmpty()) {
      if (const auto v = attributeValue(target, attribute)) values << *v;
    } else {
      values << newlineReferences(contentOf(target));
    }
  }
  return values.join(QLatin1String("$NEWLINE$"));
}

std::optional<QString> XPathQuery(const QString& nativeFile, const QString& query, int kind) {
  if (!QFileInfo(nativeFile).isFile()) return QString();
  const Doc doc = load(nativeFile, false);
  if (!doc) return std::nullopt;
  xmlNode* context = xmlDocGetRootElement(doc.get());
  // "a + b": b from the first node that a found.
  QStringList parts = query.split(u'+');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i + 1 < parts.size()) {
      while (parts[i].endsWith(u' ')) parts[i].chop(1);
    }
    if (i > 0) {
      while (parts[i].startsWith(u' ')) parts[i].remove(0, 1);
    }
  }
  for (qsizetype i = 0; i < parts.size(); ++i) {
    XPathResult result;
    if (!evaluate(doc.get(), context, parts[i], result)) return std::nullopt;
    const xmlNodeSet* nodes = result.object->nodesetval;
    const int count = nodes ? nodes->nodeNr : 0;
    if (i + 1 < parts.size()) {
      context = count > 0 ? nodes->nodeTab[0] : nullptr;
      continue;
    }
    QStringList values;
    for (int n = 0; n < count; ++n) {
      xmlNode* node = nodes->nodeTab[n];
      switch (kind) {
        case 0:
          values << nodeXml(doc.get(), node);
          break;
        case 1:
          values << qualifiedName(node);
          break;
        case 2:
          values << nodeValue(node);
          break;
        case 3:
          values << contentOf(node);
          break;
        default:
          values << QString();
      }
    }
    return values.join(QLatin1String("$NEWLINE$"));
  }
  return QString();
}

QString XmlBackupName(const QString& nativeFile) {
  for (int n = 0;; ++n) {
    const QString name = nativeFile + QStringLiteral(".backup. ") + QString::number(n);
    if (!QFileInfo::exists(name)) return name;
  }
}

bool EditXmlFile(const XmlEdit& e) {
  using Op = XmlOperation;
  const Op op = e.operation;
  Doc doc;
  bool loaded = false;
  if (QFileInfo(e.nativeFile).isFile()) {
    if (e.backup && !QFile::copy(e.nativeFile, XmlBackupName(e.nativeFile))) return false;
    doc = load(e.nativeFile, e.preserveWhitespace);
    // A file that is there but is no XML the library can read stays as it
    // is: saving over it would lose what it holds.
    if (!doc) return false;
    loaded = true;
  }
  if (!loaded) {
    // A new document carries the declaration for the encoding asked for.
    doc.reset(xmlNewDoc(x("1.0")));
    if (!e.encoding.isEmpty()) doc->encoding = xmlStrdup(x(e.encoding.toUtf8()));
  }
  if (e.path.isEmpty()) return false;
  xmlNode* root = xmlDocGetRootElement(doc.get());
  if (!root || qualifiedName(root) != e.path[0]) {
    if (op != Op::Set && op != Op::Add) return false;
    const QByteArray name = e.path[0].toUtf8();
    xmlNode* fresh = xmlNewDocNode(doc.get(), nullptr, x(name), nullptr);
    if (xmlNode* old = xmlDocSetRootElement(doc.get(), fresh)) xmlFreeNode(old);
    root = fresh;
  }
  std::vector<xmlNode*> targets;
  if (e.path.size() == 1) {
    if (op == Op::DeleteElements) {
      xmlUnlinkNode(root);
      xmlFreeNode(root);
      return save(doc.get(), e.nativeFile, e.format);
    }
    targets.push_back(root);
  } else {
    xmlNode* current = root;
    for (qsizetype level = 1; level < e.path.size() && current; ++level) {
      const bool last = level + 1 == e.path.size();
      std::vector<xmlNode*> children = elementChildren(current, e.path[level]);
      xmlNode* candidate = nullptr;
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        xmlNode* child = *it;
        if (op == Op::DeleteElements && last) {
          if (nodeMatches(child, e.text, e.attributes)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            if (!e.allMatches) break;
          }
          continue;
        }
        candidate = child;
        if (last) {
          if (op == Op::Add && e.allMatches && nodeMatches(child, e.text, e.attributes))
            return false;  // already there
          if (op == Op::Add)
            candidate = nullptr;  // a new element is made below
          else
            targets.push_back(child);
        }
        if (!e.allMatches) break;
      }
      if (!candidate) {
        if (op != Op::Set && op != Op::Add) break;
        candidate = appendElement(current, e.path[level]);
        if (!candidate) return false;
        if (last) targets.push_back(candidate);
      }
      current = candidate;
    }
  }
  for (xmlNode* target : targets) {
    if (!e.text.isEmpty() && op != Op::DeleteElements && op != Op::RemoveAttributes)
      setText(target, e.text);
    if (e.attributes.empty() && op == Op::RemoveAttributes) {
      while (target->properties) xmlRemoveProp(target->properties);
    }
    for (const auto& [name, value] : e.attributes) {
      const QByteArray n = name.toUtf8();
      const QByteArray v = value.toUtf8();
      if (xmlAttr* existing = xmlHasProp(target, x(n))) {
        if (op == Op::DeleteElements || op == Op::RemoveAttributes)
          xmlRemoveProp(existing);
        else if (op != Op::Add)
          xmlSetProp(target, x(n), x(v));
      } else if (op == Op::Set || op == Op::Add) {
        xmlSetProp(target, x(n), x(v));
      }
    }
  }
  if (!save(doc.get(), e.nativeFile, e.format)) return false;
  if (e.format != 0 && !e.preserveWhitespace) {
    // Loaded again without the blank text between elements, the file is
    // indented afresh.
    const Doc again = load(e.nativeFile, false);
    if (!again || !save(again.get(), e.nativeFile, e.format)) return false;
  }
  return true;
}

}  // namespace setup::script
