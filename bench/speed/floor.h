#pragma once

#include "host/process.h"
#include "platform/screen.h"

namespace bench {

/// The bare window of `blackjack-floor`, in a process of its own. It rests while it is not asked to draw.
class Floor {
public:
    struct Reading {
        double milliseconds = 0;  ///< The median frame.
        double megabytes = 0;
    };

    explicit Floor(platform::PixelSize size);
    ~Floor() { process_.Finish(); }

    Reading Draw(int quads, int frames);

private:
    test::Process process_;
};

}  // namespace bench
