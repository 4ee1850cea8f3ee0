/*
 * Turns lines of text into input for a game session and runs its frames on a simulated clock.
 * Execute splits off nothing itself: Dispatch reads the command's name and passes the remaining
 * words to a handler, which checks them and then acts on the session. Frames pass through
 * RunFrame, which keeps the clock, the session, the record of missing art and the renderer in
 * step. Looking and photographing share the last frame, and exceptions from a handler become the
 * error in the answer.
 */
#include "driver.h"

#include <thread>

#include "art/canvas.h"
#include "host/command_line.h"
#include "stacking/stack_shoe.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

constexpr platform::PixelSize kDefaultSize{540, 960};
constexpr double kLongestWait = 24 * 3600;
// This is 31,622,400 seconds, so one frame can leap over a leap year, while Wait, which runs each
// frame on the way, is held to a day.
constexpr double kLongestFrame = 366 * kLongestWait;
constexpr double kStrongestTilt = 100;
/// The real time that a run spends waiting for the web host, all in all.
constexpr auto kDownloadPatience = 3000ms;

}  // namespace

void WritePng(art::Image image, const std::string& file) {
    // The surface is a temporary that lives to the end of this statement, which covers the
    // writing.
    const cairo_status_t status = cairo_surface_write_to_png(art::SurfaceOver(image).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file + " cannot be written");
}

// The session is built from the folder, the typesetter and the simulation, so the class must
// declare those before it. The simulation is passed three times, once for each role it plays. The
// event callback captures `this`, so a Driver must stay where it was built.
Driver::Driver(const Options& options)
    : frameSeconds_(1.0 / options.conditions.framesPerSecond),
      folder_(options.dataDir),
      simulation_(options.conditions),
      session_({folder_, typesetter_, simulation_, simulation_, simulation_,
                [this](const std::string& event) { simulation_.seen.events.push_back(event); }},
               options.size.value_or(kDefaultSize), options.seed, options.settings),
      downloadPatience_(kDownloadPatience) {}

