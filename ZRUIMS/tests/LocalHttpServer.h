// Test helper: a small HTTP/1.1 server on 127.0.0.1 (ephemeral port) on a thread of its own.
// It reads each request whole (Content-Length or chunked bodies), hands it to the test's
// handler and answers with the handler's body; it also serves as an HTTP proxy, since a
// proxied request is an ordinary request with an absolute target.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <strings.h>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr::test
{
struct HttpRequest
{
    std::string method;
    std::string target;
    std::string headers; // the header lines as received
    std::string body;    // decoded when it came chunked

    // The value of a header (name without regard to case), empty when absent.
    std::string Header(const std::string& name) const
    {
        std::size_t pos = 0;
        while (pos < headers.size())
        {
            std::size_t end = headers.find("\r\n", pos);
            if (end == std::string::npos)
                end = headers.size();
            const std::string line = headers.substr(pos, end - pos);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos && colon == name.size() &&
                strncasecmp(line.c_str(), name.c_str(), colon) == 0)
            {
                std::size_t start = colon + 1;
                while (start < line.size() && line[start] == ' ')
                    ++start;
                return line.substr(start);
            }
            pos = end + 2;
        }
        return {};
    }
    // Whether the header is there at all (an empty value counts).
    bool HasHeader(const std::string& name) const
    {
        auto lower = [](std::string text)
        {
            for (char& c : text)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        return lower("\r\n" + headers).find(lower("\r\n" + name + ":")) != std::string::npos;
    }
};

class LocalHttpServer
{
public:
    // The handler returns the reply body; it runs on the server's thread.
    using Handler = std::function<std::string(const HttpRequest&)>;

    explicit LocalHttpServer(Handler handler) : m_handler(std::move(handler))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::vector<HttpRequest> Requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // Whether the server is stopping (a handler that waits should give up then).
    bool Stopping() const { return m_stop; }

private:
    void Serve()
    {
        while (!m_stop)
        {
            pollfd fd{m_listen, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            Handle(client);
            ::close(client);
        }
    }

    // Reads until the buffer holds at least `size` bytes; false when the client went away.
    bool Fill(int client, std::string& buffer, std::size_t size)
    {
        char chunk[4096];
        while (buffer.size() < size)
        {
            pollfd fd{client, POLLIN, 0};
            if (m_stop || ::poll(&fd, 1, 5000) <= 0)
                return false;
            const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, std::size_t(n));
        }
        return true;
    }

    bool FillUntil(int client, std::string& buffer, const std::string& marker, std::size_t from,
                   std::size_t& at)
    {
        while ((at = buffer.find(marker, from)) == std::string::npos)
        {
            if (!Fill(client, buffer, buffer.size() + 1))
                return false;
        }
        return true;
    }

    void Handle(int client)
    {
        std::string buffer;
        std::size_t end = 0;
        if (!FillUntil(client, buffer, "\r\n\r\n", 0, end))
            return;
        HttpRequest request;
        const std::size_t lineEnd = buffer.find("\r\n");
        const std::string line = buffer.substr(0, lineEnd);
        const std::size_t space = line.find(' ');
        request.method = line.substr(0, space);
        request.target = line.substr(space + 1, line.rfind(' ') - space - 1);
        request.headers = buffer.substr(lineEnd + 2, end - lineEnd - 2);
        std::size_t pos = end + 4;
        if (request.Header("Transfer-Encoding") == "chunked")
        {
            for (;;)
            {
                std::size_t sizeEnd = 0;
                if (!FillUntil(client, buffer, "\r\n", pos, sizeEnd))
                    return;
                const std::size_t size =
                    std::strtoul(buffer.substr(pos, sizeEnd - pos).c_str(), nullptr, 16);
                pos = sizeEnd + 2;
                if (!Fill(client, buffer, pos + size + 2))
                    return;
                request.body += buffer.substr(pos, size);
                pos += size + 2;
                if (size == 0)
                    break;
            }
        }
        else if (!request.Header("Content-Length").empty())
        {
            const std::size_t size =
                std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
            if (!Fill(client, buffer, pos + size))
                return;
            request.body = buffer.substr(pos, size);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        const std::string body = m_handler(request);
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < reply.size())
        {
            const ssize_t n =
                ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += std::size_t(n);
        }
    }

    Handler m_handler;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<HttpRequest> m_requests;
    std::thread m_thread;
};

// Keeps libcurl away from any proxy of the environment for requests to this machine.
inline void KeepLocalRequestsDirect()
{
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
}
} // namespace zr::test
