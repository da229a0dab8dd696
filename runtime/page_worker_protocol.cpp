// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_worker_protocol.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <QDataStream>
#include <QIODevice>
#include <sys/socket.h>
#include <unistd.h>

namespace runivo {

namespace {

// The stream carries no field names, only values in this order, so the reader below must take the
// same fields in the same order and widths; moving one here alone shifts everything after it.
QDataStream& operator<<(QDataStream& out, const FrameReport& r) {
    return out << r.fc << r.x << r.y << r.vx << r.vy << r.ax << r.ay << r.fl << r.picture << r.left
               << r.top << r.width << r.height << r.visible << r.time << r.frameTimerRunning;
}
QDataStream& operator>>(QDataStream& in, FrameReport& r) {
    return in >> r.fc >> r.x >> r.y >> r.vx >> r.vy >> r.ax >> r.ay >> r.fl >> r.picture >>
           r.left >> r.top >> r.width >> r.height >> r.visible >> r.time >> r.frameTimerRunning;
}

// A presence flag goes first: no error is that flag alone, and an error is the flag and its seven
// fields.
QDataStream& operator<<(QDataStream& out, const std::optional<ScriptError>& e) {
    out << e.has_value();
    if (e)
        out << static_cast<qint32>(e->kind) << e->message << e->line << e->where << e->frame
            << e->signal << e->reached;
    return out;
}
QDataStream& operator>>(QDataStream& in, std::optional<ScriptError>& e) {
    bool has = false;
    in >> has;
    // Cleared before the flag is looked at, so a target used before keeps no old error when none
    // was sent.
    e.reset();
    if (!has)
        return in;
    ScriptError error;
    qint32 kind = 0;
    in >> kind >> error.message >> error.line >> error.where >> error.frame >> error.signal >>
        error.reached;
    error.kind = static_cast<ScriptError::Kind>(kind);
    e = error;
    return in;
}

QDataStream& operator<<(QDataStream& out, const PlayedFrame& f) {
    // The count goes as a fixed 32 bits ahead of the values, since the reader needs it to size its
    // vector.
    out << f.report << f.fired << static_cast<quint32>(f.counters.size());
    for (const double c : f.counters)
        out << c;
    return out << f.error;
}
QDataStream& operator>>(QDataStream& in, PlayedFrame& f) {
    quint32 count = 0;
    in >> f.report >> f.fired >> count;
    // A counter takes eight bytes: a count the message cannot hold is a broken message.
    if (count > kLargestWorkerMessage / 8) {
        // The limit is 67,108,864 / 8 = 8,388,608 counters; one more is refused here, before the
        // resize allocates. The failed status makes DecodeAnswer() give nothing.
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    f.counters.resize(count);
    for (double& c : f.counters)
        in >> c;
    return in >> f.error;
}

QDataStream& operator<<(QDataStream& out, const PlayerState& s) {
    return out << s.report << s.hasTimers << s.error << s.pageWidth << s.pageHeight;
}
QDataStream& operator>>(QDataStream& in, PlayerState& s) {
    return in >> s.report >> s.hasTimers >> s.error >> s.pageWidth >> s.pageHeight;
}

// Flag and seed are both written even without a seed (then false and 0), so the layout stays the
// same either way.
QDataStream& operator<<(QDataStream& out, const PlayerSettings& s) {
    out << s.program << s.clientWidth << s.clientHeight << s.randomSeed.has_value()
        << s.randomSeed.value_or(0) << s.firedProbe << s.counterCount << s.goesOnAfterError;
    return out;
}
QDataStream& operator>>(QDataStream& in, PlayerSettings& s) {
    bool seeded = false;
    quint32 seed = 0;
    in >> s.program >> s.clientWidth >> s.clientHeight >> seeded >> seed >> s.firedProbe >>
        s.counterCount >> s.goesOnAfterError;
    // The flag, not the value, decides: true with 0 is a seed of 0, false with 0 is no seed.
    s.randomSeed = seeded ? std::optional<quint32>(seed) : std::nullopt;
    return in;
}

// Both ends are built together; the version only keeps the encoding from moving under them.
constexpr int kStreamVersion = QDataStream::Qt_6_4;

// Expects a blocking socket, as a full buffer on a non-blocking one ends it with false. send() may
// take only a part: of 10 bytes it takes 6, then the loop goes on with the last 4.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A socket, so that a worker gone away makes an error here, not a SIGPIPE.
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// How long a reader asks again before it sleeps: an answer or the next request usually
// comes within this, and waking a sleeping process costs more than a frame.
constexpr auto kSpinBeforeSleeping = std::chrono::microseconds(200);

// Reads exactly `size` bytes before `deadline` (none: no limit). What has arrived is taken
// at once; only a socket that stays empty is waited on.
bool ReadAll(int fd, char* data, std::size_t size,
             std::optional<std::chrono::steady_clock::time_point> deadline, bool* timedOut) {
    // Set once for the whole call, not anew for each piece that arrives.
    const auto spinUntil = std::chrono::steady_clock::now() + kSpinBeforeSleeping;
    while (size > 0) {
        // MSG_DONTWAIT returns at once whatever the descriptor's mode, which leaves the waiting to
        // the code below.
        const ssize_t n = recv(fd, data, size, MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0)
            return false; // the other end is gone
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // The deadline is not looked at while spinning, so even a timeout of 0 asks for up to 200
        // microseconds.
        if (std::chrono::steady_clock::now() < spinUntil)
            continue;
        int wait = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            // A deadline 3 ms past gives -3, which poll() would take as no limit; it becomes 0, an
            // immediate look. Less than a millisecond left is cut to 0 too.
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, wait);
        // An interrupted wait goes round again, and its length is worked out anew from the
        // deadline, so signals don't stretch it.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            if (timedOut)
                *timedOut = true;
            return false;
        }
        // A positive result may also mean a hang-up or a socket error; the next recv() tells
        // which.
        if (ready < 0)
            return false;
    }
    return true;
}

} // namespace

