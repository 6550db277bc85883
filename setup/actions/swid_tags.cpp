#include "setup/actions/swid_tags.h"

#include <QStringList>

#include "setup/actions/identity_cache.h"

namespace setup {
namespace {

QString escaped(const QString& text) {
  QString out = text;
  out.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;"));
  return out.replace(u'>', QLatin1String("&gt;"));
}

QString element(int blanks, const char* name, const QString& value) {
  return QString(blanks, u' ') +
         QStringLiteral("<swid:%1>%2</swid:%1>").arg(QLatin1String(name), escaped(value));
}

}  // namespace

std::array<quint32, 4> SwidVersionNumbers(const QString& version) {
  std::array<quint32, 4> numbers{0, 0, 0, 0};
  const QStringList parts = version.split(u'.');
  for (qsizetype i = 0; i < parts.size() && i < 4; ++i) {
    const QString part = parts[i].trimmed();
    qsizetype n = 0;
    while (n < part.size() && n < 9 && part[n].isDigit() && part[n].unicode() < 0x80) ++n;
    numbers[static_cast<std::size_t>(i)] = n == 0 ? 0 : part.left(n).toUInt();
  }
  return numbers;
}

QByteArray SwidTagText(const SwidProduct& p) {
  QStringList lines;
  lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")
        << QStringLiteral(
               "<swid:software_identification_tag "
               "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
               "xmlns:swid=\"http://standards.iso.org/iso/19770/-2/2008/schema.xsd\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xsi:schemaLocation=\"http://standards.iso.org/iso/19770/-2/2008/schema.xsd "
               "software_identification_tag.xsd\">")
        << element(2, "entitlement_required_indicator",
                   p.entitlementRequired ? QStringLiteral("true") : QStringLiteral("false"))
        << element(2, "product_title", p.title) << QStringLiteral("  <swid:product_version>")
        << element(4, "name", p.version) << QStringLiteral("    <swid:numeric>");
  const auto numbers = SwidVersionNumbers(p.version);
  const char* const names[] = {"major", "minor", "build", "review"};
  for (std::size_t i = 0; i < 4; ++i) lines << element(6, names[i], QString::number(numbers[i]));
  lines << QStringLiteral("    </swid:numeric>") << QStringLiteral("  </swid:product_version>");
  auto party = [&](const char* role) {
    lines << QStringLiteral("  <swid:%1>").arg(QLatin1String(role)) << element(4, "name", p.company)
          << element(4, "regid", p.regid)
          << QStringLiteral("  </swid:%1>").arg(QLatin1String(role));
  };
  party("software_creator");
  party("software_licensor");
  lines << QStringLiteral("  <swid:software_id>") << element(4, "unique_id", p.title)
        << element(4, "tag_creator_regid", p.regid) << QStringLiteral("  </swid:software_id>");
  party("tag_creator");
  lines << QStringLiteral("</swid:software_identification_tag>");
  return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

QString SwidTagFileName(const SwidProduct& product) {
  const QString name = product.regid + u'_' + product.title + QStringLiteral(".swidtag");
  return IsSafeName(product.regid) && IsSafeName(name) ? name : QString();
}

}  // namespace setup
