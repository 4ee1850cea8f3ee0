#pragma once

#include <array>
#include <map>
#include <string>

#include "host/render/pace.h"
#include "host/render/painter_pool.h"
#include "host/render/texture.h"
#include "platform/resources.h"

namespace host {

/// The textures of the loaded pictures. Each is painted at its design size for this screen, and at half,
/// double and so on if it is shown much smaller or larger. Of a huge picture that stands still, such as the
/// felt in play, only the columns in view are kept, and a version that has long been out of sight is let go.
class PictureCache {
public:
    /// One size of one picture.
    struct Version {
        Texture texture;
        std::shared_ptr<PaintJob> job;
        bool ordered = false;     ///< For the present size of the screen.
        long long orderedAt = 0;  ///< A version painted ahead is idle from then until it is first drawn.
        long long wantedSince = 0;
        long long wantedLast = -1;
    };

    /// Versions are a factor of two apart, and reach this many steps either way.
    static constexpr int kSteps = 2;

    struct Entry {
        const art::PictureInfo* info;
        std::array<Version, 2 * kSteps + 1> versions;
        Columns kept;  ///< What its versions are ordered with.
        Columns seen;  ///< When it was last wanted.

        Version& At(int step) { return versions[step + kSteps]; }
    };

    /// A picture that this frame will draw.
    struct Ticket {
        Entry* entry;
        int step;
    };

    explicit PictureCache(Pace pace) : pace_(pace) {}

    /// Once a frame, with the window's pixels to a design pixel. Frees and orders pictures; needs no
    /// renderer.
    void BeginFrame(const platform::Resources::Changes& changes, float screenScale);
    /// Announces a picture, so that all of a frame's are painted side by side. `laidOut` and `shown` are the
    /// window's pixels to one of its design pixels, before and after the transform.
    Ticket Want(std::string_view name, float laidOut, float shown, Columns seen);
    /// Waits only if there is no version of the picture yet, and then gives an empty texture rather than wait
    /// for one that is drawn with a low `opacity`.
    const Texture& Get(TextureMaker& maker, Ticket ticket, float opacity);
    /// Uploads a few of the pictures that were painted ahead, before the frame draws.
    void UploadSome(TextureMaker& maker);
    /// Once all is painted, gives the system back what painting took.
    void EndFrame();
    /// Whether any picture is still to be painted or uploaded.
    bool IsBusy() const;
    /// What the uploaded textures take, at four bytes a pixel.
    double Bytes() const;

private:
    using Entries = std::map<std::string, Entry, std::less<>>;

    Entries::iterator Find(std::string_view name);
    void FollowScreen(float screenScale);
    void ForgetIdle();
    int StepFor(const Entry& entry, float scale) const;
    void Order(Entries::value_type& picture, int step);

    Pace pace_;
    PainterPool painters_;
    Entries entries_;
    /// A picture was painted, or let go, since memory was last given back to the system.
    bool memoryFreed_ = false;
    long long frame_ = 0;
    float scale_ = 0;
    float nextScale_ = 0;
    long long nextScaleSince_ = 0;
};

}  // namespace host