// The kind byte decides what follows, and DecodeRequest() must branch alike. A Quit is that one
// byte.
QByteArray EncodeRequest(const WorkerRequest& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << static_cast<quint8>(request.kind);
    if (request.kind == WorkerRequest::Boot)
        out << request.settings;
    else if (request.kind == WorkerRequest::Advance)
        out << request.time;
    else if (request.kind == WorkerRequest::Step)
        out << request.count;
    return bytes;
}

std::optional<WorkerRequest> DecodeRequest(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    WorkerRequest request;
    quint8 kind = 0;
    in >> kind;
    // Checked before the cast; this relies on Quit staying the last enumerator.
    if (kind > WorkerRequest::Quit)
        return std::nullopt;
    request.kind = static_cast<WorkerRequest::Kind>(kind);
    if (request.kind == WorkerRequest::Boot)
        in >> request.settings;
    else if (request.kind == WorkerRequest::Advance)
        in >> request.time;
    else if (request.kind == WorkerRequest::Step)
        in >> request.count;
    // The stream keeps its first failure, so one check covers every read above. An empty message
    // reads as kind 0, Boot, and is refused here.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return request;
}

QByteArray EncodeAnswer(const WorkerAnswer& answer) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << answer.booted << static_cast<quint32>(answer.frames.size());
    for (const PlayedFrame& frame : answer.frames)
        out << frame;
    out << answer.state;
    return bytes;
}

std::optional<WorkerAnswer> DecodeAnswer(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    WorkerAnswer answer;
    quint32 count = 0;
    in >> answer.booted >> count;
    // Nothing is reserved from the count: one larger than the frames sent ends the loop at the
    // first read past the end, and the status check then drops them all.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PlayedFrame frame;
        in >> frame;
        answer.frames.push_back(std::move(frame));
    }
    in >> answer.state;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return answer;
}

bool WriteMessage(int fd, const QByteArray& bytes) {
    // One buffer, one send: the other end wakes once for the whole message.
    const auto size = static_cast<quint32>(bytes.size());
    QByteArray message(reinterpret_cast<const char*>(&size), sizeof size);
    message += bytes;
    return WriteAll(fd, message.constData(), static_cast<std::size_t>(message.size()));
}

// One deadline covers length and body: with 100 ms, a length that takes 30 leaves 70. After a
// timeout the connection may stand inside a message, so a further read could take body bytes for a
// length.
std::optional<QByteArray> ReadMessage(int fd, int timeoutMs, bool* timedOut) {
    if (timedOut)
        *timedOut = false;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (timeoutMs >= 0)
        deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    quint32 size = 0;
    if (!ReadAll(fd, reinterpret_cast<char*>(&size), sizeof size, deadline, timedOut) ||
        size > kLargestWorkerMessage)
        return std::nullopt;
    // Left unfilled because ReadAll() either fills every byte or fails, and then the array is
    // dropped. A length of 0 gives an empty array, not nothing.
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (!ReadAll(fd, bytes.data(), size, deadline, timedOut))
        return std::nullopt;
    return bytes;
}

} // namespace runivo
