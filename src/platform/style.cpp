/*
 * Builds styles by loading their pictures through `Resources`; an empty hover name gives a style
 * without a hover picture.
 */
#include "platform/style.h"

namespace platform {

Style Style::Of(Resources& resources, std::string_view name, std::string_view hoverName) {
    return {resources.Load(name), resources.Load(hoverName)};
}

Style Style::OfButton(Resources& resources, std::string_view name) {
    return Of(resources, name, std::string(name) + "Pressed");
}

}  // namespace platform
