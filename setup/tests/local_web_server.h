/*
 * Each connection is handled as one request: read up to the blank line, looked up by path in a
 * table of bytes, answered and closed. The constructor returns once the server thread has stored
 * its port, so url() can be used from then on. Sockets stay in that thread. The test's thread
 * shares the table and the list of seen ranges with it under one mutex, and the flags, port and
 * counter as atomics.
 */
#pragma once
// A small HTTP server on the loopback address for the download tests: it
// serves files from memory to HEAD and GET (with "Range: bytes=N-"), on a
// thread of its own, and stops when the test ends it or after a minute.

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace setup::testkit {

class LocalWebServer {
 public:
  LocalWebServer() {
    std::promise<void> ready;
    std::future<void> listening = ready.get_future();
    // The thread starts in the body, when the members it uses are initialised, and makes the
    // server itself, since a Qt socket belongs to the thread that created it.
    thread_ = std::thread([this, &ready] {
      QTcpServer server;
      server.listen(QHostAddress::LocalHost, 0);
      port_ = server.serverPort();
      ready.set_value();
      // Just idle waits add up: 1200 of 50 ms make the 60000. The short wait also lets a set stop_
      // be seen soon.
      for (int waited = 0; !stop_ && waited < 60000;) {
        if (!server.waitForNewConnection(50)) {
          waited += 50;
          continue;
        }
        while (QTcpSocket* socket = server.nextPendingConnection()) {
          ++requests_;
          serve(socket);
          delete socket;
        }
      }
    });
    listening.wait();
  }
  ~LocalWebServer() {
    // The flag comes first, or the join would wait for the idle time to run out; destroying the
    // thread unjoined would call std::terminate.
    stop_ = true;
    thread_.join();
  }
  LocalWebServer(const LocalWebServer&) = delete;
  LocalWebServer& operator=(const LocalWebServer&) = delete;

  // The path is matched byte for byte with the second word of the request line, so it needs its
  // leading slash. A second put() replaces the body.
  void put(const QByteArray& path, const QByteArray& body) {
    const std::lock_guard<std::mutex> guard(lock_);
    files_[path] = body;
  }
  // Whether ranges are answered with 206 (else the whole file comes again).
  void honourRanges(bool honour) { ranges_ = honour; }
  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
  }
  int requests() const { return requests_; }
  // The Range headers of the GET requests so far.
  QList<QByteArray> ranges() {
    const std::lock_guard<std::mutex> guard(lock_);
    return rangesSeen_;
  }

 private:
  void serve(QTcpSocket* socket) {
    QByteArray request;
    for (int i = 0; i < 100 && !request.contains("\r\n\r\n"); ++i)
      if (socket->waitForReadyRead(50)) request += socket->readAll();
    const QList<QByteArray> lines = request.split('\n');
    if (lines.isEmpty()) return;
    const QList<QByteArray> first = lines[0].trimmed().split(' ');
    if (first.size() < 2) return;
    const bool head = first[0] == "HEAD";
    qint64 from = 0;
    QByteArray body;
    bool found = false;
    {
      const std::lock_guard<std::mutex> guard(lock_);
      found = files_.contains(first[1]);
      body = files_.value(first[1]);
      for (const QByteArray& line : lines)
        if (line.toLower().startsWith("range: bytes=")) {
          // "Range: bytes=4-" is noted as "bytes=4-" even when ranges_ is off; cutting the 13
          // characters up to "=" leaves "4-", read as 4.
          if (!head) rangesSeen_ << line.trimmed().mid(7);
          if (ranges_) from = line.trimmed().mid(13).split('-')[0].toLongLong();
        }
    }
    QByteArray reply;
    if (!found) {
      reply = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    } else {
      // For a body of 10 bytes and from = 4, six bytes go out with 206; HEAD gets the same length
      // without them.
      const QByteArray part = body.mid(from);
      reply = (from > 0 ? "HTTP/1.0 206 Partial Content\r\n" : "HTTP/1.0 200 OK\r\n") +
              QByteArray("Content-Length: ") + QByteArray::number(part.size()) + "\r\n\r\n";
      if (!head) reply += part;
    }
    socket->write(reply);
    socket->waitForBytesWritten(2000);
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ranges_{true};
  std::atomic<quint16> port_{0};
  std::atomic<int> requests_{0};
  std::mutex lock_;
  QHash<QByteArray, QByteArray> files_;
  QList<QByteArray> rangesSeen_;
};

}  // namespace setup::testkit
