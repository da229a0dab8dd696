// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_page_player.h"

#include "companion_path.h"
#include "frame_watchdog.h"
#include "page_worker_protocol.h"

#include <csignal>
#include <QFile>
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
    return true;
}

void WorkerPagePlayer::stopWorker() {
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

void WorkerPagePlayer::ended(ScriptError error) {
    error.frame = m_frames + 1;
    m_state.error = std::move(error);
    m_state.hasTimers = false;
}

bool WorkerPagePlayer::exchange(const QByteArray& request, int timeoutMs,
                                std::vector<PlayedFrame>* frames, bool* booted) {
    bool timedOut = false;
    std::optional<QByteArray> bytes;
    if (WriteMessage(m_socket, request))
        bytes = ReadMessage(m_socket, timeoutMs, &timedOut);
    std::optional<WorkerAnswer> answer;
    if (bytes)
        answer = DecodeAnswer(*bytes);
    if (answer) {
        m_frames += static_cast<int>(answer->frames.size());
        m_state = std::move(answer->state);
        if (frames)
            *frames = std::move(answer->frames);
        if (booted)
            *booted = answer->booted;
        return true;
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
    return false;
}

bool WorkerPagePlayer::boot(const PlayerSettings& settings) {
    m_frames = 0;
    m_state = PlayerState();
    if (m_socket < 0 && !startWorker()) {
        ScriptError error;
        error.kind = ScriptError::NotStarted;
        error.message = m_path;
        ended(std::move(error));
        return false;
    }
    WorkerRequest request;
    request.kind = WorkerRequest::Boot;
    request.settings = settings;
    bool booted = false;
    const int timeout = static_cast<int>(kFrameBudget.count()) + kStartGraceMs;
    return exchange(EncodeRequest(request), timeout, nullptr, &booted) && booted;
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

} // namespace runivo
