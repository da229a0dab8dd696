// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "page_player.h"

#include <QString>
#include <sys/types.h>

namespace runivo {

struct WorkerRequest;

// The helper program that plays programs for the editor and runivo-tool.
inline constexpr char kPageWorkerName[] = "runivo-page-worker";

// Where the helper is, as CompanionPath finds it.
QString PageWorkerPath();

// Plays the program in a worker process of its own (kPageWorkerName), started at the first
// boot and again after it ended, driven frame by frame over a socket pair. A worker that
// crashes or is killed ends the run with a Crashed error naming its signal; one that does
// not answer well after the time budget is killed and the run ends as TimedOut. Whatever the
// program does, this process only waits for answers.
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

    // The worker's process id, 0 while none runs.
    pid_t workerProcess() const { return m_pid; }

  private:
    bool startWorker();
    void stopWorker();
    // The frames one step or advance request brings back; none once the worker is gone.
    std::vector<PlayedFrame> framesOf(const WorkerRequest& request);
    // Sends the request and waits for its answer; on a failure the run ends with the
    // error that says why (the state's error) and false is returned.
    bool exchange(const QByteArray& request, int timeoutMs, std::vector<PlayedFrame>* frames,
                  bool* booted = nullptr);
    void ended(ScriptError error);

    QString m_path;
    pid_t m_pid = 0;
    int m_socket = -1;
    PlayerState m_state;
    int m_frames = 0; // frames since boot, to name the one that was running
};

} // namespace runivo
