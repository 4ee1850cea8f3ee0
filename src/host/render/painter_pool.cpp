/*
 * Paints pictures on a few threads that share two queues, both guarded by mutex_. The queues hold
 * weak references, so whoever ordered a job keeps it alive, and a worker skips one that has been
 * let go.
 */
#include "host/render/painter_pool.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr unsigned kMostWorkers = 6;

// The result carries the columns actually painted: at a width of 100, a left of 0.255 becomes
// 0.25.
Painting Paint(const std::string& name, platform::PixelSize size, Columns columns) {
    const auto width = static_cast<float>(size.width);
    const float left = std::floor(columns.left * width);
    const float right = std::ceil(columns.right * width);
    art::Image image =
        art::PaintColumns(name, size.width, size.height, static_cast<int>(left), static_cast<int>(right));
    const Opacity opacity = Opacity::Of(image);
    return {std::move(image), opacity, {left / width, right / width}};
}

}  // namespace

PainterPool::PainterPool() {
    // The hardware count may be reported as 0, hence the lower limit.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned i = 0; i < count; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

std::shared_ptr<PaintJob> PainterPool::Order(const std::string& name, platform::PixelSize size,
                                             Columns columns) {
    std::packaged_task<Painting()> task([=] { return Paint(name, size, columns); });
    auto job = std::make_shared<PaintJob>(PaintJob{std::move(task)});
    const std::lock_guard lock(mutex_);
    ahead_.push_back(job);
    wake_.notify_one();
    return job;
}

void PainterPool::Hurry(const std::shared_ptr<PaintJob>& job) {
    const std::lock_guard lock(mutex_);
    // A job that a worker has already taken is not found and stays as it is, so none is queued
    // twice.
    if (std::erase_if(ahead_, [&](const auto& waiting) { return waiting.lock() == job; }) > 0) {
        urgent_.push_back(job);
    }
}

void PainterPool::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Runs without the lock, so others can order and paint meanwhile. An exception ends up in
        // the job's future.
        if (const auto job = NextJob(stop)) job->task();
    }
}

std::shared_ptr<PaintJob> PainterPool::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // False only when a stop is requested and both queues are empty.
    if (!wake_.wait(lock, stop, [this] { return !urgent_.empty() || !ahead_.empty(); })) return nullptr;
    auto& queue = urgent_.empty() ? ahead_ : urgent_;
    auto job = queue.front().lock();
    queue.pop_front();
    return job;
}

}  // namespace host
