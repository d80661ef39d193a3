/*
 * Runs a real web server as a child process, so that download code meets real sockets, ranges and
 * broken replies. The constructor fills the folder, picks a port, starts the server and returns
 * once a connection succeeds, so a test can fetch straight away. Tests then add files with Write
 * and build addresses with Url. The destructor stops the child and waits for it before removing
 * the folder it serves. It needs busybox on the search path, and a shell with stat and dd for the
 * scripts.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/base/files.h"

extern char** environ;

namespace zenth::testing_support {

/// `busybox httpd` on a free loopback port, serving a fresh folder, for as long as it lives. Besides the files, four
/// scripts serve a file of the folder named by the query ("cgi-bin/nolength?Bundle.7z"): without a length, ignoring
/// ranges, cut short of its stated length, and slowly.
class Httpd {
 public:
  Httpd() {
    // The object's address is part of the name, so two servers in one process get separate
    // folders.
    folder = std::filesystem::temp_directory_path() /
             ("zenth-httpd-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "cgi-bin");
    // Shared start of the scripts: f is the file named by the query and n its size in bytes.
    const std::string file = "f=\"" + folder.string() + "/$QUERY_STRING\"; n=$(stat -c %s \"$f\")\n";
    Script("nolength", file + "printf 'Content-Type: application/octet-stream\\r\\n\\r\\n'\ncat \"$f\"\n");
    Script("norange", file + "printf 'Content-Length: %s\\r\\n\\r\\n' \"$n\"\ncat \"$f\"\n");
    Script("cut", file + "printf 'Content-Length: %s\\r\\n\\r\\n' $((n + 100))\ncat \"$f\"\n");
    // A HEAD request gets the length at once. Otherwise 256 bytes go out every 0.2 s, so 2048
    // bytes take 8 rounds, about 1.6 s.
    Script("slow", file +
                       "printf 'Content-Length: %s\\r\\n\\r\\n' \"$n\"\n"
                       "[ \"$REQUEST_METHOD\" = HEAD ] && exit 0\n"
                       "i=0; while [ $((i * 256)) -lt \"$n\" ]; do dd if=\"$f\" bs=256 skip=$i count=1 2>/dev/null"
                       " || exit 0; sleep 0.2; i=$((i + 1)); done\n");
    port = FreePort();
    const std::string address = "127.0.0.1:" + std::to_string(port);
    const std::string root = folder.string();
    // "-f" keeps the server in the foreground, so that pid is the server itself and the
    // destructor's signal reaches it.
    const char* argv[] = {"busybox", "httpd", "-f", "-p", address.c_str(), "-h", root.c_str(), nullptr};
    if (posix_spawnp(&pid, "busybox", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      throw std::runtime_error("busybox cannot be started");
    }
    WaitUntilListening();
  }
  ~Httpd() {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(folder);
  }

  std::string Url(std::string_view path = {}) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + std::string(path);
  }
  void Write(std::string_view name, std::string_view bytes) const { WriteFileSafely(folder / name, bytes); }

  Path folder;
  int port = 0;

 private:
  void Script(const std::string& name, const std::string& body) {
    const Path file = folder / "cgi-bin" / name;
    WriteFileSafely(file, "#!/bin/sh\n" + body);
    // The server runs these files as programs, so they need the execute permission.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  // Binding with port 0 lets the system choose a free port, and getsockname reads it back. The
  // socket is closed so that the server can take the port.
  static int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(socket);
    return ntohs(address.sin_port);
  }
  // Tries to connect up to 200 times, 10 ms apart, so about 2 s, with a new socket for each
  // attempt.
  void WaitUntilListening() const {
    for (int attempt = 0; attempt < 200; ++attempt) {
      const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<uint16_t>(port));
      const bool up = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(socket);
      if (up) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("busybox httpd does not listen");
  }

  pid_t pid = 0;
};

}  // namespace zenth::testing_support
