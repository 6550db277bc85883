#include "setup/actions/web_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>

namespace setup {
namespace {

constexpr qint64 kResumeOverlap = 2048;
constexpr int kMaxRedirects = 5;

QNetworkRequest requestFor(const QString& url, int timeoutSeconds) {
  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible)"));
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setTransferTimeout(std::max(1, timeoutSeconds) * 1000);
  return request;
}

int statusOf(QNetworkReply* reply) {
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Waits for the reply to finish.
void wait(QNetworkReply* reply) {
  if (reply->isFinished()) return;
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
}

bool fetch(const DownloadRequest& r, const QString& target) {
  QString url = r.url;
  QString user, password;
  ExtractUrlCredentials(url, user, password);
  QUrl address(url);
  if (!user.isEmpty()) {
    address.setUserName(user);
    address.setPassword(password);
  }
  QNetworkAccessManager manager;
  if (!r.proxy.server.isEmpty()) {
    bool ok = false;
    const int port = r.proxy.port.toInt(&ok);
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, r.proxy.server,
                                   static_cast<quint16>(ok ? port : 80), r.proxy.user,
                                   r.proxy.password));
  } else {
    manager.setProxy(QNetworkProxy::NoProxy);
  }
  qint64 received = QFileInfo(target).isFile() ? QFileInfo(target).size() : 0;
  qint64 expected = 0;
  {
    QNetworkRequest head = requestFor(address.toString(), r.timeoutSeconds);
    head.setUrl(address);
    QNetworkReply* reply = manager.head(head);
    wait(reply);
    const int status = statusOf(reply);
    const bool http = address.scheme().startsWith(QLatin1String("http"));
    if (http && status >= 400) {
      reply->deleteLater();
      return false;
    }
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // The total is the whole file, however much of it is here already.
    if (known) expected = length;
    reply->deleteLater();
  }
  qint64 offset = 0;
  if (received > kResumeOverlap && r.resume) offset = received - kResumeOverlap;
  QNetworkRequest get = requestFor(address.toString(), r.timeoutSeconds);
  get.setUrl(address);
  if (offset > 0) get.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + "-");
  QFile file(target);
  if (!file.open(QIODevice::ReadWrite)) return false;
  if (!file.resize(offset) || !file.seek(offset)) return false;
  received = offset;
  QNetworkReply* reply = manager.get(get);
  bool stopped = false;
  bool writeFailed = false;
  bool started = false;
  // Each block of the body as it comes, and what is left at the end.
  auto take = [&] {
    if (stopped || writeFailed) return;
    if (!started) {
      started = true;
      // A server that ignores the range sends the whole file: write it from the start.
      if (offset > 0 && statusOf(reply) != 206) {
        file.resize(0);
        file.seek(0);
        received = 0;
      }
    }
    const QByteArray block = reply->readAll();
    if (block.isEmpty()) return;
    if (file.write(block) != block.size()) {
      writeFailed = true;
      reply->abort();
      return;
    }
    received += block.size();
    if (r.progress &&
        !r.progress(TransferPercent(received, expected),
                    TransferText(received, expected, r.bytesReceived, r.percentComplete))) {
      stopped = true;
      reply->abort();
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
  wait(reply);
  if (reply->error() == QNetworkReply::NoError) take();
  file.close();
  const int status = statusOf(reply);
  const bool http = address.scheme().startsWith(QLatin1String("http"));
  const bool ok = !stopped && !writeFailed && reply->error() == QNetworkReply::NoError &&
                  (!http || (status > 0 && status < 400));
  reply->deleteLater();
  return ok;
}

}  // namespace

bool TransferUrl(const DownloadRequest& request) {
  // The network classes run only inside the program's application object.
  if (!QCoreApplication::instance()) return false;
  if (request.target.isEmpty()) {
    const QString temporary =
        QDir::tempPath() + u'/' + QUuid::createUuid().toString(QUuid::WithBraces);
    const bool ok = fetch(request, temporary);
    QFile::remove(temporary);
    return ok;
  }
  return fetch(request, request.target);
}

}  // namespace setup

extern "C" __attribute__((visibility("default"))) bool MarlowickSetupTransferUrl(
    const setup::DownloadRequest& request) {
  return setup::TransferUrl(request);
}
