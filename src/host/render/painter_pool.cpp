#include "host/render/painter_pool.h"

#include <algorithm>

namespace host {
namespace {

constexpr unsigned kMostWorkers = 6;

}  // namespace

PainterPool::PainterPool() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
    for (unsigned i = 0; i < count; ++i) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

std::shared_ptr<PaintJob> PainterPool::Order(const std::string& name, platform::PixelSize size) {
    std::packaged_task<Painting()> task([name, size] {
        art::Image image = art::PaintPicture(name, size.width, size.height);
        const Opacity opacity = Opacity::Of(image);
        return Painting{std::move(image), opacity};
    });
    auto job = std::make_shared<PaintJob>(PaintJob{std::move(task)});
    const std::lock_guard lock(mutex_);
    ahead_.push_back(job);
    wake_.notify_one();
    return job;
}

void PainterPool::Hurry(const std::shared_ptr<PaintJob>& job) {
    const std::lock_guard lock(mutex_);
    if (std::erase_if(ahead_, [&](const auto& waiting) { return waiting.lock() == job; }) > 0) {
        urgent_.push_back(job);
    }
}

void PainterPool::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (const auto job = NextJob(stop)) job->task();
    }
}

std::shared_ptr<PaintJob> PainterPool::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return !urgent_.empty() || !ahead_.empty(); })) return nullptr;
    auto& queue = urgent_.empty() ? ahead_ : urgent_;
    auto job = queue.front().lock();
    queue.pop_front();
    return job;
}

}  // namespace host
