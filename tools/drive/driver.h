#pragma once

#include <filesystem>
#include <optional>

#include "arguments.h"
#include "host/render/graphics.h"
#include "host/render/renderer.h"
#include "host/session.h"
#include "look.h"
#include "simulation.h"

namespace drive {

struct Options {
    std::filesystem::path dataDir;
    std::optional<platform::PixelSize> size;
    std::uint64_t seed = 1;
    Conditions conditions;
    services::Settings settings;
};

/// Throws if it cannot be written.
void WritePng(art::Image image, const std::string& file);

/// Plays the real game by commands, on simulated time. Only a screenshot draws anything.
class Driver {
public:
    explicit Driver(const Options& options);

    /// Carries out one command and gives its answer. A wrong one changes nothing.
    Json Execute(std::string_view line);
    void Close() { session_.Close(); }

    /// What the window would show: as lists that last until the next command, and as pixels.
    host::Frame LastFrame();
    art::Image Photograph();
    host::Typesetter& GetTypesetter() { return typesetter_; }
    platform::Engine& GetEngine() { return session_.GetEngine(); }

private:
    void Dispatch(Arguments arguments, Json& answer);
    void Wait(Arguments arguments);
    void Frame(Arguments arguments);
    void Down(Arguments arguments);
    void Move(Arguments arguments);
    void Up(Arguments arguments);
    void Tap(Arguments arguments);
    void Key(Arguments arguments);
    void Type(Arguments arguments);
    void Tilt(Arguments arguments);
    void Resize(Arguments arguments);
    void Shoe(Arguments arguments);
    void Shot(Arguments arguments);
    void Look(Arguments arguments, Json& answer);

    void RunFrame() { RunFrame(frameSeconds_); }
    void RunFrame(double seconds);
    void AwaitDownloads();

    double frameSeconds_;
    host::DataFolder folder_;
    host::Typesetter typesetter_;
    Simulation simulation_;
    host::Session session_;
    std::optional<host::Offscreen> offscreen_;
    host::Renderer renderer_{typesetter_, host::Pace::Still};
    bool frameIsCurrent_ = false;
    std::chrono::milliseconds downloadPatience_;
};

}  // namespace drive
