// The layer's message queue: posted messages, WM_QUIT, WM_PAINT and WM_TIMER
// in the order the suite expects, message loops over Qt's event loop, and
// the dispatch of the queue when no message loop of the program is waiting.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <deque>

#include "platform/gui/box_wait.h"
#include "platform/win/src/foreign.h"
#include "platform/win/src/input.h"
#include "platform/win/src/state.h"

namespace win32::detail {

void collectGarbage();

namespace {

struct Frame {
  QEventLoop* loop = nullptr;
  int depth = 0;
  // A modal loop's end, looked at besides the queue (null for a message loop).
  const std::function<bool()>* done = nullptr;
};

struct TimerEntry {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  TIMERPROC proc = nullptr;
  QPointer<QTimer> timer;
  bool pending = false;
};

struct Queue {
  std::deque<MSG> posted;
  bool quit = false;
  int quitCode = 0;
  std::vector<Frame*> frames;
  std::vector<TimerEntry> timers;
  UINT_PTR nextTimerId = 0x7000;
  QPointer<QTimer> kick;
  DWORD lastTime = 0;
};

Queue& queue() {
  // Kept for the whole run. Its pending quit is what ends every box of the
  // program at once (box_wait.h).
  static auto* q = [] {
    platform::gui::setQuitPendingProbe([] { return queue().quit; });
    return new Queue;
  }();
  return *q;
}

DWORD now() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<DWORD>(clock.elapsed());
}

bool matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter != nullptr && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

bool inRange(UINT msg, UINT first, UINT last) {
  return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

HWND windowNeedingPaint(HWND filter) {
  for (HWND h : allWindows()) {
    Window* w = find(h);
    if (w == nullptr || w->destroying || !needsPaint(*w)) continue;
    if (filter != nullptr && h != filter && !IsChild(filter, h)) continue;
    if (!IsWindowVisible(h)) continue;
    return h;
  }
  return nullptr;
}

void onKick();

void scheduleKick() {
  Queue& q = queue();
  if (QCoreApplication::instance() == nullptr) return;
  if (!q.kick) {
    q.kick = new QTimer(QCoreApplication::instance());
    q.kick->setSingleShot(true);
    q.kick->setInterval(0);
    QObject::connect(q.kick, &QTimer::timeout, q.kick, [] { onKick(); });
  }
  if (!q.kick->isActive()) q.kick->start();
}

bool hasWork(HWND filter, UINT first, UINT last) {
  Queue& q = queue();
  for (const MSG& m : q.posted)
    if (matches(m, filter, first, last)) return true;
  if (q.quit) return true;
  if (inRange(WM_PAINT, first, last) && windowNeedingPaint(filter) != nullptr) return true;
  if (inRange(WM_TIMER, first, last))
    for (const TimerEntry& t : q.timers)
      if (t.pending && (filter == nullptr || t.hwnd == filter || IsChild(filter, t.hwnd)))
        return true;
  return false;
}

bool takeMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  Queue& q = queue();
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!matches(*it, filter, first, last)) continue;
    *out = *it;
    if (remove) q.posted.erase(it);
    q.lastTime = out->time;
    return true;
  }
  if (q.quit) {
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = static_cast<WPARAM>(q.quitCode);
    out->time = now();
    if (remove) q.quit = false;
    return true;
  }
  if (inRange(WM_PAINT, first, last)) {
    if (HWND h = windowNeedingPaint(filter); h != nullptr) {
      *out = MSG{};
      out->hwnd = h;
      out->message = WM_PAINT;
      out->time = now();
      return true;
    }
  }
  if (inRange(WM_TIMER, first, last)) {
    for (TimerEntry& t : q.timers) {
      if (!t.pending) continue;
      if (filter != nullptr && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
      *out = MSG{};
      out->hwnd = t.hwnd;
      out->message = WM_TIMER;
      out->wParam = t.id;
      out->lParam = reinterpret_cast<LPARAM>(t.proc);
      out->time = now();
      if (remove) t.pending = false;
      return true;
    }
  }
  return false;
}

