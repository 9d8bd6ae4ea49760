#include "ui/Application.h"

#include "ui/Linger.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iostream>
#include <string>

namespace quillory::ui {

namespace {
constexpr std::string_view kActionFailed = "Quillory could not finish that action: ";

// Thrown by End to leave the running procedure and every procedure that called it.
struct ProgramEnded {};

// The application whose procedure runs on this thread now, if any: what it posts is follow-up.
thread_local const Application* dispatching = nullptr;
}  // namespace

Application::Application(Services services) : services_(services) {}

Application::~Application() = default;

Form* Application::findForm(std::string_view name) const {
    for (const auto& form : forms_) {
        if (form->name() == name) {
            return form.get();
        }
    }
    return nullptr;
}

void Application::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (ended_) {
            return;  // nothing runs after the end: work offered and dropped says so
        }
        (dispatching == this ? followUps_ : queue_).push_back(std::move(work));
        queueChanged();
    }
    wake_.notify_one();
}

void Application::runUserAction(const std::function<void()>& action) {
    const bool outermost = dispatching != this;
    dispatch(action);
    runFollowUps();
    if (outermost) {
        runAfterAction();
    }
}

void Application::afterAction(std::function<void()> work) {
    afterAction_.push_back(std::move(work));
}

void Application::runAfterAction() {
    // Swapped out first: the work may ask for more. Each piece runs as a procedure does: a
    // failure is told and the rest goes on, and nothing runs once the program has ended.
    while (!afterAction_.empty()) {
        std::vector<std::function<void()>> work;
        work.swap(afterAction_);
        for (const auto& each : work) {
            dispatch(each);
        }
    }
}

void Application::runFollowUps() {
    while (!ended()) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (followUps_.empty()) {
                return;
            }
            work = std::move(followUps_.front());
            followUps_.pop_front();
            queueChanged();
        }
        dispatch(work);
    }
}

std::function<void()> Application::takeNext() {
    auto& from = followUps_.empty() ? queue_ : followUps_;
    std::function<void()> work = std::move(from.front());
    from.pop_front();
    queueChanged();
    return work;
}

void Application::runPending() {
    while (!ended()) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (followUps_.empty() && queue_.empty()) {
                return;
            }
            work = takeNext();
        }
        runUserAction(work);
    }
}

void Application::run() {
    Linger linger;
    while (true) {
        linger.lookFor([this] { return queued_.load() != 0; });
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ended_ || !followUps_.empty() || !queue_.empty(); });
            linger.workCame();
            if (ended_) {
                break;
            }
            work = takeNext();
        }
        runUserAction(work);
    }
    // Work nobody will run any more: dropping it tells each offer's `dropped`.
    std::deque<std::function<void()>> dropped;
    std::deque<std::function<void()>> droppedFollowUps;
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
    droppedFollowUps.swap(followUps_);
    queueChanged();
}

std::function<bool()> Application::offer(std::function<void()> work,
                                         std::function<void()> dropped) {
    // Waiting until the loop begins the work or it is dropped or withdrawn; the first to move it
    // on decides.
    enum Stage { Waiting, Running, Dropped, Withdrawn };
    auto stage = std::make_shared<std::atomic<int>>(Waiting);
    // Held by the queued work alone: when the work is dropped unrun, so is the ticket.
    struct Ticket {
        Ticket(std::shared_ptr<std::atomic<int>> stageOfWork, std::function<void()> onDropped)
            : stage(std::move(stageOfWork)), dropped(std::move(onDropped)) {}
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket() {
            int waiting = Waiting;
            if (stage->compare_exchange_strong(waiting, Dropped)) {
                dropped();
            }
        }
        std::shared_ptr<std::atomic<int>> stage;
        std::function<void()> dropped;
    };
    auto ticket = std::make_shared<Ticket>(stage, std::move(dropped));
    post([this, work = std::move(work), ticket = std::move(ticket)] {
        int waiting = Waiting;
        if (ticket->stage->compare_exchange_strong(waiting, Running)) {
            runUserAction(work);
        }
    });
    return [stage] {
        int waiting = Waiting;
        return stage->compare_exchange_strong(waiting, Withdrawn);
    };
}

void Application::End() {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    wake_.notify_all();
    throw ProgramEnded{};
}

bool Application::ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

void Application::dispatch(const std::function<void()>& work) {
    if (ended()) {
        return;
    }
    runAfterAction();
    const Application* outer = dispatching;
    dispatching = this;
    struct Restore {
        const Application* outer;
        ~Restore() { dispatching = outer; }
    } restore{outer};
    try {
        work();
    } catch (const ProgramEnded&) {
        return;
    } catch (const std::exception& error) {
        // An event procedure that fails ends there; the program goes on and tells the user, and
        // whoever runs it.
        const std::string report = std::string(kActionFailed) + error.what();
        std::cerr << report << std::endl;
        services_.messages.show(report, "Quillory");
    }
    checkForEnd();
}

void Application::requestActivation(Form& form) {
    std::erase(zOrder_, &form);
    zOrder_.push_back(&form);
    post([this, &form] {
        if (!form.visible() || active_ == &form) {
            return;
        }
        active_ = &form;
        form.Form_Activate();
    });
}

void Application::formLeftScreen(Form& form) {
    std::erase(zOrder_, &form);
    if (active_ != &form) {
        return;
    }
    active_ = nullptr;
    if (!zOrder_.empty()) {
        requestActivation(*zOrder_.back());
    }
}

void Application::checkForEnd() {
    if (!started_) {
        return;
    }
    const bool anyLoaded =
        std::any_of(forms_.begin(), forms_.end(), [](const auto& form) { return form->loaded(); });
    if (!anyLoaded) {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_all();
    }
}

}  // namespace quillory::ui
