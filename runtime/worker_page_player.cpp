// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_page_player.h"

#include "companion_path.h"
#include "frame_watchdog.h"
#include "page_worker_protocol.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace runivo {

namespace {

// How much longer than the budget a worker may take to answer before it counts as hung:
// the worker stops a frame itself at the budget, so only a program stuck where the engine
// cannot interrupt it (inside one native call) gets here.
constexpr int kAnswerGraceMs = 3000;
// Starting the worker loads the engine; a loaded machine or a sanitizer build takes a while.
constexpr int kStartGraceMs = 20000;

int BootTimeoutMs() {
    return static_cast<int>(kFrameBudget.count()) + kStartGraceMs;
}

int StepTimeoutMs() {
    // An advance or a run of frames may take up to a budget and then one more frame.
    return 2 * static_cast<int>(kFrameBudget.count()) + kAnswerGraceMs;
}

} // namespace

QString PageWorkerPath() {
    return CompanionPath(QString::fromLatin1(kPageWorkerName));
}

WorkerPagePlayer::WorkerPagePlayer(QString workerPath) : m_path(std::move(workerPath)) {}

WorkerPagePlayer::~WorkerPagePlayer() {
    stopWorker();
}

bool WorkerPagePlayer::startWorker() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // The worker reads its requests from standard input and answers on standard output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    const QByteArray path = QFile::encodeName(m_path);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        return false;
    }
    m_pid = pid;
    m_socket = ends[0];
    // The watch on the old socket, if any, goes with it (never from its own signal: a
    // boot comes from the caller, not from an answer).
    m_notifier.reset();
    return true;
}

void WorkerPagePlayer::stopWorker() {
    // Whatever answer is out or on its way to its caller is dropped.
    m_posted = nullptr;
    ++m_generation;
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_deadline)
        m_deadline->stop();
    if (m_socket >= 0) {
        close(m_socket);
        m_socket = -1;
    }
    if (m_pid > 0) {
        // The worker holds nothing worth keeping: end it at once rather than wait for it.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
}

void WorkerPagePlayer::stop() {
    stopWorker();
    m_state = PlayerState();
}

void WorkerPagePlayer::ended(ScriptError error) {
    error.frame = m_frames + 1;
    m_state.error = std::move(error);
    m_state.hasTimers = false;
}

WorkerPagePlayer::Answered WorkerPagePlayer::take(const std::optional<QByteArray>& bytes,
                                                  bool timedOut) {
    std::optional<WorkerAnswer> answer;
    if (bytes)
        answer = DecodeAnswer(*bytes);
    if (answer) {
        m_frames += static_cast<int>(answer->frames.size());
        m_state = std::move(answer->state);
        return {true, answer->booted, std::move(answer->frames)};
    }
    ScriptError error;
    if (timedOut) {
        error.kind = ScriptError::TimedOut;
        error.message = QStringLiteral("the worker did not answer");
        kill(m_pid, SIGKILL);
    } else {
        error.kind = ScriptError::Crashed;
    }
    int status = 0;
    const pid_t pid = m_pid;
    if (m_notifier)
        m_notifier->setEnabled(false);
    close(m_socket);
    m_socket = -1;
    m_pid = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && !timedOut) {
        if (WIFSIGNALED(status)) {
            error.signal = WTERMSIG(status);
            error.message = QStringLiteral("the worker ended by signal %1").arg(error.signal);
        } else {
            error.message =
                QStringLiteral("the worker exited with code %1").arg(WEXITSTATUS(status));
        }
    }
    ended(std::move(error));
    return {};
}

bool WorkerPagePlayer::exchange(const QByteArray& request, int timeoutMs,
                                std::vector<PlayedFrame>* frames, bool* booted) {
    bool timedOut = false;
    std::optional<QByteArray> bytes;
    if (WriteMessage(m_socket, request))
        bytes = ReadMessage(m_socket, timeoutMs, &timedOut);
    Answered answered = take(bytes, timedOut);
    if (frames)
        *frames = std::move(answered.frames);
    if (booted)
        *booted = answered.booted;
    return answered.answered;
}

bool WorkerPagePlayer::ensureWorker() {
    m_frames = 0;
    m_state = PlayerState();
    if (m_socket >= 0 || startWorker())
        return true;
    ScriptError error;
    error.kind = ScriptError::NotStarted;
    error.message = m_path;
    ended(std::move(error));
    return false;
}

WorkerRequest WorkerPagePlayer::bootRequest(const PlayerSettings& settings) {
    WorkerRequest request;
    request.kind = WorkerRequest::Boot;
    request.settings = settings;
    return request;
}

