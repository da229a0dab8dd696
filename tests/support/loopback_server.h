// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A web server of the test's own on a loopback address: it serves the files of one folder
// and keeps the path of every request, so that a test sees what a page asked for and
// from whom.

#include "folder_test.h"

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace runivo::test {

class LoopbackServer {
  public:
    // Listens on `address` (such as "127.0.0.1"; any of 127/8 is this machine) at a port of
    // its own, serving `folder`; an empty folder answers every request with 404.
    LoopbackServer(const char* address, std::filesystem::path folder)
        : m_address(address), m_folder(std::move(folder)) {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &where.sin_addr);
        socklen_t size = sizeof where;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&where), size) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&where), &size) != 0)
            return;
        m_port = ntohs(where.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool listening() const { return m_port != 0; }
    // "http://127.0.0.1:PORT"
    std::string origin() const { return "http://" + m_address + ":" + std::to_string(m_port); }

    // The paths asked for since the last call, in their order.
    std::vector<std::string> takeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }

  private:
    void serve() {
        while (!m_stop) {
            pollfd ready{m_socket, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    // One request a connection: the browser opens another for the next.
    void answer(int client) {
        std::string request;
        char chunk[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 2000) <= 0)
                return;
            const ssize_t n = ::read(client, chunk, sizeof chunk);
            if (n <= 0)
                return;
            request.append(chunk, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(target);
        }
        const std::string path = target.substr(0, target.find('?'));
        const std::filesystem::path file = m_folder / path.substr(1);
        std::string head = "HTTP/1.1 404 Not Found\r\n";
        std::string body;
        if (!m_folder.empty() && path.find("..") == std::string::npos &&
            std::filesystem::is_regular_file(file)) {
            body = ReadBytes(file);
            const std::string type = file.extension() == ".gif" ? "image/gif" : "text/html";
            head = "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n";
        }
        const std::string response = head + "Content-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
        for (std::size_t sent = 0; sent < response.size();) {
            const ssize_t n =
                ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }

    std::string m_address;
    std::filesystem::path m_folder;
    int m_socket = -1;
    unsigned m_port = 0;
    std::atomic<bool> m_stop = false;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace runivo::test