Json Driver::Execute(std::string_view line) {
    try {
        Json answer{{"ok", true}};
        // If this throws, the answer begun above is dropped and the caller gets only the error.
        Dispatch(Arguments(line), answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Dispatch(Arguments arguments, Json& answer) {
    static const std::map<std::string_view, void (Driver::*)(Arguments)> kCommands{
        {"wait", &Driver::Wait},     {"frame", &Driver::Frame}, {"down", &Driver::Down},
        {"move", &Driver::Move},     {"up", &Driver::Up},       {"tap", &Driver::Tap},
        {"key", &Driver::Key},       {"type", &Driver::Type},   {"tilt", &Driver::Tilt},
        {"resize", &Driver::Resize}, {"shoe", &Driver::Shoe},   {"shot", &Driver::Shot},
    };
    const std::string_view name = arguments.Word();
    // Look stands outside the table because it alone fills in the answer. The name has been taken
    // off by now, so handlers see just the words after it.
    if (name == "look") return Look(arguments, answer);
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw std::invalid_argument("unknown command \"" + std::string(name) + '"');
    (this->*command->second)(arguments);
}

void Driver::Wait(Arguments arguments) {
    const double seconds = arguments.Number(0, kLongestWait);
    arguments.ExpectEnd();
    constexpr double kRoundingSlack = 1e-6;
    // Part of a frame counts as a whole one: at 60 frames a second, 0.01 seconds is 0.6 frames and
    // runs one. The slack stops a quotient that lands a hair above 6 from becoming 7 frames. Zero
    // seconds runs none.
    for (auto frames = std::lround(std::ceil(seconds / frameSeconds_ - kRoundingSlack)); frames > 0;
         --frames) {
        AwaitDownloads();
        RunFrame();
    }
}

void Driver::Frame(Arguments arguments) {
    const double seconds = arguments.Number(0, kLongestFrame);
    arguments.ExpectEnd();
    // The whole time passes in a single step, and downloads are not waited for as they are in
    // Wait.
    RunFrame(seconds);
}

void Driver::Down(Arguments arguments) {
    const platform::Vec2 point = arguments.Point();
    // All words are checked before the session is touched, so a malformed command leaves the game
    // as it was. The other handlers keep to the same order.
    arguments.ExpectEnd();
    session_.GetInput().FingerDown(point);
    RunFrame();
}

void Driver::Move(Arguments arguments) {
    const platform::Vec2 point = arguments.Point();
    arguments.ExpectEnd();
    session_.GetInput().FingerMove(point);
    RunFrame();
}

void Driver::Up(Arguments arguments) {
    arguments.ExpectEnd();
    session_.GetInput().FingerUp();
    RunFrame();
}

void Driver::Tap(Arguments arguments) {
    // Down gets a copy of the words and rejects a bad point before anything is pressed. Up takes
    // no words, hence the empty line. Press and release fall in two separate frames.
    Down(arguments);
    Up(Arguments(""));
}

void Driver::Key(Arguments arguments) {
    const std::string_view name = arguments.Word();
    arguments.ExpectEnd();
    if (name != "back" && name != "menu") throw std::invalid_argument("the keys are \"back\" and \"menu\"");
    session_.GetInput().PressKey(name == "back" ? platform::Key::Back : platform::Key::Menu);
    RunFrame();
}

void Driver::Type(Arguments arguments) {
    session_.GetInput().Type(host::ValidUtf8(arguments.Rest()));
    RunFrame();
}

void Driver::Tilt(Arguments arguments) {
    const auto axis = [&] { return static_cast<float>(arguments.Number(-kStrongestTilt, kStrongestTilt)); };
    // The braces call `axis` from left to right, so the words are read as x, y and z. No frame
    // runs here.
    const platform::Vec3 acceleration{axis(), axis(), axis()};
    arguments.ExpectEnd();
    session_.GetEngine().input.SetAcceleration(acceleration);
}

void Driver::Resize(Arguments arguments) {
    const auto side = [&] { return arguments.Integer(host::kSmallestSide, host::kLargestSide); };
    const platform::PixelSize size{side(), side()};
    arguments.ExpectEnd();
    session_.Resize(size);
    // The last frame still has the old size; marking it stale makes LastFrame run a new one before
    // anybody looks.
    frameIsCurrent_ = false;
}

void Driver::Shoe(Arguments arguments) {
    // The first rank is read outside the loop, so a command without cards throws. Every rank is
    // parsed before the shoe is touched.
    std::vector<services::Rank> ranks{stacking::ParseRank(arguments.Word())};
    while (!arguments.AtEnd()) ranks.push_back(stacking::ParseRank(arguments.Word()));
    if (!stacking::StackShoe(session_.GetEngine().world, ranks)) {
        throw std::invalid_argument("this scene has no shoe that can take these cards");
    }
}

void Driver::Shot(Arguments arguments) {
    const std::string file(arguments.Rest());
    WritePng(Photograph(), file);
}

void Driver::Look(Arguments arguments, Json& answer) {
    arguments.ExpectEnd();
    // This must come before the observations are taken, since it may run a frame that adds to
    // them. Taking them leaves an empty record for the next look.
    const host::Frame frame = LastFrame();
    const Observations seen = std::exchange(simulation_.seen, {});
    answer["scene"] = session_.GetEngine().SceneName();
    answer["size"] = {frame.window.width, frame.window.height};
    answer["texts"] = DescribeTexts(frame, typesetter_);
    answer["buttons"] = DescribeButtons(frame);
    answer["sprites"] = DescribeSprites(frame);
    answer["events"] = seen.events;
    answer["missing"] = seen.missing;
}

void Driver::RunFrame(double seconds) {
    // The clock moves first, so the session's frame already sees the new time and any permission
    // answers that were due.
    simulation_.Advance(seconds);
    session_.RunFrame(static_cast<float>(seconds));
    const host::Frame frame = session_.LastFrame();
    const auto changes = session_.GetEngine().resources.TakeChanges();
    FindMissing(frame, changes, typesetter_, simulation_.seen.missing);
    // The renderer is given each frame's changes even if no screenshot follows, because a later
    // Draw gets only the frame.
    renderer_.Prepare(frame, changes);
    frameIsCurrent_ = true;
}

host::Frame Driver::LastFrame() {
    // Before the first frame and after a resize, there is nothing to look at until a frame has run.
    if (!frameIsCurrent_) RunFrame(0);
    return session_.LastFrame();
}

art::Image Driver::Photograph() {
    const host::Frame frame = LastFrame();
    // The offscreen target is made at the first photograph and kept, so the renderer is attached
    // once and later calls only resize it.
    if (!offscreen_) renderer_.Attach(offscreen_.emplace().Target());
    offscreen_->Resize(frame.window);
    renderer_.Draw(frame);
    return offscreen_->Read();
}

void Driver::AwaitDownloads() {
    host::WebClient& web = session_.Web();
    // Each round takes a millisecond from a budget that is never refilled. Once 3000 are spent,
    // later frames run at once even while the web client is busy.
    for (; web.IsBusy() && downloadPatience_ > 0ms; --downloadPatience_) {
        std::this_thread::sleep_for(1ms);
        web.Poll();
    }
}

}  // namespace drive
