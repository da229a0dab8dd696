// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_player.h"

#include <memory>
#include <QByteArray>
#include <QString>
#include <sys/types.h>

class QObject;
class QSocketNotifier;
class QTimer;

namespace runivo {

struct WorkerAnswer;
struct WorkerRequest;

// The helper program that plays programs for the editor and runivo-tool.
inline constexpr char kPageWorkerName[] = "runivo-page-worker";

// Where the helper is, as CompanionPath finds it.
QString PageWorkerPath();

// Plays the program in a worker process of its own (kPageWorkerName), started at the first
// boot and again after it ended, driven frame by frame over a socket pair. A worker that
// crashes or is killed ends the run with a Crashed error naming its signal; one that does
// not answer well after the time budget is killed and the run ends as TimedOut. Whatever the
// program does, this process only waits for answers; with the Async requests it does not
// even wait: the worker's socket is watched from the event loop, and stop() ends the worker
// at any moment.
class WorkerPagePlayer : public PagePlayer {
  public:
    explicit WorkerPagePlayer(QString workerPath = PageWorkerPath());
    ~WorkerPagePlayer() override;
    WorkerPagePlayer(const WorkerPagePlayer&) = delete;
    WorkerPagePlayer& operator=(const WorkerPagePlayer&) = delete;

    bool boot(const PlayerSettings& settings) override;
    std::vector<PlayedFrame> stepFrames(int count) override;
    std::vector<PlayedFrame> advanceTo(qint64 time) override;
    const PlayerState& state() const override { return m_state; }

    void bootAsync(const PlayerSettings& settings, std::function<void(bool)> done) override;
    void stepFramesAsync(int count, FramesDone done) override;
    void advanceToAsync(qint64 time, FramesDone done) override;
    void stop() override;

    // The worker's process id, 0 while none runs.
    pid_t workerProcess() const { return m_pid; }

  private:
    // What a request brought back: nothing once the worker is gone.
    struct Answered {
        bool answered = false;
        bool booted = false;
        std::vector<PlayedFrame> frames;
    };

    bool startWorker();
    void stopWorker();
    // Starts a worker for a boot when none runs; false (the run ended) when it cannot.
    bool ensureWorker();
    WorkerRequest bootRequest(const PlayerSettings& settings);
    // The frames one step or advance request brings back; none once the worker is gone.
    std::vector<PlayedFrame> framesOf(const WorkerRequest& request);
    // Sends the request and waits for its answer; on a failure the run ends with the
    // error that says why (the state's error) and false is returned.
    bool exchange(const QByteArray& request, int timeoutMs, std::vector<PlayedFrame>* frames,
                  bool* booted = nullptr);
    // Takes the answer's message (none: the worker ended or did not answer in time) into
    // the state.
    Answered take(const std::optional<QByteArray>& bytes, bool timedOut);
    // Sends the request and returns; `done` runs from the event loop with what came back.
    void post(const QByteArray& request, int timeoutMs, std::function<void(Answered)> done);
    void postFrames(const WorkerRequest& request, FramesDone done);
    void readAvailable();
    void finishPosted(const std::optional<QByteArray>& bytes, bool timedOut);
    void ended(ScriptError error);

    QString m_path;
    pid_t m_pid = 0;
    int m_socket = -1;
    PlayerState m_state;
    int m_frames = 0; // frames since boot, to name the one that was running
    // The request out, its answer as far as it has come, and what watches for the rest.
    std::function<void(Answered)> m_posted;
    int m_generation = 0; // moves on with stop(): answers of earlier requests are dropped
    QByteArray m_inbox;
    std::unique_ptr<QObject> m_context; // the event loop's calls end with it
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_deadline;
};

} // namespace runivo
