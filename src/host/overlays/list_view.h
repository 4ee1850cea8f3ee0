#pragma once

#include <string>
#include <vector>

#include "host/overlays/view.h"

namespace host {

struct ListRow {
    platform::Picture icon;
    std::string title;
    std::string detail;
    bool earned = false;  ///< A row that is not is dimmed.
};

/// A board with a heading and rows, which a finger or the wheel scrolls if they are many.
class ListView : public View {
public:
    ListView(platform::Resources& resources, std::string_view heading, std::string subheading,
             std::vector<ListRow> rows, float detailSize);

    void Update(const platform::Input& input, float seconds, float wheel) override;
    void OnGui(platform::Gui& gui) override;

private:
    float ContentHeight() const;
    void DrawRows(platform::Gui& gui) const;
    void DrawRow(platform::Gui& gui, const ListRow& row, const platform::Rect& rect) const;
    void DrawScrollBar(platform::Gui& gui) const;

    std::string heading_;
    std::string subheading_;
    std::vector<ListRow> rows_;
    float detailSize_;
    platform::Rect board_;
    platform::Rect list_;
    platform::Style white_, boardStyle_, headingStyle_, rowStyle_, close_;
    float age_ = 0;
    float scroll_ = 0;
    float speed_ = 0;
};

}  // namespace host
