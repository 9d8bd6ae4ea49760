#pragma once

#include <gtest/gtest.h>

#include <string>

namespace quillory::testing {

// Standard error taken from the moment it is made. The capture ends when it is read, or when it
// goes out of scope whatever way the test leaves: GoogleTest holds one capture at a time and
// aborts the whole binary at the next, so one left open by a failed ASSERT would lose the result
// of every later test.
class StderrCapture {
  public:
    StderrCapture() { ::testing::internal::CaptureStderr(); }
    ~StderrCapture() { told(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written to standard error until the first call; the capture ends there.
    const std::string& told() {
        if (capturing_) {
            capturing_ = false;
            told_ = ::testing::internal::GetCapturedStderr();
        }
        return told_;
    }

  private:
    bool capturing_ = true;
    std::string told_;
};

}  // namespace quillory::testing
