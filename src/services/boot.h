#pragma once

#include "services/data_script.h"

namespace services {

/// The boot scene's controller: brings the stored data up to date, counts the launch, and goes on to the
/// menu at the end of the first frame.
class Boot : public platform::Behaviour {
public:
    Boot(platform::Object& object, DataScript& data);

private:
    platform::Routine HandOverToMenu();
};

}  // namespace services
