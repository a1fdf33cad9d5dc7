#pragma once
// Keeps a second copy of the game off a data directory that a running copy is using: an advisory lock on
// a small file there, which the system drops when the holder ends, however it ends.
#include <string>

namespace engine {

class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    /// File name of the lock inside the data directory.
    static constexpr const char* FILE_NAME = "ghosttracks.lock";

    enum class Result { Held, TakenByAnother, Unavailable };
    /// Takes the lock of dir. Unavailable (the file cannot be made) is not a reason to stop: the store
    /// then meets the same problem and says what it can do.
    Result Acquire(const std::string& dir);
    void Release();

  private:
    int fd_ = -1;
};

}  // namespace engine
