#pragma once

#include <unistd.h>

#include <utility>

namespace quillory::platform {

// A descriptor closed when it goes: -1 holds nothing.
class OpenDescriptor {
  public:
    OpenDescriptor() = default;
    explicit OpenDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~OpenDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenDescriptor(OpenDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenDescriptor& operator=(OpenDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    // Hands the descriptor to a new owner, which closes it.
    int release() { return std::exchange(descriptor_, -1); }

  private:
    int descriptor_ = -1;
};

}  // namespace quillory::platform
