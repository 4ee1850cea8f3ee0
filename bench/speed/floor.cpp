/*
 * Sends the floor's process one line for each request and waits for the line of two numbers that
 * answers it; anything else throws, with the process's errors.
 */
#include "speed/floor.h"

#include <sstream>
#include <stdexcept>

namespace bench {

Floor::Floor(platform::PixelSize size)
    : process_({FLOOR_PROGRAM, std::to_string(size.width), std::to_string(size.height)}) {}

Floor::Reading Floor::Draw(int quads, int frames) {
    process_.WriteLine(std::to_string(quads) + ' ' + std::to_string(frames));
    Reading reading;
    std::istringstream answer(process_.ReadLine());
    if (answer >> reading.milliseconds >> reading.megabytes) return reading;
    throw std::runtime_error("The floor does not draw: " + process_.Errors());
}

}  // namespace bench
