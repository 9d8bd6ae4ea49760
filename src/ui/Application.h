#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "ui/Services.h"

namespace quillory::ui {

// The program's one user-interface thread: its windows, its queue of work, and the platform
// services. Every event procedure runs through dispatch(), one at a time, to its end; work that
// must wait until the running procedure has returned (activations, browser navigations) is
// queued and runs afterwards in the order it was asked for.
class Application {
  public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Services& services() { return services_; }

    // Creates a window; it exists for the whole run but is not loaded.
    template <typename F, typename... Args>
    F& addForm(Args&&... args) {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F& result = *form;
        result.saveDesign();
        forms_.push_back(std::move(form));
        return result;
    }
    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
    Form* findForm(std::string_view name) const;
    Form* activeForm() const { return active_; }
    // The windows on screen, the topmost last.
    const std::vector<Form*>& zOrder() const { return zOrder_; }

    // Queues work for the user-interface thread; safe from any thread. Work queued by a running
    // procedure is its follow-up and runs before anything queued from elsewhere.
    void post(std::function<void()> work);
    // Runs one procedure now, on the calling (user-interface) thread, then its follow-up.
    void runUserAction(const std::function<void()>& action);
    // Runs queued work, follow-ups and all, until the queue is empty or the program has ended.
    void runPending();
    // The message loop: runs queued work as it comes until the program ends.
    void run();

    // Hands `work` to the loop, to run as one user action, for a thread that must not wait for
    // it. When the program ends before the work could run, `dropped` runs instead, on whichever
    // thread drops the work. Returns the work's withdrawal: it takes the work back, and returns
    // true, while the loop has not begun it; withdrawn work and its `dropped` never run.
    std::function<bool()> offer(std::function<void()> work, std::function<void()> dropped);

    // Runs `work` once the outermost action now running is over, follow-ups and all, or before
    // any other work begins, whichever comes first; user-interface thread only. A view reads the
    // page it loads this way: the answer that tells the browser of the load leaves first, and no
    // procedure can run in between and change the file.
    void afterAction(std::function<void()> work);

    // Stops the program at once: the running procedure goes no further and nothing else runs.
    [[noreturn]] void End();
    // The program has ended, by End or because no window is loaded any more.
    bool ended() const;

    // The change clock: it moves on whenever a window or control changes anything a screen shows
    // of it, which is marked with the new time. Read and moved on the user-interface thread.
    std::uint64_t changeClock() const { return changeClock_; }
    std::uint64_t tick() { return ++changeClock_; }

  private:
    void dispatch(const std::function<void()>& work);
    void runFollowUps();
    void runAfterAction();
    std::function<void()> takeNext();
    void requestActivation(Form& form);
    void formLeftScreen(Form& form);
    void checkForEnd();
    // Called with the mutex held whenever either queue has changed.
    void queueChanged() { queued_.store(followUps_.size() + queue_.size()); }

    Services services_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> zOrder_;  // visible windows, the topmost last
    Form* active_ = nullptr;
    bool started_ = false;
    std::uint64_t changeClock_ = 0;
    std::vector<std::function<void()>> afterAction_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> followUps_;  // queued by the running procedure
    std::deque<std::function<void()>> queue_;      // queued from elsewhere
    std::atomic<std::size_t> queued_{0};  // both queues' length, for the loop to watch unlocked
    bool ended_ = false;

    friend class Form;
};

}  // namespace quillory::ui