// Waits in Qt's event loop until the queue has something for this loop, or
// until the modal loop that waits is `done`.
void waitForWork(HWND filter, UINT first, UINT last, const std::function<bool()>* done = nullptr) {
  const auto ready = [&] { return hasWork(filter, first, last) || (done != nullptr && (*done)()); };
  if (ready()) return;
  Queue& q = queue();
  QEventLoop loop;
  Frame frame;
  frame.loop = &loop;
  frame.depth = handlerDepth();
  frame.done = done;
  q.frames.push_back(&frame);
  while (!ready()) loop.exec();
  q.frames.pop_back();
}

// What the layer does with a message when no loop of the program takes it:
// dialog keys go through the dialog's keyboard handling.
void defaultDispatch(MSG& m) {
  if (isKeyMessage(m.message)) {
    if (HWND dlg = dialogOf(m.hwnd); dlg != nullptr && IsDialogMessage(dlg, &m)) return;
    TranslateMessage(&m);
  }
  DispatchMessage(&m);
}

void onKick() {
  Queue& q = queue();
  if (!q.frames.empty() && q.frames.back()->depth == handlerDepth()) {
    q.frames.back()->loop->quit();
    return;
  }
  dispatchPending();
}

}  // namespace

void wake() {
  Queue& q = queue();
  if (!q.frames.empty() && q.frames.back()->depth == handlerDepth()) {
    q.frames.back()->loop->quit();
    return;
  }
  scheduleKick();
}

void dispatchPending() {
  // A WM_QUIT waits for the program's own loop.
  for (int guard = 0; guard < 100000; ++guard) {
    MSG m;
    Queue& q = queue();
    const bool quit = q.quit;
    q.quit = false;
    const bool got = takeMessage(&m, nullptr, 0, 0, true);
    q.quit = quit || q.quit;
    if (!got) break;
    defaultDispatch(m);
  }
  if (handlerDepth() == 0) collectGarbage();
}

void postInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::uint64_t input) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = now();
  m.layerInput = input;
  queue().posted.push_back(m);
  wake();
}

void forgetWindowMessages(HWND) {}

void killWindowTimers(HWND hwnd) {
  Queue& q = queue();
  for (auto it = q.timers.begin(); it != q.timers.end();) {
    if (it->hwnd == hwnd) {
      if (it->timer) it->timer->deleteLater();
      it = q.timers.erase(it);
    } else {
      ++it;
    }
  }
}

void wakeEndedLoops() {
  // A dialog ended by a click runs its handler inside the wait of its own
  // modal loop; the message that would wake that loop may be taken by a loop
  // nested in the handler (a box shown after the dialog ended). The loop
  // leaves its wait as soon as the handler returns to it.
  for (Frame* f : queue().frames)
    if (f->done != nullptr && (*f->done)()) f->loop->quit();
}

bool runModalLoop(const std::function<bool()>& done, HWND dialog) {
  while (!done()) {
    waitForWork(nullptr, 0, 0, &done);
    MSG m;
    if (!takeMessage(&m, nullptr, 0, 0, true)) continue;
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));
      return false;
    }
    if (dialog != nullptr && IsWindow(dialog) && IsDialogMessage(dialog, &m)) continue;
    defaultDispatch(m);
  }
  return true;
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

