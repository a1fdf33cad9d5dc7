/*
 * Takes an exclusive lock on a file in the data directory without waiting, and holds it for as
 * long as the descriptor stays open.
 */
#include "engine/app/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

DataDirLock::~DataDirLock() {
    Release();
}

DataDirLock::Result DataDirLock::Acquire(const std::string& dir) {
    Release();
    const std::string path = dir + "/" + FILE_NAME;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return Result::Unavailable;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Held;
    // Read before Release(), because close() may change errno.
    const bool taken = errno == EWOULDBLOCK;
    Release();
    return taken ? Result::TakenByAnother : Result::Unavailable;
}

void DataDirLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace engine
