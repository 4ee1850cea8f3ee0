#pragma once

#include <coroutine>
#include <utility>

namespace platform {

/// What a routine can `co_await`.
struct Wait {
    float seconds = 0;
    bool endOfFrame = false;

    /// Of scaled time.
    static Wait Seconds(float length) { return {.seconds = length}; }
    static Wait NextFrame() { return {}; }
    /// Until this frame's GUI passes are over.
    static Wait EndOfFrame() { return {.endOfFrame = true}; }
};

/// A coroutine that is spread over frames. `Behaviour::StartRoutine` runs it, and it ends with its owner.
/// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), frame_(other.frame_) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Done() const { return handle_.done(); }

    /// Runs up to the next wait.
    void Resume(long long frame) {
        frame_ = frame;
        handle_.resume();
    }

    /// Lets a frame of `seconds` pass. The frame in which the wait began does not count.
    void Tick(long long frame, float seconds) {
        Wait& wait = handle_.promise().wait;
        if (Done() || wait.endOfFrame || frame == frame_) return;
        wait.seconds -= seconds;
        if (wait.seconds <= 0) Resume(frame);
    }

    void EndFrame(long long frame) {
        if (!Done() && handle_.promise().wait.endOfFrame) Resume(frame);
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
    long long frame_ = 0;
};

}  // namespace platform
