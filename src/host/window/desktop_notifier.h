#pragma once

#include <memory>

#include "host/stand_ins/reminders.h"
#include "platform/audio.h"

namespace host {

/// Shows reminders as desktop notifications. Neither a frame nor the exit waits for the desktop's service,
/// which may be slow or absent.
class DesktopNotifier : public Notifier {
public:
    explicit DesktopNotifier(platform::Audio& audio) : audio_(audio) {}

    void Show(const platform::Notification& notification) override;
    void RemoveShown() override;

private:
    struct Board;

    platform::Audio& audio_;
    std::shared_ptr<Board> board_;
};

}  // namespace host
