#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/render/columns.h"
#include "host/render/opacity.h"
#include "platform/screen.h"

namespace host {

struct Painting {
    art::Image image;
    Opacity opacity;
    Columns columns;
};

/// A picture that has been ordered. One that is let go before its turn is never painted.
struct PaintJob {
    std::packaged_task<Painting()> task;
    std::future<Painting> result = task.get_future();

    bool IsDone() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

/// Paints pictures on worker threads, in the order in which they are asked for.
class PainterPool {
public:
    PainterPool();

    /// `size` is that of the whole picture. `columns` are widened to whole pixels.
    std::shared_ptr<PaintJob> Order(const std::string& name, platform::PixelSize size, Columns columns);
    /// Puts a job before all that are not in a hurry.
    void Hurry(const std::shared_ptr<PaintJob>& job);

private:
    void Work(const std::stop_token& stop);
    std::shared_ptr<PaintJob> NextJob(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<PaintJob>> urgent_;
    std::deque<std::weak_ptr<PaintJob>> ahead_;
    std::vector<std::jthread> workers_;
};

}  // namespace host
