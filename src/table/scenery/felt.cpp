#include "table/scenery/felt.h"

namespace table {

void CreateFelt(services::DataScript&) {}
void DressFelt(platform::Engine&, const services::TableTheme&) {}
void PrintRules(platform::Engine&) {}
void CreateRoom(platform::Engine&) {}
void CreateDealerKit(platform::Engine&) {}
void DressRug(platform::Engine&, std::string_view, std::optional<platform::Vec2>) {}

}  // namespace table
