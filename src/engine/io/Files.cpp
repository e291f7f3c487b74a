/*
 * Reads, replaces and renames whole files, reporting file system failures through the return
 * value. Read checks the type and size of the opened file before taking its content. WriteDurable
 * prepares the new content under a temporary name, so path holds either the old file or the
 * complete new one. SetAside keeps an unusable file under a free name.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace fz {

namespace fs = std::filesystem;

std::optional<std::string> Files::Read(const std::string& path, size_t maxBytes, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Non-blocking, so that opening a FIFO nobody writes to returns at once.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the file read even if the name
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    return fail("larger than " + std::to_string(maxBytes) + " bytes");
  // Straight into the string, with one byte of room to see the end (or growth) at once.
  std::string out;
  size_t size = 0;
  out.resize(static_cast<size_t>(st.st_size) + 1);
  for (;;) {
    // Reached when the file has grown since fstat. The cap of maxBytes + 1 leaves just the one
    // byte that proves the limit is passed: with a limit of 100, a full buffer of 61 grows to 101,
    // not 122.
    if (size == out.size()) out.resize(std::min(out.size() * 2, maxBytes + 1));
    ssize_t n = ::read(fd, out.data() + size, out.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (n == 0) {
      out.resize(size);
      return out;
    }
    size += static_cast<size_t>(n);
    // The limit holds for a file that grows while it is read, too.
    if (size > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
  }
}

// A bare file name gives ".", so that the result can always be opened as a directory.
std::string Files::Directory(const std::string& path) {
  fs::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

bool Files::WriteDurable(const std::string& path, const std::string& bytes, const std::string& tmpPath) {
  std::string tmp = tmpPath.empty() ? path + ".tmp" : tmpPath;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("cannot write {}: {}", tmp, std::strerror(errno));
    return false;
  }
  size_t done = 0;
  // write may take fewer bytes than asked, so each round goes on from what is done.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("cannot write {}: {}", tmp, std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content. The close comes first in its expression so that it runs even when fsync
  // failed.
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("cannot replace {}: {}", path, std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Makes the rename itself last through a power loss. The new content is already in place, so a
  // failure here does not change the result.
  int dfd = ::open(Directory(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

std::optional<std::string> Files::SetAside(const std::string& path) {
  for (int n = 1; n < 10000; ++n) {
    std::string target = path + ".broken-" + std::to_string(n);
    std::error_code ec;
    // The rename would replace an existing target, so taken numbers are skipped: with .broken-1
    // and .broken-2 present, the file becomes .broken-3.
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    if (ec) {
      Log::Error("cannot set aside {}: {}", path, ec.message());
      return std::nullopt;
    }
    return target;
  }
  return std::nullopt;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::MakeDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a directory that already exists, so its return value
  // cannot serve as the answer.
  return !ec && fs::is_directory(path, ec);
}

}  // namespace fz
