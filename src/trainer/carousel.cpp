/*
 * Moves a row of pages by easing one position towards the current page's number, or past the
 * finish after the last page.
 */
#include "trainer/carousel.h"

#include "platform/maths.h"

namespace trainer {
namespace {

constexpr float kSlideRate = 10;

// Positions, in pages. The ways out aim beyond the finish, which easing would otherwise never reach.
constexpr float kStartBeforeRules = -1;
// Puts page 6 twelve pages to the right at the start, where the rules begin only one page away.
constexpr float kStartBeforeReady = -6;
constexpr float kFinish = 7.1f;
constexpr float kWayOutOfRules = 7.2f;
constexpr float kWayOutOfReady = 7.5f;

}  // namespace

InstructionCarousel::InstructionCarousel(int firstPage, int lastPage)
    : firstPage_(firstPage),
      lastPage_(lastPage),
      page_(firstPage),
      instructionLerp_(firstPage == kReadyPage ? kStartBeforeReady : kStartBeforeRules) {}

bool InstructionCarousel::IsInView(int page) const {
    // The first page has no limit on the right, so it is in view from its starting offset of 1.
    if (page == 0) return Offset(page) > -0.8f;
    return Offset(page) > -1 && Offset(page) < 0.5f;
}

bool InstructionCarousel::Turn(int page) {
    // A second press on a page that is still sliding away must not skip the next one.
    if (page != page_) return false;
    ++page_;
    return true;
}

void InstructionCarousel::Slide(float dt) {
    platform::Ease(instructionLerp_, InstructionLerpValue(), kSlideRate, dt);
}

bool InstructionCarousel::IsFinished() const {
    return instructionLerp_ > kFinish;
}

float InstructionCarousel::InstructionLerpValue() const {
    if (page_ <= lastPage_) return static_cast<float>(page_);
    return lastPage_ == kReadyPage ? kWayOutOfReady : kWayOutOfRules;
}

}  // namespace trainer
