#pragma once

#include <string>

namespace zemtrel {

// The user's private folder for the instance marker and the handshake socket:
// $XDG_RUNTIME_DIR when it is ours and private, else /tmp/zemtrel-<uid> (0700,
// ownership checked). Empty when no such folder can be had.
std::string PrivateRuntimeFolder();

// "Zemtrel_MUTEX": an exclusive lock held for the life of the process.
class InstanceLock {
public:
    explicit InstanceLock(std::string folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result { Acquired, HeldByAnother, Failed };
    Result TryAcquire();

private:
    std::string folder_;
    int fd_ = -1;
};

} // namespace zemtrel