bool WorkerPagePlayer::boot(const PlayerSettings& settings) {
    if (!ensureWorker())
        return false;
    bool booted = false;
    return exchange(EncodeRequest(bootRequest(settings)), BootTimeoutMs(), nullptr, &booted) &&
           booted;
}

std::vector<PlayedFrame> WorkerPagePlayer::stepFrames(int count) {
    WorkerRequest request;
    request.kind = WorkerRequest::Step;
    request.count = count;
    return framesOf(request);
}

std::vector<PlayedFrame> WorkerPagePlayer::advanceTo(qint64 time) {
    WorkerRequest request;
    request.kind = WorkerRequest::Advance;
    request.time = time;
    return framesOf(request);
}

std::vector<PlayedFrame> WorkerPagePlayer::framesOf(const WorkerRequest& request) {
    std::vector<PlayedFrame> frames;
    if (m_socket < 0)
        return frames;
    exchange(EncodeRequest(request), StepTimeoutMs(), &frames);
    return frames;
}

void WorkerPagePlayer::post(const QByteArray& request, int timeoutMs,
                            std::function<void(Answered)> done) {
    if (!m_context)
        m_context = std::make_unique<QObject>();
    m_inbox.clear();
    // Without a worker (the run has ended) nothing comes back; told from the event loop, as
    // every answer is.
    if (m_socket < 0) {
        QTimer::singleShot(0, m_context.get(),
                           [this, generation = m_generation, done = std::move(done)] {
                               if (generation == m_generation)
                                   done({});
                           });
        return;
    }
    m_posted = std::move(done);
    // The request is small and the worker reads it whole before it works: sending it does
    // not wait on the program.
    if (!WriteMessage(m_socket, request)) {
        QTimer::singleShot(0, m_context.get(), [this] { finishPosted(std::nullopt, false); });
        return;
    }
    if (!m_notifier) {
        m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_context.get(),
                         [this] { readAvailable(); });
    }
    m_notifier->setEnabled(true);
    if (!m_deadline) {
        m_deadline = std::make_unique<QTimer>();
        m_deadline->setSingleShot(true);
        QObject::connect(m_deadline.get(), &QTimer::timeout, m_context.get(),
                         [this] { finishPosted(std::nullopt, true); });
    }
    m_deadline->start(timeoutMs);
}

void WorkerPagePlayer::readAvailable() {
    bool gone = false;
    char chunk[65536];
    for (;;) {
        const ssize_t n = recv(m_socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            m_inbox.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        gone = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    quint32 size = 0;
    if (m_inbox.size() >= static_cast<qsizetype>(sizeof size)) {
        std::memcpy(&size, m_inbox.constData(), sizeof size);
        const qsizetype whole = static_cast<qsizetype>(sizeof size) + size;
        if (size > kLargestMessage) {
            finishPosted(std::nullopt, false);
            return;
        }
        if (m_inbox.size() >= whole) {
            finishPosted(m_inbox.mid(sizeof size, size), false);
            return;
        }
    }
    if (gone)
        finishPosted(std::nullopt, false);
}

void WorkerPagePlayer::finishPosted(const std::optional<QByteArray>& bytes, bool timedOut) {
    if (!m_posted)
        return;
    if (m_deadline)
        m_deadline->stop();
    if (m_notifier)
        m_notifier->setEnabled(false);
    m_inbox.clear();
    Answered answered = take(bytes, timedOut);
    // Called from the event loop, never from the notifier's own signal: `done` may boot
    // again, which replaces the notifier.
    QTimer::singleShot(0, m_context.get(),
                       [this, generation = m_generation, done = std::move(m_posted),
                        answered = std::move(answered)]() mutable {
                           if (generation == m_generation)
                               done(std::move(answered));
                       });
    m_posted = nullptr;
}

void WorkerPagePlayer::bootAsync(const PlayerSettings& settings, std::function<void(bool)> done) {
    if (!ensureWorker()) {
        done(false);
        return;
    }
    post(EncodeRequest(bootRequest(settings)), BootTimeoutMs(),
         [done = std::move(done)](Answered answered) {
             done(answered.answered && answered.booted);
         });
}

void WorkerPagePlayer::stepFramesAsync(int count, FramesDone done) {
    WorkerRequest request;
    request.kind = WorkerRequest::Step;
    request.count = count;
    postFrames(request, std::move(done));
}

void WorkerPagePlayer::advanceToAsync(qint64 time, FramesDone done) {
    WorkerRequest request;
    request.kind = WorkerRequest::Advance;
    request.time = time;
    postFrames(request, std::move(done));
}

void WorkerPagePlayer::postFrames(const WorkerRequest& request, FramesDone done) {
    post(EncodeRequest(request), StepTimeoutMs(),
         [done = std::move(done)](Answered answered) { done(std::move(answered.frames)); });
}

} // namespace runivo