namespace {

// What another process's window understands: a request to close.
bool toForeign(HWND hwnd, UINT msg, WPARAM wParam) {
  if (msg == WM_CLOSE || (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE))
    return foreignCommand(hwnd, ForeignAction::Close);
  if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE)
    return foreignCommand(hwnd, ForeignAction::Restore);
  if (msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE)
    return foreignCommand(hwnd, ForeignAction::Minimize);
  return false;
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (isForeign(hwnd)) {
    toForeign(hwnd, msg, wParam);
    return 0;
  }
  return send(hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (isForeign(hwnd)) return toForeign(hwnd, msg, wParam) ? TRUE : FALSE;
  if (hwnd != nullptr && find(hwnd) == nullptr) return FALSE;
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = now();
  queue().posted.push_back(m);
  wake();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Queue& q = queue();
  q.quit = true;
  q.quitCode = exitCode;
  platform::gui::quitPosted();
  wake();
}

BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last) {
  if (msg == nullptr) return -1;
  if (filter != nullptr && find(filter) == nullptr) return -1;
  collectGarbage();
  for (;;) {
    waitForWork(filter, first, last);
    if (takeMessage(msg, filter, first, last, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
  }
}

BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT removeFlags) {
  if (msg == nullptr) return FALSE;
  if (!hasWork(filter, first, last)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return takeMessage(msg, filter, first, last, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WaitMessage() {
  waitForWork(nullptr, 0, 0);
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  const std::string chars = charsOfInput(msg->layerInput);
  if (chars.empty()) return FALSE;
  // The characters come next, ahead of anything posted later.
  Queue& q = queue();
  auto at = q.posted.begin();
  for (unsigned char c : chars) {
    MSG m = *msg;
    m.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    m.wParam = c;
    at = q.posted.insert(at, m) + 1;
  }
  wake();
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr) return 0;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, now());
    return 0;
  }
  Window* w = find(msg->hwnd);
  if (w == nullptr) return 0;
  if (msg->message == WM_PAINT) {
    const QRegion before = w->invalid;
    const LRESULT r = callProc(*w, WM_PAINT, 0, 0);
    if (Window* after = find(msg->hwnd); after != nullptr && after->invalid == before)
      validate(*after, nullptr);
    return r;
  }
  setCurrentInput(msg->layerInput);
  const LRESULT r = callProc(*w, msg->message, msg->wParam, msg->lParam);
  setCurrentInput(0);
  return r;
}

DWORD GetMessageTime() { return queue().lastTime; }

BOOL InSendMessage() { return FALSE; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  if (hwnd != nullptr && find(hwnd) == nullptr) return 0;
  Queue& q = queue();
  if (hwnd == nullptr) id = q.nextTimerId++;
  for (TimerEntry& t : q.timers) {
    if (t.hwnd == hwnd && t.id == id) {
      t.proc = proc;
      if (t.timer) t.timer->start(static_cast<int>(std::max(1u, elapseMs)));
      return hwnd == nullptr ? id : (id == 0 ? 1 : id);
    }
  }
  TimerEntry entry;
  entry.hwnd = hwnd;
  entry.id = id;
  entry.proc = proc;
  entry.timer = new QTimer(QCoreApplication::instance());
  const UINT_PTR key = id;
  QObject::connect(entry.timer, &QTimer::timeout, entry.timer, [hwnd, key] {
    for (TimerEntry& t : queue().timers) {
      if (t.hwnd == hwnd && t.id == key) {
        t.pending = true;
        wake();
      }
    }
  });
  entry.timer->start(static_cast<int>(std::max(1u, elapseMs)));
  q.timers.push_back(entry);
  return hwnd == nullptr ? id : (id == 0 ? 1 : id);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  Queue& q = queue();
  for (auto it = q.timers.begin(); it != q.timers.end(); ++it) {
    if (it->hwnd == hwnd && it->id == id) {
      if (it->timer) it->timer->deleteLater();
      q.timers.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

void FlushShownWindows() {
  if (QCoreApplication::instance() == nullptr) return;
  // A frame of this depth makes the queue's kick end it rather than
  // dispatch: the program's messages stay queued for its own loop.
  Queue& q = queue();
  QEventLoop loop;
  Frame frame;
  frame.loop = &loop;
  frame.depth = handlerDepth();
  q.frames.push_back(&frame);
  // The exposes and the paints they bring, then what those paints asked for.
  for (int pass = 0; pass < 2; ++pass)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  q.frames.pop_back();
  if (hasWork(nullptr, 0, 0)) scheduleKick();
}

void ProcessPendingMessages() {
  for (int round = 0; round < 50; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    dispatchPending();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!hasWork(nullptr, 0, 0) || (queue().quit && queue().posted.empty())) {
      if (windowNeedingPaint(nullptr) == nullptr) break;
    }
  }
}

}  // namespace win32
